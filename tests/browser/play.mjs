// The browser build on a phone's touch screen held sideways: the page reaches the title, a
// free match starts through real taps, a tap on a hand tile (in the chosen tap style) sends
// the discard to the river, and the pause menu opens and closes. The scene is read through the
// page's test hook; the taps are the touchscreen's.
import { argument, check, openPhone, waitFrames } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const players = Number(argument("--players", "4"));
const tapStyle = Number(argument("--tap-style", "0"));  // 0: one tap discards, 1: two taps
const { page, url, errors, close } = await openPhone(pageDir);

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
  await page.screenshot({ path: `${process.env.TMPDIR || "/tmp"}/mahjong-browser-failed.png` });
  throw new Error(`timed out waiting for ${what} (screenshot: mahjong-browser-failed.png)`);
}

// A canvas position (1280 x 720, centre origin, y up) as a page position through the letterbox.
async function toPage(x, y) {
  const { w, h } = await page.evaluate(() => ({ w: innerWidth, h: innerHeight }));
  let bw = w, bh = h, bx = 0, by = 0;
  if (w * 9 > h * 16) { bw = Math.round(h * 16 / 9); bx = Math.floor((w - bw) / 2); }
  else { bh = Math.round(w * 9 / 16); by = Math.floor((h - bh) / 2); }
  return { x: bx + (x / 1280 + 0.5) * bw, y: by + (0.5 - y / 720) * bh };
}
async function tap(name) {
  await until(`${name} to show`, () => shown(name));
  const o = await object(name);
  const p = await toPage(o.image.cx, o.image.cy);
  await page.touchscreen.tap(p.x, p.y);
  await waitFrames(page, (await page.evaluate(() => window.mahjongTest.frames())) + 2);
}
const handTiles = async () =>
  (await list("tehaikun")).filter((o) => o.image && o.image.enabled && o.image.y < -250);
// The 3D river tiles ("pai") on the cloth between the centre and the human: his river.
const riverTiles = async () =>
  (await list("pai")).filter((o) => o.name === "pai" && o.y > 0.5 && o.z < -1.5 && o.z > -5 &&
                                     Math.abs(o.x) < 2).length;

try {
  // Fastest play, the chosen tap style; every other setting at its default.
  await page.addInitScript((style) => {
    localStorage.setItem("mahjong.rule9", String(style));
    localStorage.setItem("mahjong.rule10", "2");
  }, tapStyle);
  const started = Date.now();
  await page.goto(url);
  await until("the title", () => shown("title_button1"));
  console.log(`title after ${Date.now() - started} ms (${players} players, tap style ${tapStyle})`);
  const size = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { w: c.width, h: c.height, cw: c.clientWidth, ch: c.clientHeight };
  });
  check(size.cw === 844 && size.ch === 390 && size.w === 1688 && size.h === 780,
        `the canvas fills the sideways screen at the pixel ratio: ${JSON.stringify(size)}`);

  // Title: table size, then the free match; the opponents; start.
  await tap(players === 4 ? "title_button1" : "title_button2");
  await tap("title_button9");
  await until("the opponent screen or a notice", async () =>
    (await shown("member (0)")) || (await shown("button_kakunin_dialog")));
  if (await shown("button_kakunin_dialog")) await tap("button_kakunin_dialog");
  // One opponent picked by hand (the frame over the third portrait), the rest at random; start.
  const portrait = await object("f (3)");
  const at = await toPage(portrait.image.cx, portrait.image.cy);
  await page.touchscreen.tap(at.x, at.y);
  await tap("member (0)");
  await tap("member (1)");

  // The deal, then the human's turn: fourteen tiles in the hand row.
  // A call offered on somebody's discard is passed (a tap on the pass area).
  await until("the human's turn", async () => {
    if (await shown("cancel_back")) await tap("cancel_back");
    return (await handTiles()).length === 14;
  }, 120000);
  const before = await riverTiles();
  const tiles = (await handTiles()).sort((a, b) => a.image.x - b.image.x);
  const pick = tiles[0];
  for (let i = 0; i <= tapStyle; ++i) {
    const p = await toPage(pick.image.cx, pick.image.cy);
    await page.touchscreen.tap(p.x, p.y);
    await page.waitForTimeout(150);
  }
  await until("the discard in the river", async () => (await riverTiles()) > before, 15000);
  check((await handTiles()).length <= 13, "the discarded tile left the hand");
  await page.screenshot({ path: `${process.env.TMPDIR || "/tmp"}/mahjong-browser-${players}p-${tapStyle}.png` });

  // The pause menu opens over the table and closes again.
  await tap("right_button1");
  await until("the pause menu", () => shown("cyudan_back"), 5000);
  const closer = (await shown("right_button1")) ? "right_button1" : "button_config0";
  await tap(closer);
  await until("the pause menu to close", async () => !(await shown("cyudan_back")), 5000);

  check(await page.evaluate(() => window.scrollX === 0 && window.scrollY === 0), "the page never scrolls");
  // Held upright, the page asks to be turned.
  await page.setViewportSize({ width: 390, height: 844 });
  check(await page.evaluate(() => getComputedStyle(document.getElementById("upright")).display) === "flex",
        "the upright message shows");
  check(errors.length === 0, `no page errors: ${errors.join("; ")}`);
  console.log("ok");
} finally {
  await close();
}
