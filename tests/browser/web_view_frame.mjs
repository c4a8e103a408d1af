// The rules page in the page's frame, opened from the title on a phone held sideways, both when
// the game started sideways and when it started upright and was turned afterwards: the frame
// lies on the game's picture, leaves the whole of the close button beside it to the player's
// touch, and a tap on that button closes it.
import { argument, check, openPhone, sceneOf } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const { page, url, errors, close } = await openPhone(pageDir);
const { object, until, toPage, tap } = sceneOf(page, "mahjong-browser-frame-failed.png");
const frameShown = () => page.evaluate(() => getComputedStyle(document.getElementById("webview")).display !== "none");

try {
  for (const start of [{ width: 844, height: 390 }, { width: 390, height: 844 }]) {
    const held = start.width > start.height ? "started sideways" : "started upright, then turned";
    await page.setViewportSize(start);
    await page.goto(url);
    // Upright the page asks to be turned; the game starts behind the message all the same.
    await until("the title", async () => (await object("title_button1"))?.image?.enabled);
    await page.setViewportSize({ width: 844, height: 390 });
    await tap("nyumon");
    await until("the rules page's frame", frameShown);
    await until("its close button", async () => (await object("button_vertical_tojiru"))?.image?.enabled);

    const box = await page.evaluate(() => {
      const r = document.getElementById("webview").getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    });
    const corner = await toPage(-640, 360), far = await toPage(640, -360);
    check(box.left >= corner.x - 0.5 && box.right <= far.x + 0.5 && box.top >= corner.y - 0.5 &&
          box.bottom <= far.y + 0.5 && box.right - box.left > 300,
          `${held}: the frame lies on the game's picture: ${JSON.stringify(box)}`);

    // Every part of the close button's touch area finds the game's canvas, none the frame.
    const button = (await object("button_vertical_tojiru")).image;
    const inset = 2;
    for (const [dx, dy] of [[-1, -1], [-1, 1], [1, -1], [1, 1], [0, 0]]) {
      const p = await toPage(button.cx + dx * (button.cw / 2 - inset), button.cy + dy * (button.ch / 2 - inset));
      const under = await page.evaluate(({ x, y }) => document.elementFromPoint(x, y)?.id, p);
      check(under === "canvas", `${held}: the close button at (${dx}, ${dy}) is under the ${under}, not free to touch`);
    }
    await tap("button_vertical_tojiru");
    await until("the frame to close", async () => !(await frameShown()));
    console.log(`${held}: the frame ${JSON.stringify(box)} closes`);
  }
  check(errors.length === 0, `no page errors: ${errors.join("; ")}`);
  console.log("ok");
} finally {
  await close();
}
