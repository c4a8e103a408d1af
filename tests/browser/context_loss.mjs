// A phone drops the page's WebGL context when the page goes to the background or runs short of
// memory. Mid-match, at the human's turn, the page loses its context (the WEBGL_lose_context
// extension, asked for by this test, not by the game) and gets it back: nothing is drawn while it
// is gone, the table is then drawn again as it was before, pixel for pixel, and a tap on a hand
// tile still sends the discard to the river.
import { argument, check, openPhone, sceneOf } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const { page, url, errors, close } = await openPhone(pageDir);
const { until, discardByTap, toFreeMatchTurn } =
  sceneOf(page, "mahjong-browser-context-failed.png");
const drawn = () => page.evaluate(() => window.mahjongTest.drawn());
const lost = () => page.evaluate(() => document.getElementById("canvas").getContext("webgl").isContextLost());

// Until no frame has been drawn for a second: the picture on the canvas is the scene's.
async function untilStill() {
  let last = -1;
  let since = Date.now();
  await until("a still screen", async () => {
    const now = await drawn();
    if (now !== last) [last, since] = [now, Date.now()];
    return Date.now() - since > 1000;
  });
}

// The canvas's pixels, kept in the page under `name`.
const keepPixels = (name) => page.evaluate((key) => {
  const canvas = document.getElementById("canvas");
  const copy = document.createElement("canvas");
  copy.width = canvas.width;
  copy.height = canvas.height;
  const context = copy.getContext("2d");
  context.drawImage(canvas, 0, 0);
  (window.keptPixels ??= {})[key] = context.getImageData(0, 0, copy.width, copy.height).data;
}, name);

// How many pixels of two kept pictures differ at all, and by more than a shade.
const difference = (a, b) => page.evaluate(([x, y]) => {
  const p = window.keptPixels[x], q = window.keptPixels[y];
  let any = 0, large = 0, lit = 0;
  for (let i = 0; i < p.length; i += 4) {
    const d = Math.max(Math.abs(p[i] - q[i]), Math.abs(p[i + 1] - q[i + 1]), Math.abs(p[i + 2] - q[i + 2]));
    if (d > 0) any++;
    if (d > 8) large++;
    if (p[i] + p[i + 1] + p[i + 2] > 60) lit++;
  }
  return { any, large, lit, pixels: p.length / 4 };
}, [a, b]);

try {
  // One tap discards; fastest play.
  await page.addInitScript(() => {
    localStorage.setItem("mahjong.rule9", "0");
    localStorage.setItem("mahjong.rule10", "2");
  });
  await page.goto(url);
  await toFreeMatchTurn();
  await untilStill();
  await keepPixels("before");

  await page.evaluate(() => {
    const gl = document.getElementById("canvas").getContext("webgl");
    window.loseContext = gl.getExtension("WEBGL_lose_context");
    window.loseContext.loseContext();
  });
  await until("the context to be lost", lost);
  // The game goes on without drawing: its clock runs, no frame is drawn.
  const clockAtLoss = await page.evaluate(() => window.mahjongTest.game().time);
  const drawnAtLoss = await drawn();
  await page.waitForTimeout(1500);
  check(await drawn() === drawnAtLoss, "no frame is drawn while the context is lost");
  check(await page.evaluate(() => window.mahjongTest.game().time) > clockAtLoss,
        "the game's clock runs while the context is lost");

  await page.evaluate(() => window.loseContext.restoreContext());
  await until("the context to come back", async () => !(await lost()));
  await until("a frame drawn again", async () => (await drawn()) > drawnAtLoss);
  await untilStill();
  await keepPixels("after");
  const d = await difference("before", "after");
  console.log(`after the context came back: ${d.any} of ${d.pixels} pixels differ, ${d.large} by more than a shade`);
  check(d.lit > d.pixels / 4, `the table was drawn before the loss (${d.lit} lit pixels)`);
  check(d.large === 0 && d.any <= d.pixels / 1000,
        `the table is drawn again as it was: ${d.any} pixels differ, ${d.large} by more than a shade`);

  // Input still works: a tap on a hand tile discards it.
  await discardByTap(0);
  check(errors.length === 0, `no page errors: ${errors.join("; ")}`);
  console.log("ok");
} finally {
  await close();
}
