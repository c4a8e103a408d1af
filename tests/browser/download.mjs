// What the page downloads, counted at its server: a first visit sends each of the game's files
// once (the service worker takes what the page fetched from the browser's HTTP cache); a later
// start with the same build sends none of them; after a new build is deployed, only the files
// that changed are sent, and the older cache is dropped.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { argument, check, openPhone, sceneOf, waitOfflineReady } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const packState = argument("--pack-state");

// The page is served from a copy, so that a new build can be deployed into it.
const served = fs.mkdtempSync(path.join(os.tmpdir(), "mahjong-page-"));
fs.cpSync(pageDir, served, { recursive: true, preserveTimestamps: true });
const state = path.join(served, "..", `${path.basename(served)}-pack.json`);
if (packState) fs.copyFileSync(packState, state);

// The game's files: every file of the page folder but the worker and the compressed copies.
const gameFiles = fs.readdirSync(served, { recursive: true })
  .map((n) => "/" + n.split(path.sep).join("/"))
  .filter((n) => fs.statSync(path.join(served, n)).isFile() && n !== "/sw.js" && !/\.(br|gz)$/.test(n));

let sent = [];
const { page: first, url, errors, close, context } = await openPhone(served, { onSent: (e) => sent.push(e) });
// The bodies sent since the last call, by path (a 304 sends none), and their bytes in all.
function take() {
  const bodies = new Map();
  let bytes = 0;
  for (const e of sent.filter((e) => e.status === 200)) {
    const file = e.path.endsWith("/") ? e.path + "index.html" : e.path;
    bodies.set(file, (bodies.get(file) || 0) + 1);
    bytes += e.bytes;
  }
  sent = [];
  return { bodies, bytes };
}
async function start(page) {
  await page.goto(url);
  await sceneOf(page, "mahjong-browser-download-failed.png").until("the title", async () =>
    page.evaluate(() => { const o = window.mahjongTest.object("title_button1"); return !!(o && o.active); }));
}
const cacheNames = (page) => page.evaluate(() => caches.keys());

try {
  await start(first);
  await waitOfflineReady(first);
  const visit = take();
  const twice = [...visit.bodies].filter(([, n]) => n > 1).map(([f]) => f);
  const never = gameFiles.filter((f) => !visit.bodies.has(f));
  check(twice.length === 0, `the first visit sends each file once, but twice: ${twice.join(" ")}`);
  check(never.length === 0, `the first visit caches every file, but never sent: ${never.join(" ")}`);
  console.log(`first visit: ${visit.bytes} bytes, ${gameFiles.length} files`);

  // A later start, the same build: nothing of the game's is sent.
  const again = await context.newPage();
  await first.close();
  await start(again);
  await again.waitForTimeout(1500);
  const later = take();
  const resent = gameFiles.filter((f) => later.bodies.has(f));
  check(resent.length === 0, `a later start sends none of the game's files, but sent: ${resent.join(" ")}`);
  console.log(`later start: ${later.bytes} bytes`);

  // A new build: one page changed. The next start installs it with that one file downloaded.
  const [oldCache] = await cacheNames(again);
  fs.appendFileSync(path.join(served, "pages", "rules.html"), "\n<!-- a new build -->\n");
  execFileSync(process.execPath, ["src/platform/web/pack_page.mjs", served, "src/platform/web/page/sw.js", state]);
  const updated = await context.newPage();
  await again.close();
  await start(updated);
  // The page asks for the new worker at once, but the browser (headless, driven by the test)
  // may hold that check back for about a minute.
  try {
    await sceneOf(updated, "mahjong-browser-update-failed.png").until("the new build's cache alone", async () => {
      const names = await cacheNames(updated);
      return names.length === 1 && names[0] !== oldCache;
    }, 150000);
  } catch (e) {
    const worker = await updated.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return { active: r?.active?.state, installing: r?.installing?.state, waiting: r?.waiting?.state,
               caches: await caches.keys() };
    });
    throw new Error(`${e.message}; worker ${JSON.stringify(worker)}; sent ${JSON.stringify(sent)}`);
  }
  const update = take();
  const changed = [...update.bodies.keys()].filter((f) => gameFiles.includes(f));
  check(changed.length === 1 && changed[0] === "/pages/rules.html",
        `the new build downloads only the changed page, but sent: ${changed.join(" ")}`);
  check(errors.length === 0, `no page errors: ${errors.join("; ")}`);
  console.log(`new build: ${update.bytes} bytes; ok`);
} finally {
  await close();
  fs.rmSync(served, { recursive: true, force: true });
  fs.rmSync(state, { force: true });
}
