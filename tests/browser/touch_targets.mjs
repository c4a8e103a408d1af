// Touch targets on a phone held sideways (844 x 390 CSS pixels, pixel ratio 3): on every screen
// a player reaches from the title (the table size and mode panel, the settings page, the records
// and their erase question, the opponent screen, the table at the human's turn, the pause menu,
// then a match played on: the call offers, the buttons of his own turn and the hand's result
// screens) every button the game offers takes touches over at least 44 x 44 CSS pixels, measured
// from outside the page through the letterbox, and no two of those areas overlap. The areas
// behind the buttons that catch a touch anywhere (the pass area, the hand's surroundings) are no
// buttons.
import { argument, check, openPhone, scriptPlayer } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const { page, url, errors, close } = await openPhone(pageDir, { pixelRatio: 3 });
const player = scriptPlayer(page, { failedShot: "mahjong-browser-touch-failed.png" });
const catchAreas = /^(cancel_back|longplace|tehai_area\d)$/;

// The buttons of the screen now, in CSS pixels.
async function measure(screen, view) {
  view ??= await player.game();
  const corner = await player.toPage(-640, 360);
  const far = await player.toPage(640, -360);
  const scale = (far.x - corner.x) / 1280;
  // The view lists the images in drawing order: a button a player reaches lies on top at the
  // middle of its area (no later image that takes touches holds that point) and on the canvas.
  const holds = (o, x, y) => Math.abs(x - o.cx) <= o.cw / 2 && Math.abs(y - o.cy) <= o.ch / 2;
  const onTop = (i, k) => Math.abs(i.cx) < 640 && Math.abs(i.cy) < 360 &&
    !view.images.slice(k + 1).some((o) => o.touch && holds(o, i.cx, i.cy));
  const buttons = view.images.filter((i, k) => i.touch && i.acts && !catchAreas.test(i.name) && onTop(i, k))
    .map((i) => ({ name: i.name, x: i.cx * scale, y: i.cy * scale, w: i.cw * scale, h: i.ch * scale,
                   picture: { x: i.picture[0], y: i.picture[1], w: i.picture[2], h: i.picture[3] } }));
  check(buttons.length > 0, `${screen}: buttons to measure`);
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
  console.log(`${screen}: ${buttons.length} buttons, the smallest ` +
              `${Math.min(...buttons.map((b) => Math.min(b.w, b.h))).toFixed(1)} CSS px`);
}

try {
  await page.goto(url);
  await player.until("the title", async () => (await player.find("title_button[1]"))?.touch);
  check(await page.evaluate(() => devicePixelRatio === 3 && innerWidth === 844 && innerHeight === 390),
        "the phone's viewport");
  await measure("title");
  // The settings page from the title, and back.
  await player.click("title_button[6]", "title");
  await player.until("the settings page", async () => (await player.find("button_decide"))?.touch);
  await measure("settings");
  await player.click("button_decide", "settings");
  // The records, their erase question answered no, and back.
  await player.until("the title", async () => (await player.find("title_button[4]"))?.touch);
  await player.click("title_button[4]", "title");
  await player.until("the records", async () => (await player.find("record_option[3]"))?.touch);
  await measure("records");
  await player.click("record_option[3]", "records");
  await player.until("the records' third page", async () => (await player.find("button_syoukyo"))?.touch);
  await measure("the records' third page");
  await player.click("button_syoukyo", "records");
  await player.until("the erase question", async () => (await player.find("button_record_no"))?.touch);
  await measure("the records' erase question");
  await player.click("button_record_no", "records");
  await player.until("the records again", async () => !(await player.find("button_record_no"))?.touch);
  await player.click("button_kakunin", "records");
  await player.until("the title", async () => (await player.find("title_button[1]"))?.touch);
  await player.click("title_button[1]", "title");
  await player.until("the mode panel", async () => (await player.find("title_button[9]"))?.touch);
  await measure("the mode panel");
  await player.click("title_button[9]", "title");
  await player.until("the opponent screen", async () =>
    (await player.find("member_cg[1]"))?.touch || (await player.find("button_kakunin_dialog"))?.touch);
  if ((await player.find("button_kakunin_dialog"))?.touch) await player.click("button_kakunin_dialog", "notice");
  await measure("opponents");
  await player.click("member_cg[0]", "opponents");
  await player.click("member_cg[1]", "opponents");
  await player.act({ number: 0, text: "until-turn" });
  await measure("the human's turn");
  await player.click("right_button[1]", "table");
  await player.until("the pause menu", async () => (await player.find("button_config[0]"))?.touch);
  await measure("pause menu");
  await player.click("right_button[1]", "pause menu");
  await player.until("the pause menu to close", async () => !(await player.game()).paused);

  // The match played on, each tile drawn thrown at once and every call passed, until a call was
  // offered and the hand ended: every new set of buttons on the way is measured once.
  await player.clockRate(4);
  const seen = new Set();
  let offered = false;
  let results = 0;
  const buttonNames = (view) => view.images.filter((i) => i.touch && i.acts && !catchAreas.test(i.name))
    .map((i) => i.name).sort().join(" ");
  const okButtons = ["button_kakunin", "button_ok", "button_kakunin_dialog", "button_tuginotaisen"];
  const end = Date.now() + 150000;
  while (!(offered && results > 0) && Date.now() < end) {
    const view = await player.game();
    const names = buttonNames(view);
    // The hand's tiles change with every draw: the other buttons tell one set from another.
    const key = `${view.screen} ${view.offer} ${view.turn} ${names.replace(/\btehaikun\S*/g, "")}`;
    if (!seen.has(key) && names !== "") {
      seen.add(key);
      const label = view.offer ? "a call offer" : view.turn ? "the human's turn" : `screen ${view.screen}`;
      await measure(label, view);
    }
    if (view.offer) {
      offered = true;
      const pass = await player.find("cancel_back");
      if (pass?.touch) await player.touchAt(pass.cx, pass.cy);
    } else if (view.turn && view.hand[view.drawn - 1]?.touch) {
      await player.act({ number: 0, text: `tap ${view.drawn}` });
    } else {
      const ok = view.images.find((i) => i.touch && i.acts && okButtons.includes(i.name));
      if (ok) {
        // The hand's result: its yaku and score (screen 5) or the drawn hand (screen 35).
        if (view.screen === 5 || view.screen === 35) ++results;
        await player.touchAt(ok.cx, ok.cy);
      }
    }
    // On to the next thing the player sees.
    await player.waitFor((v) => v.screen !== view.screen || v.offer !== view.offer || v.turn !== view.turn ||
                                buttonNames(v) !== names, 20);
  }
  check(offered, "a call was offered");
  check(results > 0, "the hand's result screen came");
  console.log(`${seen.size} sets of buttons measured in play`);
  check(errors.length === 0, `no page errors: ${errors.join("; ")}`);
  console.log("ok");
} finally {
  await close();
}
