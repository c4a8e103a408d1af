// The browser build's download size (gzipped, as a server would send it) and the time from
// opening the page to its first drawn frame and to the title in headless chromium, with where
// that time goes: the downloads (from the page's resource timing), the title's asset package
// unpacked, the runtime's start (the wasm compiled, up to the game's main), the GL and sound
// set-up, the scene load and start-up, the first frame (its pictures decoded and uploaded) and
// the frames up to the title; then when the later asset package was in.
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
const steps = new Map();  // step -> its time in each run, ms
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
  const marks = await page.evaluate(() => {
    const at = {};
    for (const e of performance.getEntriesByType("resource")) {
      const name = e.name.split("/").pop();
      if (["mahjong.js", "mahjong.wasm", "mahjong.data", "mahjong-later.data"].includes(name)) {
        at[name] = e.responseEnd;
      }
    }
    for (const e of performance.getEntriesByType("mark")) at[e.name] = e.startTime;
    return at;
  });
  // The page's clock starts at the navigation; the bench's before it, so the first frame and
  // the title are put on the page's clock by the gap between the two at the title.
  const offset = (Date.now() - started) - (await page.evaluate(() => performance.now()));
  const timeline = [
    ["script loaded", marks["mahjong.js"]], ["wasm loaded", marks["mahjong.wasm"]],
    ["title's data loaded", marks["mahjong.data"]], ["title's data unpacked", marks["mahjong-assets-first"]],
    ["runtime started (main)", marks["mahjong-main"]], ["GL and sound opened", marks["mahjong-opened"]],
    ["scene loaded, started up", marks["mahjong-booted"]],
    ["first frame drawn", marks["mahjong-drawn"] ?? firstFrame.at(-1) - offset],
    ["title shown", title.at(-1) - offset],
  ];
  // After the title: the rest of the assets, downloaded and unpacked.
  await page.waitForFunction(() => !window.mahjongTest.assets || window.mahjongTest.assets().in, null,
                             { timeout: 60000 });
  const rest = await page.evaluate(() => {
    const at = {};
    for (const e of performance.getEntriesByType("resource")) {
      if (e.name.endsWith("/mahjong-later.data")) at.loaded = e.responseEnd;
    }
    for (const e of performance.getEntriesByType("mark")) {
      if (e.name === "mahjong-assets-later") at.unpacked = e.startTime;
    }
    return at;
  });
  timeline.push(["later data loaded", rest.loaded], ["later data unpacked", rest.unpacked]);
  let previous = 0;
  for (const [step, time] of timeline) {
    if (time === undefined) continue;
    if (!steps.has(step)) steps.set(step, []);
    steps.get(step).push([time, time - previous]);
    previous = time;
  }
  await close();
}
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
console.log(`start to first frame: median ${median(firstFrame)} ms (${firstFrame.join(", ")})`);
console.log(`start to title: median ${median(title)} ms (${title.join(", ")})`);
console.log("where the time goes (median over the runs: at, and since the step before, ms):");
for (const [step, list] of steps) {
  const at = median(list.map((l) => l[0]));
  const took = median(list.map((l) => l[1]));
  console.log(`  ${step.padEnd(28)} at ${at.toFixed(0).padStart(5)}  +${took.toFixed(0).padStart(5)}` +
              `  (${list.map((l) => l[1].toFixed(0)).join(", ")})`);
}
