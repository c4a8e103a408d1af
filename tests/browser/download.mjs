// What the page downloads, counted at its server: a first visit sends each of the game's files
// once (the service worker takes what the page fetched from the browser's HTTP cache); a later
// start with the same build sends none of them; after a new build is deployed, only the files
// that changed are sent, and the older cache is dropped once the page has loaded and lets the new
// build take over.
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
// Opens the game to its title; resolves to the page's `until` (see sceneOf).
async function start(page) {
  if (page !== first) page.on("pageerror", (e) => errors.push(String(e)));
  await page.goto(url);
  const { until } = sceneOf(page, "mahjong-browser-download-failed.png");
  await until("the title", async () =>
    page.evaluate(() => { const o = window.mahjongTest.object("title_button1"); return !!(o && o.active); }));
  return until;
}
const cacheNames = (page) => page.evaluate(() => caches.keys());
// Waits until the page's own check for a new build has been answered.
const checked = (page, until) => until("the page's check for a new build", async () => {
  const now = await page.evaluate(() => window.mahjongTest.offlineCache());
  check(now !== "failed" && now !== "off", `the page's offline cache: ${now}`);
  return now === "checked";
});
// Deploys a new build in which `file` (under pages/) changed.
function deploy(file) {
  fs.appendFileSync(path.join(served, "pages", file), "\n<!-- a new build -->\n");
  execFileSync(process.execPath, ["src/platform/web/pack_page.mjs", served, "src/platform/web/page/sw.js", state]);
}
// Waits until the page is controlled by a worker that has activated with its cache alone, not
// `oldCache`; reports the worker's state if it never does.
async function untilTakenOver(page, until, oldCache) {
  try {
    await until("the new build's cache alone", async () => {
      const names = await cacheNames(page);
      const active = await page.evaluate(() => navigator.serviceWorker.controller?.state);
      return active === "activated" && names.length === 1 && names[0] !== oldCache;
    }, 150000);
  } catch (e) {
    const worker = await page.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return { active: r?.active?.state, installing: r?.installing?.state, waiting: r?.waiting?.state,
               caches: await caches.keys() };
    });
    throw new Error(`${e.message}; worker ${JSON.stringify(worker)}; sent ${JSON.stringify(sent)}`);
  }
}
const changedFiles = () => [...take().bodies.keys()].filter((f) => gameFiles.includes(f));

try {
  let until = await start(first);
  await waitOfflineReady(first);
  await checked(first, until);
  const visit = take();
  const twice = [...visit.bodies].filter(([, n]) => n > 1).map(([f]) => f);
  const never = gameFiles.filter((f) => !visit.bodies.has(f));
  check(twice.length === 0, `the first visit sends each file once, but twice: ${twice.join(" ")}`);
  check(never.length === 0, `the first visit caches every file, but never sent: ${never.join(" ")}`);
  console.log(`first visit: ${visit.bytes} bytes, ${gameFiles.length} files`);

  // A later start, the same build: once the page has checked for a new build, nothing of the
  // game's has been sent. (Each page closes once the next has loaded: a page that closes while a
  // new build waits lets that build take over as the next page starts to load, and chromium then
  // at times never answers that page's load.)
  const again = await context.newPage();
  until = await start(again);
  await first.close();
  await checked(again, until);
  const later = take();
  const resent = gameFiles.filter((f) => later.bodies.has(f));
  check(resent.length === 0, `a later start sends none of the game's files, but sent: ${resent.join(" ")}`);
  console.log(`later start: ${later.bytes} bytes`);

  // A new build: the next start installs it with the one changed file downloaded, and it takes
  // over once the game has loaded, dropping the older cache.
  const [oldCache] = await cacheNames(again);
  deploy("rules.html");
  const updated = await context.newPage();
  until = await start(updated);
  await untilTakenOver(updated, until, oldCache);
  await again.close();
  const changed = changedFiles();
  check(changed.length === 1 && changed[0] === "/pages/rules.html",
        `the new build downloads only the changed page, but sent: ${changed.join(" ")}`);
  check(errors.length === 0, `no page errors: ${errors.join("; ")}`);
  console.log("new build: ok");
} finally {
  await close();
  fs.rmSync(served, { recursive: true, force: true });
  fs.rmSync(state, { force: true });
}
