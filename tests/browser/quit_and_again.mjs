// The title's quit button in the browser: a page cannot close its own tab or a phone's home-screen
// app, so the game stops and the page says it has ended, with a button to play again. A tap on
// the quit button where the player sees it ends the game; a tap on that button brings the title
// back, with no page error.
import { argument, check, openPhone, sceneOf } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const { page, url, errors, close } = await openPhone(pageDir);
const { until, shown, tap } = sceneOf(page, "mahjong-browser-quit-failed.png");
const again = () => page.evaluate(() => {
  const b = document.querySelector("#ended button");
  if (!b || getComputedStyle(document.getElementById("ended")).display === "none") return null;
  const r = b.getBoundingClientRect();
  return { x: r.left + r.width / 2, y: r.top + r.height / 2, w: r.width, h: r.height, text: b.textContent };
});

try {
  await page.goto(url);
  await until("the title", () => shown("title_button1"));
  await tap("title_tojiru");
  await until("the page to say the game has ended", async () => (await again()) !== null, 10000);
  const status = await page.evaluate(() => document.getElementById("ended").textContent);
  check(status.includes("終了しました"), `the page says the game has ended: ${status}`);
  const button = await again();
  check(button.w >= 44 && button.h >= 44, `the button to play again is easy to touch: ${JSON.stringify(button)}`);
  const frames = await page.evaluate(() => window.mahjongTest.frames());
  await page.waitForTimeout(500);
  check(await page.evaluate(() => window.mahjongTest.frames()) === frames, "the ended game draws no frames");

  // The tap starts the page again.
  await Promise.all([page.waitForEvent("load"), page.touchscreen.tap(button.x, button.y)]);
  await until("the title again", () => shown("title_button1"));
  check(await again() === null, "the ended page's message is gone");
  check(errors.length === 0, `no page errors: ${errors.join("; ")}`);
  console.log(`ok: "${button.text}"`);
} finally {
  await close();
}
