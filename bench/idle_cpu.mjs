// CPU spent while nothing on screen changes: the idle title and the human's turn waiting for a
// discard, on the desktop (offscreen window, the game's own frame loop) and in headless
// chromium (its renderer and GPU processes). Each figure is the CPU time taken over a fixed
// wall interval, as a share of one core, repeated for the spread; the machine's load average
// is printed beside it, since other work on the machine slows what is measured.
// Usage: node bench/idle_cpu.mjs [--game build/default/app/mahjong] [--page build/web/page]
//                                [--seconds 10] [--runs 3] [--only desktop|browser]
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { spawn } from "node:child_process";
import { argument, openPhone, scriptPlayer } from "../tests/browser/harness.mjs";

const game = argument("--game", "build/default/app/mahjong");
const pageDir = argument("--page", "build/web/page");
const seconds = Number(argument("--seconds", "10"));
const runs = Number(argument("--runs", "3"));
const only = argument("--only", "");
const ticks = 100;  // clock ticks per second of /proc's CPU times (USER_HZ on Linux)

// From the title to the first turn of a four-player match, the human to discard.
const toTurn = ["click title_button[1]", "click title_button[9]", "click model[2]",
                "click model[3]", "click member_cg[0]", "click member_cg[1]", "until-turn"];

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const load = () => fs.readFileSync("/proc/loadavg", "utf8").split(" ")[0];

// User and system CPU seconds of one process, or 0 once it is gone.
function cpuSeconds(pid) {
  try {
    const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    return (Number(fields[11]) + Number(fields[12])) / ticks;
  } catch {
    return 0;
  }
}

// CPU share of each process over `seconds` of wall time, from `pids()` (a map name -> pid list).
async function share(pids) {
  const before = new Map();
  for (const [name, list] of pids()) before.set(name, list.map((pid) => [pid, cpuSeconds(pid)]));
  const start = process.hrtime.bigint();
  await sleep(seconds * 1000);
  const wall = Number(process.hrtime.bigint() - start) / 1e9;
  const out = {};
  for (const [name, list] of before) {
    out[name] = list.reduce((sum, [pid, cpu]) => sum + cpuSeconds(pid) - cpu, 0) / wall;
  }
  return out;
}

const percent = (x) => `${(100 * x).toFixed(1)} %`;
function report(label, samples, target) {
  const sorted = [...samples].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  console.log(`${label.padEnd(44)} median ${percent(median).padStart(7)}  ` +
              `(${sorted.map(percent).join(", ")}; target under ${target} %)`);
}

async function desktop(state) {
  const samples = [];
  const loads = [];
  for (let i = 0; i < runs; ++i) {
    const data = fs.mkdtempSync(path.join(os.tmpdir(), "mahjong-idle-"));
    const args = ["--data", data, "--seed", "1"];
    if (state === "turn") {
      fs.writeFileSync(path.join(data, "turn.script"), toTurn.join("\n") + "\n");
      args.push("--script", path.join(data, "turn.script"));
    }
    const child = spawn(game, args, {
      env: { ...process.env, SDL_VIDEODRIVER: "offscreen", SDL_AUDIODRIVER: "dummy" },
      stdio: ["ignore", "pipe", "pipe"],
    });
    let log = "";
    child.stdout.on("data", (d) => { log += d; });
    child.stderr.on("data", (d) => { log += d; });
    // The start-up (and the script) run before the frame loop; a few seconds let the title's
    // fade-in end.
    await sleep(5000);
    if (child.exitCode !== null) throw new Error(`the game ended early:\n${log}`);
    loads.push(load());
    samples.push((await share(() => new Map([["game", [child.pid]]]))).game);
    child.kill();
    await new Promise((done) => child.on("exit", done));
    fs.rmSync(data, { recursive: true, force: true });
  }
  report(`desktop, ${state === "turn" ? "waiting for the discard" : "idle title"}`, samples, 5);
  console.log(`${"".padEnd(44)} load average ${loads.join(", ")}`);
}

// The processes of the chromium started with `profile`: the browser and its descendants, by
// their --type (renderer, gpu-process, utility, zygote; the browser has none).
function chromiumProcesses(profile) {
  const parents = new Map();
  const kinds = new Map();
  let browser = null;
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      // Processes forked from the zygote show their arguments as one string, spaces between.
      const cmdline = fs.readFileSync(`/proc/${entry}/cmdline`, "utf8").replaceAll("\0", " ");
      const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
      parents.set(entry, stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      const type = /--type=([\w-]+)/.exec(cmdline);
      kinds.set(entry, type ? type[1] : "browser");
      if (!type && cmdline.includes(`--user-data-dir=${profile} `)) browser = entry;
    } catch {
      // gone meanwhile
    }
  }
  const out = new Map([["renderer", []], ["gpu-process", []], ["other", []]]);
  if (browser === null) throw new Error("chromium's browser process not found");
  for (const pid of kinds.keys()) {
    let p = pid;
    while (p && p !== browser && p !== "0" && p !== "1") p = parents.get(p);
    if (p !== browser) continue;
    const kind = kinds.get(pid);
    out.get(out.has(kind) ? kind : "other").push(pid);
  }
  return out;
}

async function browser(state) {
  const renderer = [];
  const gpu = [];
  const loads = [];
  for (let i = 0; i < runs; ++i) {
    const { page, url, close, profile } = await openPhone(pageDir);
    await page.goto(url);
    const player = scriptPlayer(page, { failedShot: "mahjong-idle-cpu.png" });
    await player.until("the title", () => player.shown("title_button1"), 120000);
    if (state === "turn") {
      await player.play(toTurn.map((text, n) => ({ number: n + 1, text })));
    }
    await sleep(3000);
    loads.push(load());
    const pids = chromiumProcesses(profile);
    const s = await share(() => pids);
    renderer.push(s.renderer);
    gpu.push(s["gpu-process"]);
    await close();
  }
  const what = state === "turn" ? "waiting for the discard" : "idle title";
  report(`chromium renderer, ${what}`, renderer, 10);
  report(`chromium GPU process, ${what}`, gpu, 10);
  report(`chromium renderer and GPU, ${what}`, renderer.map((r, i) => r + gpu[i]), 10);
  console.log(`${"".padEnd(44)} load average ${loads.join(", ")}`);
}

console.log(`CPU over ${seconds} s of wall time, ${runs} runs each, ${os.cpus().length} cores`);
for (const state of ["title", "turn"]) {
  if (only !== "browser") await desktop(state);
  if (only !== "desktop") await browser(state);
}
