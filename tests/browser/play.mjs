// The browser build on a phone's touch screen: the page loads and draws, takes touches
// without scrolling or zooming, asks to be turned when held upright, and keeps drawing.
import { argument, check, openPhone, waitFrames } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const players = Number(argument("--players", "4"));
const { page, url, errors, close } = await openPhone(pageDir);
try {
  const started = Date.now();
  await page.goto(url);
  await waitFrames(page, 3);
  console.log(`first frames after ${Date.now() - started} ms (${players} players)`);

  // The canvas fills the sideways screen at the device's pixel ratio.
  const size = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { w: c.width, h: c.height, cw: c.clientWidth, ch: c.clientHeight };
  });
  check(size.cw === 844 && size.ch === 390, `canvas fills the screen: ${JSON.stringify(size)}`);
  check(size.w === 1688 && size.h === 780, `canvas at the pixel ratio: ${JSON.stringify(size)}`);
  check(await page.evaluate(() => getComputedStyle(document.getElementById("upright")).display) === "none",
        "no upright message while held sideways");

  // Touches reach the game and do not scroll the page.
  await page.touchscreen.tap(422, 195);
  const frames = await page.evaluate(() => window.mahjongTest.frames());
  await waitFrames(page, frames + 5);
  check(await page.evaluate(() => window.scrollX === 0 && window.scrollY === 0), "the page never scrolls");
  const shot = await page.screenshot();
  check(shot.length > 1000, "a screenshot of the drawn page");

  // Held upright, the page says to turn the phone.
  await page.setViewportSize({ width: 390, height: 844 });
  check(await page.evaluate(() => getComputedStyle(document.getElementById("upright")).display) === "flex",
        "the upright message shows");
  check(errors.length === 0, `no page errors: ${errors.join("; ")}`);
  console.log("ok");
} finally {
  await close();
}
