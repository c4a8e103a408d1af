// What the browser build costs to download, counted at the page's server: the bytes of a first
// visit (the page and the service worker's cache of every file) and of a later start with the
// same build; and the time from opening the page to the title on a first visit over a 10 Mbit/s
// link (Chromium's network emulation, 20 ms latency).
// Usage: node bench/download.mjs [--page build/web/page] [--runs 3]
import { argument, openPhone, waitOfflineReady } from "../tests/browser/harness.mjs";

const pageDir = argument("--page", "build/web/page");
const runs = Number(argument("--runs", "3"));
const megabit = 1e6 / 8;

const titleShows = (page) => page.waitForFunction(() => {
  const o = window.mahjongTest && window.mahjongTest.object("title_button1");
  return o && o.active && o.image && o.image.enabled;
}, null, { timeout: 120000, polling: 50 });

const first = [];
const later = [];
const slowTitle = [];
for (let i = 0; i < runs; ++i) {
  let bytes = 0;
  const { page, url, close, context } = await openPhone(pageDir, { onSent: (e) => { bytes += e.bytes; } });
  await page.goto(url);
  await titleShows(page);
  await waitOfflineReady(page);
  first.push(bytes);
  bytes = 0;
  const again = await context.newPage();
  await page.close();
  await again.goto(url);
  await titleShows(again);
  // Once the page's own check for a new build has been answered.
  await again.waitForFunction(() => window.mahjongTest.offlineCache() === "checked", null,
                              { timeout: 120000, polling: 50 });
  later.push(bytes);
  await close();
}
for (let i = 0; i < runs; ++i) {
  const { page, url, close, context } = await openPhone(pageDir);
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", {
    offline: false, latency: 20, downloadThroughput: 10 * megabit, uploadThroughput: 10 * megabit,
  });
  const started = Date.now();
  await page.goto(url);
  await titleShows(page);
  slowTitle.push(Date.now() - started);
  await close();
}
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const mb = (n) => (n / 1e6).toFixed(2);
console.log(`first visit: median ${mb(median(first))} MB (${first.map(mb).join(", ")}; target 5.6 MB or less)`);
console.log(`later start, same build: median ${median(later)} bytes (${later.join(", ")}; target 50 kB or less)`);
console.log(`first visit to the title at 10 Mbit/s: median ${median(slowTitle)} ms ` +
            `(${slowTitle.join(", ")}; target 5 s or less)`);
