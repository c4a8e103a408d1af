// The game's own script time per drawn frame in a match, in headless chromium: each animation
// frame's callback (the frame driver, the scene walk, the uploads and the WebGL calls) is timed
// on the page, at CPU x1 and throttled through the DevTools protocol.
// With --profile, the DevTools sampling profiler runs through a stretch of play at CPU x1 and
// the functions taking the most time (self time) are listed; a build linked with
// --profiling-funcs names the game's own functions.
// Usage: node bench/browser_frame.mjs [--page build/web/page] [--seconds 4] [--rates 1,4]
//                                     [--profile]
import fs from "node:fs";
import { argument, openPhone, sceneOf } from "../tests/browser/harness.mjs";

const pageDir = argument("--page", "build/web/page");
const seconds = Number(argument("--seconds", "4"));
const rates = argument("--rates", "1,4").split(",").map(Number);
const profile = process.argv.includes("--profile");

const { page, url, errors, close } = await openPhone(pageDir);
const { toPage, toFreeMatchTurn } = sceneOf(page, "mahjong-frame-bench-failed.png");

// Every animation frame callback is timed; a frame counts as drawn when it cleared the canvas
// (a frame that presents nothing new costs the driver alone and is reported apart).
await page.addInitScript(() => {
  const timings = (window.frameTimings = { drawn: [], idle: [], cleared: false });
  const clear = WebGLRenderingContext.prototype.clear;
  WebGLRenderingContext.prototype.clear = function (mask) {
    timings.cleared = true;
    return clear.call(this, mask);
  };
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => raf((time) => {
    timings.cleared = false;
    const start = performance.now();
    callback(time);
    (timings.cleared ? timings.drawn : timings.idle).push(performance.now() - start);
  });
});

const sorted = (list) => [...list].sort((a, b) => a - b);
const at = (list, q) => (list.length ? sorted(list)[Math.min(list.length - 1, Math.floor(list.length * q))] : NaN);
const ms = (v) => v.toFixed(2);

try {
  await page.goto(url);
  // A free match for four, the opponents at random; the full table: every wall tile, the
  // hands, and the human's turn to discard.
  await toFreeMatchTurn();
  const cdp = await page.context().newCDPSession(page);
  const game = () => page.evaluate(() => window.mahjongTest.game());
  const touch = async (o) => {
    const p = await toPage(o.cx, o.cy);
    await page.touchscreen.tap(p.x, p.y);
  };
  // In play: the human throws the tile he drew at once and passes on every call, so that the
  // opponents' turns, the draws and the discards run on the table the whole time.
  async function play(until) {
    while (Date.now() < until) {
      const view = await game();
      if (view.offer) {
        const pass = await page.evaluate(() => window.mahjongTest.find("cancel_back"));
        if (pass?.touch) await touch(pass);
      } else if (view.turn) {
        const tiles = view.hand.filter((t) => t && t.touch);
        if (tiles.length) {
          const drawn = tiles[tiles.length - 1];
          for (let i = 0; i <= view.tapStyle; ++i) await touch(drawn);
        }
      }
      await page.waitForTimeout(150);
    }
  }
  const report = (what, rate, { drawn, idle }) =>
    console.log(`${what}, CPU x${rate}: drawn frames ${drawn.length}: median ${ms(at(drawn, 0.5))} ms, ` +
                `p10 ${ms(at(drawn, 0.1))}, p90 ${ms(at(drawn, 0.9))}; ` +
                `frames presenting nothing new ${idle.length}` +
                (idle.length ? `: median ${ms(at(idle, 0.5))} ms` : ""));
  const reset = () => page.evaluate(() => { frameTimings.drawn = []; frameTimings.idle = []; });
  for (const rate of rates) {
    await cdp.send("Emulation.setCPUThrottlingRate", { rate });
    await page.waitForTimeout(500);
    await reset();
    await page.waitForTimeout(seconds * 1000);
    report("waiting for the discard", rate, await page.evaluate(() => frameTimings));
  }
  for (const rate of rates) {
    await cdp.send("Emulation.setCPUThrottlingRate", { rate });
    await reset();
    await play(Date.now() + seconds * 1000);
    report("in play", rate, await page.evaluate(() => frameTimings));
  }
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  if (profile) {
    await cdp.send("Profiler.enable");
    await cdp.send("Profiler.setSamplingInterval", { interval: 100 });
    await reset();
    await cdp.send("Profiler.start");
    await play(Date.now() + seconds * 1000);
    const { profile: result } = await cdp.send("Profiler.stop");
    report("in play, profiled", 1, await page.evaluate(() => frameTimings));
    const saved = `${process.env.TMPDIR || "/tmp"}/mahjong-frame.cpuprofile`;
    fs.writeFileSync(saved, JSON.stringify(result));
    console.log(`profile saved as ${saved} (opens in the DevTools' performance panel)`);
    const self = new Map();
    const total = result.endTime - result.startTime;
    const interval = total / Math.max(1, result.samples.length);
    for (const node of result.nodes) {
      const name = node.callFrame.functionName || `(${node.callFrame.url.split("/").pop() || "anonymous"})`;
      self.set(name, (self.get(name) || 0) + node.hitCount * interval);
    }
    // Time with callees: each function counted once per sample however deep it recurses.
    const byId = new Map(result.nodes.map((n) => [n.id, n]));
    const parentOf = new Map();
    for (const n of result.nodes) for (const c of n.children || []) parentOf.set(c, n.id);
    const inclusive = new Map();
    for (const n of result.nodes) {
      if (!n.hitCount) continue;
      const seen = new Set();
      for (let id = n.id; id !== undefined; id = parentOf.get(id)) {
        const f = byId.get(id).callFrame.functionName;
        if (!f || seen.has(f)) continue;
        seen.add(f);
        inclusive.set(f, (inclusive.get(f) || 0) + n.hitCount * interval);
      }
    }
    const list = (title, map) => {
      console.log(title);
      for (const [name, us] of [...map].sort((a, b) => b[1] - a[1]).slice(0, 30)) {
        console.log(`  ${(us / 1000).toFixed(1).padStart(8)} ms  ${name.slice(0, 110)}`);
      }
    };
    console.log(`profile of ${(total / 1000).toFixed(0)} ms of play at CPU x1:`);
    list("self time:", self);
    list("with callees:", inclusive);
  }
  if (errors.length) throw new Error(`page errors: ${errors.join("; ")}`);
} finally {
  await close();
}
