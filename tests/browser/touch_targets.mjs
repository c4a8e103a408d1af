// Touch targets on a phone held sideways (844 x 390 CSS pixels, pixel ratio 3): on every screen
// a player reaches, every button the game offers takes touches over at least 44 x 44 CSS pixels,
// measured from outside the page through the letterbox, and no two of those areas overlap. The
// areas behind the buttons that catch a touch anywhere (the pass area, the hand's surroundings)
// are no buttons. Every screen is reached by touches, as a player reaches it; `--route` picks
// one road through the game (each its own test, so that they run side by side):
//   menus   the title and its pages (the settings, the rules, the strength, the records and
//           their erase question, the character choice), the mode panels and the three-player
//           notice, the opponent screen, the table, the pause menu and the quit question; the
//           rank mode's first visit (the welcome, the level picker, the top-rank ending, its
//           erase question answered yes), its conditions window, its opponents and its table; the
//           series' conditions notice and its table
//   match   a seeded free match played to its end: the call offers, a riichi declared, a won
//           hand, the kan offers, every result screen, the advertisement card between hands,
//           the final ranking and the after-match offer watched to its reward; then a kan
//           offered on the human's own turn
//   rank    seeded rank-mode matches from the lowest level: one that keeps the level, its
//           notice and the after-match offer declined; one that promotes, its promotion screen
//           and the review question
//   series  seeded series matches: one won with the last gold, its win screen and the next
//           opponent's table; the empty gold's offer watched to its refill; one lost, its loss
//           screen and the after-match offer declined; then a free match to a self-drawn win, with
//           the camera changed and the hand row raised
// The deals are seeded through the page's test hook, so that each road meets the same hands
// on every run, however fast the page runs.
import { argument, check, openPhone, scriptPlayer } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const route = argument("--route", "menus");
const { page, url, errors, close } = await openPhone(pageDir, { pixelRatio: 3 });
const player = scriptPlayer(page, { failedShot: `mahjong-browser-touch-${route}-failed.png` });
const catchAreas = /^(cancel_back|longplace|tehai_area\d)$/;

// The buttons of the screen now, in CSS pixels. `some`: the screen shows at least one (in play
// a card may cover every button until its countdown ends).
async function measure(screen, view, { some = true } = {}) {
  view ??= await player.game();
  const corner = await player.toPage(-640, 360);
  const far = await player.toPage(640, -360);
  const scale = (far.x - corner.x) / 1280;
  // The view lists the images in drawing order: a button a player reaches is in his sight (not
  // wholly under a backdrop drawn after it, as the pause menu's), lies on top at the middle of
  // its area (no later image that takes touches holds that point) and on the canvas.
  const holds = (o, x, y) => Math.abs(x - o.cx) <= o.cw / 2 && Math.abs(y - o.cy) <= o.ch / 2;
  const onTop = (i, k) => Math.abs(i.cx) < 640 && Math.abs(i.cy) < 360 &&
    !view.images.slice(k + 1).some((o) => o.touch && holds(o, i.cx, i.cy));
  const buttons = view.images.filter((i, k) => i.touch && i.acts && !i.hidden && !catchAreas.test(i.name) &&
                                              onTop(i, k))
    .map((i) => ({ name: i.name, x: i.cx * scale, y: i.cy * scale, w: i.cw * scale, h: i.ch * scale,
                   picture: { x: i.picture[0], y: i.picture[1], w: i.picture[2], h: i.picture[3] } }));
  check(buttons.length > 0 || !some, `${screen}: buttons to measure`);
  for (const b of buttons) {
    check(b.w >= 44 - 1e-3 && b.h >= 44 - 1e-3,
          `${screen}: ${b.name} takes touches over ${b.w.toFixed(1)} x ${b.h.toFixed(1)} CSS px`);
  }
  // Where the layout sets two pictures over each other (a portrait in its frame, the pause
  // menu over the hand row) the drawing order decides; elsewhere the areas keep apart (a shared
  // edge is no overlap).
  const overlap = (a, b) => Math.min((a.w + b.w) / 2 - Math.abs(a.x - b.x), (a.h + b.h) / 2 - Math.abs(a.y - b.y));
  for (let i = 0; i < buttons.length; ++i) {
    for (let j = i + 1; j < buttons.length; ++j) {
      const [a, b] = [buttons[i], buttons[j]];
      if (overlap(a.picture, b.picture) > 0) continue;
      const over = overlap(a, b);
      check(over < 0.01, `${screen}: the touch areas of ${a.name} and ${b.name} overlap by ${over.toFixed(1)} CSS px`);
    }
  }
  if (buttons.length === 0) return;
  console.log(`${screen}: ${buttons.length} buttons, the smallest ` +
              `${Math.min(...buttons.map((b) => Math.min(b.w, b.h))).toFixed(1)} CSS px`);
}

const touchable = async (name) => (await player.find(name))?.touch;
// Waits for the button, measures its screen, then touches the button (or `next`).
async function measureAt(screen, name, next = name) {
  await player.until(screen, () => touchable(name));
  await measure(screen);
  if (next) await player.click(next, screen);
}
const untilGone = (what, name) => player.until(what, async () => !(await touchable(name)));

// The opponent screen shown now: the second, third and fourth characters picked, and the start.
async function startMatch(screen) {
  await measureAt(screen, "member_cg[1]", "model[2]");
  for (const name of ["model[3]", "model[4]", "member_cg[1]"]) await player.click(name, screen);
}

// A free match for four from the title, its deals seeded.
async function freeMatch(seed) {
  await page.evaluate((s) => window.mahjongTest.seed(s), seed);
  await player.click("title_button[1]", "title");
  await player.click("title_button[9]", "the mode panel");
  await startMatch("opponents");
}
// The button of that name the view offers, if any.
const offered = (view, name) => view.images.find((i) => i.touch && i.acts && i.name === name);

// A rank-mode match from its conditions window, its deals seeded, played until the screen
// `end` offers `button`.
async function rankMatch(seed, end, button) {
  await page.evaluate((s) => window.mahjongTest.seed(s), seed);
  await player.click("button_jyoken_kakunin", "the rank's conditions");
  await startMatch("rank-mode opponents");
  await player.clockRate(16);
  await playOn((v) => v.screen === end && offered(v, button));
}

// A series match from the title, its deals seeded, past its conditions notice, played until the
// screen `end` offers `button`.
async function seriesMatch(seed, end, button) {
  await page.evaluate((s) => window.mahjongTest.seed(s), seed);
  await player.click("title_button[1]", "title");
  await player.click("title_button[11]", "the mode panel");
  await player.click("button_kakunin_dialog", "the series' conditions");
  await player.clockRate(16);
  await playOn((v) => v.screen === end && offered(v, button));
}

// From the table at the human's turn: the pause menu, its quit question answered yes.
async function quitMatch(where) {
  await player.act({ number: 0, text: "until-turn" });
  await measure(`${where}: the human's turn`);
  await player.click("right_button[1]", where);
  await measureAt(`${where}: the pause menu`, "button_config[3]");
  await measureAt(`${where}: the quit question`, "button_yes");
  await player.until("the title", () => touchable("title_button[1]"));
}

// The match played on from the screen now, as the same player each time: a won hand taken at
// once, a riichi declared whenever offered (with the first tile, from the drawn one on, that
// leaves the hand waiting), every other call passed and every drawn tile thrown at once, every
// OK touched, until `stop(view)`. Every new set of buttons on the way is measured once; the
// names of the buttons met are returned.
async function playOn(stop, { okButtons = ["button_kakunin", "button_ok", "button_kakunin_dialog"],
                              realSeconds = 200 } = {}) {
  const seen = new Set();
  const met = new Set();
  const buttonNames = (view) => view.images.filter((i) => i.touch && i.acts && !catchAreas.test(i.name))
    .map((i) => i.name).sort().join(" ");
  const end = Date.now() + realSeconds * 1000;
  for (;;) {
    const view = await player.game();
    if (stop(view)) return met;
    check(Date.now() < end, `the match came to its end in ${realSeconds} s (screen ${view.screen})`);
    const names = buttonNames(view);
    for (const n of names.split(" ")) met.add(n);
    // The hand's tiles change with every draw: the other buttons tell one set from another.
    const key = `${view.screen} ${view.offer} ${view.turn} ${names.replace(/\btehaikun\S*/g, "")}`;
    const label = view.offer ? "a call offer" : view.turn ? "the human's turn" : `screen ${view.screen}`;
    if (!seen.has(key) && names !== "") {
      seen.add(key);
      await measure(label, view, { some: false });
    }
    const win = offered(view, "button_ten5");
    if ((view.offer || view.turn) && win) {
      await player.touchAt(win.cx, win.cy);
    } else if (view.offer) {
      const pass = await player.find("cancel_back");
      if (pass?.touch) await player.touchAt(pass.cx, pass.cy);
    } else if (view.turn && offered(view, "button_ten1")) {
      await riichi(view);
    } else if (view.turn && view.hand[view.drawn - 1]?.touch) {
      await player.act({ number: 0, text: `tap ${view.drawn}` });
    } else {
      const ok = view.images.find((i) => i.touch && i.acts && okButtons.includes(i.name));
      if (ok) await player.touchAt(ok.cx, ok.cy);
    }
    // On to the next thing the player sees.
    await player.waitFor((v) => v.screen !== view.screen || v.offer !== view.offer || v.turn !== view.turn ||
                                buttonNames(v) !== names, 20);
  }
}

// Riichi: its button, then the tiles from the drawn one on until one goes (the others do not
// leave the hand waiting and take no discard while riichi is prepared).
async function riichi(view) {
  await player.click("button_ten1", "riichi");
  await player.until("the riichi being prepared", () => touchable("button_ten0"));
  await measure("riichi being prepared");
  for (const slot of [view.drawn, ...Array.from({ length: 13 }, (_, i) => i + 1)]) {
    if (slot > 13 && slot !== view.drawn) continue;
    await player.act({ number: 0, text: `tap ${slot}` });
    if (await player.waitFor((v) => !v.turn, 1)) return;
  }
  // No tile leaves the hand waiting: the riichi is taken back and the drawn tile thrown.
  await player.click("button_ten0", "riichi");
  await player.until("the riichi taken back", () => touchable("button_ten1"));
  await player.act({ number: 0, text: `tap ${view.drawn}` });
}

// Settings a player may have saved before: the shortest match (east only), the fastest play,
// the score panel's notice already read, and for some roads the gold left.
async function savedSettings(values) {
  await page.addInitScript((pairs) => {
    for (const [key, value] of pairs) localStorage.setItem(`mahjong.${key}`, String(value));
  }, Object.entries({ rule0: 0, rule10: 2, ...values }));
}

async function toTitle(seed) {
  await page.goto(url);
  await player.until("the title", () => touchable("title_button[1]"));
  check(await page.evaluate(() => devicePixelRatio === 3 && innerWidth === 844 && innerHeight === 390),
        "the phone's viewport");
  await page.evaluate((s) => window.mahjongTest.seed(s), seed);
}

const routes = {
  async menus() {
    await toTitle(1);
    await measure("title");
    // The title's pages, each closed with its decide button.
    for (const [button, screen] of [["title_button[6]", "settings"], ["title_button[7]", "the rules"],
                                    ["title_button[5]", "the strength"]]) {
      await player.click(button, "title");
      await measureAt(screen, "button_decide");
      await player.until("the title", () => touchable("title_button[1]"));
    }
    // The character choice, left unchanged.
    await player.click("title_button[8]", "title");
    await measureAt("the character choice", "button_decide");
    await player.until("the title", () => touchable("title_button[1]"));
    // The records, their erase question answered no, and back.
    await player.click("title_button[4]", "title");
    await measureAt("records", "record_option[3]");
    await measureAt("the records' third page", "button_syoukyo");
    await measureAt("the records' erase question", "button_record_no");
    await untilGone("the records again", "button_record_no");
    await player.click("button_kakunin", "records");
    await player.until("the title", () => touchable("title_button[1]"));

    // Three players: the mode panel, the one-time notice, the opponents, quit from the menu
    // there.
    await player.click("title_button[2]", "title");
    await measureAt("the three-player mode panel", "title_button[9]");
    await measureAt("the three-player notice", "button_kakunin_dialog");
    await measureAt("three-player opponents", "member_cg[1]", "right_button[1]");
    await measureAt("the pause menu on the opponent screen", "button_config[3]");
    await measureAt("the quit question on the opponent screen", "button_yes");
    await player.until("the title", () => touchable("title_button[1]"));

    // A free match for four: the table, the pause menu closed, then quit.
    await player.click("title_button[1]", "title");
    await measureAt("the mode panel", "title_button[9]");
    await startMatch("opponents");
    await player.act({ number: 0, text: "until-turn" });
    await measure("the human's turn");
    await player.click("right_button[1]", "table");
    await measureAt("pause menu", "button_config[0]", "right_button[1]");
    await player.until("the pause menu to close", async () => !(await player.game()).paused);
    await quitMatch("free match");

    // Rank mode, the first visit: the welcome, the level picker, the top level picked and its
    // ending, and the erase question it offers answered yes.
    await player.click("title_button[1]", "title");
    await player.click("title_button[10]", "the mode panel");
    await measureAt("the rank mode's welcome", "button_sinki[1]");
    await measureAt("the level picker", "hikyun[19]");
    await measureAt("the level picked", "button_kakunin_hikyun_complete");
    await measureAt("the top-rank ending", "button_kakunin_dialog");
    await measureAt("the top rank's fireworks", "button_kyun_syoukyo");
    await measureAt("the rank's erase question", "button_kyun_syoukyo_yes");
    await player.until("the title", () => touchable("title_button[1]"));
    // Again, from the lowest level: the conditions window, the opponents and the table.
    await player.click("title_button[1]", "title");
    await player.click("title_button[10]", "the mode panel");
    await measureAt("the rank's conditions", "button_jyoken_kakunin");
    await startMatch("rank-mode opponents");
    await quitMatch("rank mode");

    // The series: its conditions notice, its table.
    await player.click("title_button[1]", "title");
    await player.click("title_button[11]", "the mode panel");
    await measureAt("the series' conditions", "button_kakunin_dialog");
    await quitMatch("series");
  },

  async match() {
    await savedSettings({ rule11: 0 });
    await toTitle(34);
    await freeMatch(34);
    await player.clockRate(16);
    const met = await playOn((v) => v.screen === 61,
                             { okButtons: ["button_kakunin", "button_ok", "button_kakunin_dialog", "ad_card_close"] });
    for (const [name, what] of [["button_ten1", "riichi"], ["button_ten5", "a won hand"], ["button_ten3", "pon"],
                                ["button_ten2", "chi"], ["ad_card_close", "the advertisement card"],
                                ["kyoku_taku_button[0]", "the score panel"]]) {
      check(met.has(name), `the match offered ${what} (${name})`);
    }
    // The after-match offer, watched: the card to the end of its countdown, then its reward.
    await measureAt("the after-match offer", "button_miru");
    await player.until("the rewarded card", () => touchable("ad_card_close"));
    await measure("the rewarded card");
    await player.waitFor(() => false, 11);
    await player.click("ad_card_close", "the rewarded card");
    await measureAt("the reward's notice", "button_kakunin_dialog");
    await player.until("the title", () => touchable("title_button[1]"));
    await measure("the title after a match");
    // A deal with four of a kind in the human's hand: the kan offered on his own turn.
    await freeMatch(168);
    await playOn((v) => v.turn && offered(v, "button_ten4"));
    await measure("a kan offered on the human's turn");
    await quitMatch("after the kan offer");
  },

  async rank() {
    await savedSettings({ rule11: 0 });
    await toTitle(1);
    // The lowest level, twice: a match that keeps the level, then one that promotes.
    await player.click("title_button[1]", "title");
    await player.click("title_button[10]", "the mode panel");
    await player.click("button_sinki[0]", "the rank mode's welcome");
    await rankMatch(1, 42, "button_kakunin_dialog");
    await measureAt("the level kept", "button_kakunin_dialog");
    await player.click("button_minai", "the after-match offer");
    await player.until("the title", () => touchable("title_button[1]"));
    await player.click("title_button[1]", "title");
    await player.click("title_button[10]", "the mode panel");
    await rankMatch(34, 40, "button_syoukaku_tojiru");
    await measureAt("the promotion", "button_syoukaku_tojiru");
    await player.click("button_minai", "the after-match offer");
    // A good result: the review question on the title, answered no.
    await measureAt("the review question", "button_review_no");
    await player.until("the title", () => touchable("title_button[1]"));
  },

  async series() {
    // One gold left: the first match takes it.
    await savedSettings({ rule18: 1 });
    await toTitle(6);
    // A series match won: the win screen, on to the next opponent's table, quit there.
    await seriesMatch(6, 30, "button_tuginotaisen");
    await measureAt("the series won", "button_tuginotaisen");
    await quitMatch("the series' next match");
    // No gold left: a mode's start offers the card for more, watched to its reward.
    await player.click("title_button[1]", "title");
    await player.click("title_button[9]", "the mode panel");
    await measureAt("the empty gold's offer", "button_miru");
    await player.until("the rewarded card", () => touchable("ad_card_close"));
    await player.waitFor(() => false, 11);
    await player.click("ad_card_close", "the rewarded card");
    await measureAt("the gold refilled", "button_kakunin_dialog");
    await player.until("the title", () => touchable("title_button[1]"));
    // A series match lost over more than one hand: the loss screen, then the after-match offer
    // declined.
    await seriesMatch(13, 31, "button_kakunin_dialog");
    await measureAt("the series lost", "button_kakunin_dialog");
    await measureAt("the after-match offer", "button_minai");
    await player.until("the title", () => touchable("title_button[1]"));
    // A free match whose fifth hand the human wins by his own draw after a riichi, played with
    // the camera changed and the hand row raised.
    await freeMatch(67);
    await player.act({ number: 0, text: "until-turn" });
    await player.click("cume0", "the table");
    await measureAt("the camera changed", "homebar[0]");
    await player.until("the hand row raised", () => touchable("homebar[1]"));
    await measure("the hand row raised");
    const met = await playOn((v) => v.turn && offered(v, "button_ten5"));
    check(met.has("button_ten3"), "a pon offered with the camera changed");
    await measureAt("a self-drawn win offered", "button_ten5");
    await player.until("the won hand's result", async () => (await player.game()).screen === 5);
    await measure("the won hand's result");
  },
};

try {
  check(routes[route], `a road named ${route}`);
  await routes[route]();
  check(errors.length === 0, `no page errors: ${errors.join("; ")}`);
  console.log("ok");
} finally {
  await close();
}
