// The title comes before the rest of the assets: with the second package held back, the title
// shows without waiting; a tap that opens a screen needing pictures still to come makes the
// game wait, the canvas showing the frame before and the page saying that it is loading; once
// the package is in, the game goes on from the same frame and plays a match to the human's
// turn without a picture missing.
import { argument, check, openPhone, sceneOf } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const { page, url, errors, close } = await openPhone(pageDir);
const { shown, until, tap, toOpponents, untilHumansTurn } =
  sceneOf(page, "mahjong-browser-later-assets-failed.png");
const assets = () => page.evaluate(() => window.mahjongTest.assets());
const canvas = () => page.evaluate(() => document.getElementById("canvas").toDataURL());
const note = () => page.evaluate(() => getComputedStyle(document.getElementById("waiting")).opacity);

let release;
const released = new Promise((resolve) => { release = resolve; });
let asked = 0;
await page.route("**/mahjong-later.data", async (route) => {
  ++asked;
  await released;
  await route.continue();
});

try {
  await page.goto(url);
  await until("the title", () => shown("title_button1"));
  let now = await assets();
  check(asked === 1 && !now.in && now.waits === 0,
        `the title shows before the later package, without waiting: ${JSON.stringify(now)}`);

  await tap("title_button1");
  await until("the game to wait for its pictures", async () => (await assets()).waits > 0);
  const waited = await canvas();
  await page.waitForTimeout(1000);
  check((await canvas()) === waited, "the canvas stays as it was while the game waits");
  check(Number(await note()) > 0.9, "the page says that it is loading while the game waits");

  release();
  await until("the later package", async () => (await assets()).in);
  await tap("title_button9");
  await toOpponents();
  await tap("member (0)");
  await tap("member (1)");
  await untilHumansTurn(tap);
  now = await assets();
  check(now.missing.length === 0, `no picture missing: ${now.missing.join(" ")}`);
  check(Number(await note()) === 0, "the loading note is gone");
  check(errors.length === 0, `no page errors: ${errors.join("; ")}`);
  console.log(`ok: waited ${now.waits} time(s)`);
} finally {
  await close();
}
