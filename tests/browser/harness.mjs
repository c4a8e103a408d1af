// Starts the page's server and Debian's chromium (never a downloaded browser) with a phone's
// touch screen held sideways.
import { chromium } from "playwright-core";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { servePage } from "../../tools/serve-page.mjs";

export function argument(flag, fallback) {
  const i = process.argv.indexOf(flag);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

export async function openPhone(pageDir, { width = 844, height = 390 } = {}) {
  const { server, url } = await servePage(pageDir);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "mahjong-chromium-"));
  const args = ["--disable-gpu", "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--no-first-run", "--use-gl=swiftshader", "--enable-unsafe-swiftshader",
                "--ignore-gpu-blocklist"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true, args, viewport: { width, height }, hasTouch: true, isMobile: true,
    deviceScaleFactor: 2,
  });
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
  return { page, url, errors, close };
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
  return { object, list, shown, until, toPage, handTiles };
}
