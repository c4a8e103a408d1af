// Starts the page's server and Debian's chromium (never a downloaded browser) with a phone's
// touch screen held sideways.
import { chromium } from "playwright-core";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { execFileSync } from "node:child_process";
import { servePage } from "../../tools/serve-page.mjs";

export function argument(flag, fallback) {
  const i = process.argv.indexOf(flag);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

// `onSent` hears of every answer the page's server sends (see tools/serve-page.mjs).
export async function openPhone(pageDir, { width = 844, height = 390, pixelRatio = 2, onSent } = {}) {
  const { server, url } = await servePage(pageDir, { onSent });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "mahjong-chromium-"));
  const args = ["--disable-gpu", "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--no-first-run", "--use-gl=swiftshader", "--enable-unsafe-swiftshader",
                "--ignore-gpu-blocklist"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true, args, viewport: { width, height }, hasTouch: true, isMobile: true,
    deviceScaleFactor: pixelRatio,
  });
  // A page's load waits for the game's script; on a busy machine that takes longer than
  // playwright's 30 s. The tests wait for what they need; this is only a backstop.
  context.setDefaultNavigationTimeout(120000);
  const page = context.pages()[0] || (await context.newPage());
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  // The game's web checks fail without a network; those failed loads are not page errors.
  page.on("console", (m) => {
    if (m.type() === "error" && !m.text().startsWith("Failed to load resource")) errors.push(m.text());
  });
  const close = async () => {
    await context.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { page, url, errors, close, profile, context };
}

// Waits until the page's service worker has its files cached and controls the page.
export async function waitOfflineReady(page, timeout = 60000) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null &&
                                   navigator.serviceWorker.controller.state === "activated",
                             null, { timeout });
}

// Waits until the game has drawn `count` frames.
export async function waitFrames(page, count, timeout = 20000) {
  await page.waitForFunction((n) => window.mahjongTest && Module.calledRun && window.mahjongTest.frames() >= n,
                             count, { timeout });
}

export function check(condition, message) {
  if (!condition) throw new Error(message);
}

// The scene as the page's test hook shows it, and canvas positions (1280 x 720, centre origin,
// y up) as page positions through the letterbox. A wait that times out leaves a screenshot
// named `failedShot` in the temporary folder.
export function sceneOf(page, failedShot) {
  const object = (name) => page.evaluate((n) => window.mahjongTest.object(n), name);
  const list = (prefix) => page.evaluate((p) => window.mahjongTest.list(p), prefix);
  const shown = async (name) => {
    const o = await object(name);
    return !!(o && o.active && o.image && o.image.enabled);
  };
  async function until(what, test, timeout = 60000) {
    const end = Date.now() + timeout;
    while (Date.now() < end) {
      if (await test()) return;
      await page.waitForTimeout(100);
    }
    await page.screenshot({ path: `${process.env.TMPDIR || "/tmp"}/${failedShot}` });
    throw new Error(`timed out waiting for ${what} (screenshot: ${failedShot})`);
  }
  async function toPage(x, y) {
    const { w, h } = await page.evaluate(() => ({ w: innerWidth, h: innerHeight }));
    let bw = w, bh = h, bx = 0, by = 0;
    if (w * 9 > h * 16) { bw = Math.round(h * 16 / 9); bx = Math.floor((w - bw) / 2); }
    else { bh = Math.round(w * 9 / 16); by = Math.floor((h - bh) / 2); }
    return { x: bx + (x / 1280 + 0.5) * bw, y: by + (0.5 - y / 720) * bh };
  }
  // The human's hand row: the enabled hand-tile images along the bottom of the canvas.
  const handTiles = async () =>
    (await list("tehaikun")).filter((o) => o.image && o.image.enabled && o.image.y < -250);
  // The 3D river tiles ("pai") on the cloth between the centre and the human: his river.
  const riverTiles = async () =>
    (await list("pai")).filter((o) => o.name === "pai" && o.y > 0.5 && o.z < -1.5 && o.z > -5 &&
                                       Math.abs(o.x) < 2).length;
  // The deal, then the human's turn: fourteen tiles in the hand row. A call offered on
  // somebody's discard on the way is passed through `tap` on the pass area.
  const untilHumansTurn = (tap) => until("the human's turn", async () => {
    if (await shown("cancel_back")) await tap("cancel_back");
    return (await handTiles()).length === 14;
  }, 120000);
  // In the one-tap style: a tap on the hand tile `index` from the left (13: the drawn tile),
  // then the wait for a tile more in the human's river.
  async function discardByTap(index) {
    const river = await riverTiles();
    const tile = (await handTiles()).sort((a, b) => a.image.x - b.image.x)[index];
    const at = await toPage(tile.image.cx, tile.image.cy);
    await page.touchscreen.tap(at.x, at.y);
    await until("the discard in the river", async () => (await riverTiles()) > river);
  }
  // A touch in the middle of the object's touch area, once it shows.
  async function tap(name) {
    await until(`${name} to show`, () => shown(name));
    const o = await object(name);
    const p = await toPage(o.image.cx, o.image.cy);
    await page.touchscreen.tap(p.x, p.y);
    await page.waitForTimeout(100);
  }
  // After the title's free match: the opponent screen, past a notice shown first.
  async function toOpponents() {
    await until("the opponent screen or a notice", async () =>
      (await shown("member (0)")) || (await shown("button_kakunin_dialog")));
    if (await shown("button_kakunin_dialog")) await tap("button_kakunin_dialog");
  }
  // From the title: a free match for four, the opponents at random, to the human's turn.
  async function toFreeMatchTurn() {
    await until("the title", () => shown("title_button1"));
    await tap("title_button1");
    await tap("title_button9");
    await toOpponents();
    await tap("member (0)");
    await tap("member (1)");
    await untilHumansTurn(tap);
  }
  return { object, list, shown, until, toPage, handTiles, riverTiles, untilHumansTurn, discardByTap,
           tap, toOpponents, toFreeMatchTurn };
}

// The pictures of the page shown now that did not load: their addresses, and how many there are.
export async function missingPictures(page) {
  const pictures = await page.evaluate(() =>
    [...document.images].map((img) => ({ src: img.getAttribute("src"), loaded: img.complete && img.naturalWidth > 0 })));
  return { missing: pictures.filter((p) => !p.loaded).map((p) => p.src), count: pictures.length };
}

// The actions of a script file (tests/screens/scripts), as the headless runner reads them:
// { number, text } for every line that is neither blank nor a comment.
export function scriptActions(file) {
  return fs.readFileSync(file, "utf8").split("\n").map((text, i) => ({ number: i + 1, text: text.trim() }))
    .filter((a) => a.text !== "" && !a.text.startsWith("#"));
}

// The views the headless game prints for a script, one per action: `mahjong --headless --script`.
export function headlessViews(mahjong, file, seed = 1) {
  const out = execFileSync(mahjong, ["--headless", "--script", file, "--seed", String(seed)],
                           { encoding: "utf8", maxBuffer: 256 << 20 });
  return out.trim().split("\n").map((line) => JSON.parse(line));
}

// Plays script actions on the page as a player would: every click and tap is a touch at the
// object's place on the screen, found through the game's own names (`mahjongTest.find`).
// After each action the page must come to what the headless run showed after it: the same
// screen, pause flag and touchable buttons. The page's clock runs `rate` frames per drawn frame.
//
// Where the page differs from the headless run, and how the actions allow for it:
// - The page's time runs on its own: a click waits until its object takes a touch (the
//   headless run finds it ready at once), and the check after it waits for the page to settle.
// - The page's deals are its own (seeded at random): `until-turn` passes on a call offered on
//   the way (a tap on the pass area), where the seeded headless run, which stops there, had none;
//   the hand tiles, rivers and dora differ, so only the screen's buttons are compared.
export function scriptPlayer(page, { failedShot = "mahjong-script-failed.png", rate = 1 } = {}) {
  const scene = sceneOf(page, failedShot);
  const game = () => page.evaluate(() => window.mahjongTest.game());
  const find = (name) => page.evaluate((n) => window.mahjongTest.find(n), name);
  const clock = async () => (await game()).time;
  async function touchAt(x, y) {
    const p = await scene.toPage(x, y);
    await page.touchscreen.tap(p.x, p.y);
  }
  // Waits up to `seconds` of game time (and a real minute at most) for `test` of the view.
  async function waitFor(test, seconds) {
    const end = Date.now() + 60000;
    let start = null;
    for (;;) {
      const view = await game();
      start ??= view.time;
      if (await test(view)) return view;
      if (view.time - start > seconds || Date.now() > end) return null;
      await page.waitForTimeout(40);
    }
  }
  async function shot() {
    await page.screenshot({ path: `${process.env.TMPDIR || "/tmp"}/${failedShot}` });
  }
  async function fail(where, why) {
    await shot();
    throw new Error(`${where}: ${why} (screenshot: ${failedShot})`);
  }
  // The screens' buttons a player may press now: enabled images under a controller field's
  // name that take a touch and act on it. The pass area of a call offer follows the deal, so it
  // is left out.
  const buttons = (view) =>
    new Set(view.images.filter((i) => i.touch && i.acts && i.field && i.name !== "cancel_back")
                       .map((i) => i.name));
  async function click(name, where) {
    const view = await waitFor(async () => (await find(name))?.touch, 10);
    const o = await find(name);
    if (!o || !o.found) await fail(where, `no object named ${name}`);
    if (!view || !o.touch) await fail(where, `${name} takes no touch now (inactive or its image disabled)`);
    await touchAt(o.cx, o.cy);
  }
  async function tapSlot(slot, where) {
    let view = await waitFor((v) => v.hand[slot - 1]?.touch, 10);
    if (!view) await fail(where, `hand slot ${slot} takes no touch now`);
    const taps = view.tapStyle === 1 ? 2 : 1;
    for (let i = 0; i < taps; ++i) {
      const tile = view.hand[slot - 1];
      if (!tile || !tile.touch) break;  // the first tap already threw it
      await touchAt(tile.cx, tile.cy);
      if (i + 1 === taps) break;
      // The second tap once the first has raised the tile (or thrown it), however slow the page.
      const moved = (v) => !v.hand[slot - 1]?.touch || v.hand[slot - 1].cy !== tile.cy;
      view = (await waitFor(moved, 2)) ?? (await game());
    }
  }
  async function untilTurn(where) {
    const view = await waitFor(async (v) => {
      if (v.offer) {
        const pass = await find("cancel_back");
        if (pass?.touch) await touchAt(pass.cx, pass.cy);
      }
      return v.turn;
    }, 600);
    if (!view) await fail(where, `the human's turn did not come (screen ${(await game()).screen})`);
  }
  // One action; `expected` is the headless run's view after it, `next` the one after the next
  // action: the page's clock runs between the actions, so it may already show that one.
  async function act({ number, text }, expected, next) {
    const where = `line ${number}: ${text}`;
    const [verb, ...rest] = text.split(/\s+/);
    const argument = rest.join(" ");
    if (verb === "click") await click(argument, where);
    else if (verb === "tap") await tapSlot(Number(argument), where);
    else if (verb === "wait") {
      const start = await clock();
      await waitFor((v) => v.time - start >= Number(argument), Number(argument) + 1);
    } else if (verb === "until-turn") await untilTurn(where);
    else if (verb !== "dump") await fail(where, `unknown action '${verb}'`);
    if (!expected) return;
    const shows = (v, want) => {
      const have = buttons(v), need = buttons(want);
      return v.screen === want.screen && v.paused === want.paused && have.size === need.size &&
             [...need].every((n) => have.has(n));
    };
    // After a script's last action the page runs on with nothing to wait for it: it must still
    // offer every button the headless run offered, on whatever screen it has reached.
    const ranOn = (v) => !next && [...buttons(expected)].every((n) => buttons(v).has(n));
    if (await waitFor((v) => shows(v, expected) || (next && shows(v, next)) || ranOn(v), 10)) return;
    const now = await game();
    const have = buttons(now), want = buttons(expected);
    await fail(where, `the page shows screen ${now.screen} (paused ${now.paused}), the headless run ` +
                      `screen ${expected.screen} (paused ${expected.paused}); buttons missing: ` +
                      `${[...want].filter((n) => !have.has(n)).join(" ") || "none"}; extra: ` +
                      `${[...have].filter((n) => !want.has(n)).join(" ") || "none"}`);
  }
  async function play(actions, expectedViews) {
    for (let i = 0; i < actions.length; ++i) {
      await act(actions[i], expectedViews?.[i], expectedViews?.[i + 1]);
    }
  }
  return { ...scene, game, find, touchAt, waitFor, click, act, play, fail, clockRate: (n) =>
           page.evaluate((k) => window.mahjongTest.clockRate(k), n) };
}
