// The browser build on a phone's touch screen held sideways: the page reaches the title, a
// free match starts through real taps, a tap on a hand tile (in the chosen tap style) sends
// the discard to the river, and the pause menu opens and closes. The scene is read through the
// page's test hook; the taps are the touchscreen's.
import { argument, check, openPhone, sceneOf, waitFrames } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const players = Number(argument("--players", "4"));
const tapStyle = Number(argument("--tap-style", "0"));  // 0: one tap discards, 1: two taps
const { page, url, errors, close } = await openPhone(pageDir);

const { object, shown, until, toPage, handTiles, riverTiles, untilHumansTurn, toOpponents } =
  sceneOf(page, "mahjong-browser-failed.png");
async function tap(name) {
  await until(`${name} to show`, () => shown(name));
  const o = await object(name);
  const p = await toPage(o.image.cx, o.image.cy);
  await page.touchscreen.tap(p.x, p.y);
  await waitFrames(page, (await page.evaluate(() => window.mahjongTest.frames())) + 2);
}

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
  await toOpponents();
  // One opponent picked by hand (the frame over the third portrait), the rest at random; start.
  const portrait = await object("f (3)");
  const at = await toPage(portrait.image.cx, portrait.image.cy);
  await page.touchscreen.tap(at.x, at.y);
  await tap("member (0)");
  await tap("member (1)");

  await untilHumansTurn(tap);
  const before = await riverTiles();
  const tiles = (await handTiles()).sort((a, b) => a.image.x - b.image.x);
  let pick = tiles[0];
  for (let i = 0; i <= tapStyle; ++i) {
    const p = await toPage(pick.image.cx, pick.image.cy);
    await page.touchscreen.tap(p.x, p.y);
    if (i === tapStyle) break;
    // The second tap once the first has raised the tile, however slow the page.
    const at = pick.image.cy;
    await until("the tapped tile to rise", async () => (pick = await object(pick.name)).image.cy !== at);
  }
  await until("the discard in the river", async () => (await riverTiles()) > before);
  check((await handTiles()).length <= 13, "the discarded tile left the hand");
  await page.screenshot({ path: `${process.env.TMPDIR || "/tmp"}/mahjong-browser-${players}p-${tapStyle}.png` });

  // The pause menu opens over the table and closes again.
  await tap("right_button1");
  await until("the pause menu", () => shown("cyudan_back"));
  const closer = (await shown("right_button1")) ? "right_button1" : "button_config0";
  await tap(closer);
  await until("the pause menu to close", async () => !(await shown("cyudan_back")));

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
