// The browser build's download size (gzipped, as a server would send it) and the time from
// opening the page to its first drawn frame and to the title in headless chromium.
// Usage: node bench/browser.mjs [--page build/web/page] [--runs 5]
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { argument, openPhone, waitFrames } from "../tests/browser/harness.mjs";

const pageDir = argument("--page", "build/web/page");
const runs = Number(argument("--runs", "5"));

let raw = 0;
let gzipped = 0;
for (const name of fs.readdirSync(pageDir, { recursive: true })) {
  if (!fs.statSync(path.join(pageDir, name)).isFile()) continue;
  const bytes = fs.readFileSync(path.join(pageDir, name));
  raw += bytes.length;
  gzipped += zlib.gzipSync(bytes, { level: 9 }).length;
  console.log(`${name.padEnd(24)} ${(bytes.length / 1e6).toFixed(2)} MB`);
}
console.log(`download: ${(raw / 1e6).toFixed(2)} MB, gzipped ${(gzipped / 1e6).toFixed(2)} MB`);

const firstFrame = [];
const title = [];
for (let i = 0; i < runs; ++i) {
  const { page, url, close } = await openPhone(pageDir);
  const started = Date.now();
  await page.goto(url);
  await waitFrames(page, 1, 60000);
  firstFrame.push(Date.now() - started);
  await page.waitForFunction(() => {
    const o = window.mahjongTest.object("title_button1");
    return o && o.active && o.image && o.image.enabled;
  }, null, { timeout: 60000 });
  title.push(Date.now() - started);
  await close();
}
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
console.log(`start to first frame: median ${median(firstFrame)} ms (${firstFrame.join(", ")})`);
console.log(`start to title: median ${median(title)} ms (${title.join(", ")})`);
