// A phone puts the page in the background mid-match (another app in front, the screen off) and
// brings it back. While it is hidden the game's sound is held and nothing more is queued, and the
// game's frames stop; shown again, the music plays on and the player's tap discards as before.
// Headless chromium keeps every page visible, so the page is told it is hidden as a phone's
// browser tells it: `document.hidden`, `visibilityState` and a `visibilitychange` event. Its
// timers go on firing meanwhile, as a hidden page's do (and a page that sounds is not slowed).
import { argument, check, openPhone, sceneOf } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const { page, url, errors, close } = await openPhone(pageDir);
const { until, discardByTap, toFreeMatchTurn } = sceneOf(page, "mahjong-browser-hidden-failed.png");

try {
  await page.addInitScript(() => {
    // Every stretch of sound the page queues, and whether any of it is heard (not silence).
    window.soundQueued = { chunks: 0, heard: 0 };
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      ++window.soundQueued.chunks;
      const samples = this.buffer ? this.buffer.getChannelData(0) : [];
      if (samples.some((v) => Math.abs(v) > 1e-4)) ++window.soundQueued.heard;
      return start.apply(this, args);
    };
    let hidden = false;
    Object.defineProperty(document, "hidden", { get: () => hidden });
    Object.defineProperty(document, "visibilityState", { get: () => (hidden ? "hidden" : "visible") });
    window.setPageHidden = (h) => {
      hidden = h;
      document.dispatchEvent(new Event("visibilitychange"));
    };
  });
  // Fastest play, one tap discards; the music at its default (on).
  await page.addInitScript(() => {
    localStorage.setItem("mahjong.rule9", "0");
    localStorage.setItem("mahjong.rule10", "2");
  });
  await page.goto(url);
  await toFreeMatchTurn();
  const state = () => page.evaluate(() => ({
    ...window.soundQueued, frames: window.mahjongTest.frames(), sound: Module.audioOut?.context.state,
  }));
  // The player thinks: the table stands still, the music plays.
  await page.waitForTimeout(2000);
  const before = await state();
  await page.waitForTimeout(1000);
  const thinking = await state();
  check(thinking.sound === "running" && thinking.heard > before.heard,
        `the music plays at the player's turn: ${JSON.stringify([before, thinking])}`);

  await page.evaluate(() => window.setPageHidden(true));
  await page.waitForTimeout(300);
  const hidden = await state();
  await page.waitForTimeout(3000);
  const away = await state();
  check(away.sound === "suspended", `the sound is held while the page is hidden: ${JSON.stringify([hidden, away])}`);
  check(away.chunks === hidden.chunks, `no sound queued while hidden: ${JSON.stringify([hidden, away])}`);
  check(away.frames === hidden.frames, `no game frames while hidden: ${JSON.stringify([hidden, away])}`);

  await page.evaluate(() => window.setPageHidden(false));
  await until("the music again", async () => {
    const s = await state();
    return s.sound === "running" && s.heard > away.heard && s.frames > away.frames;
  }, 10000);
  // The player's turn is still his: a tap on the drawn tile throws it.
  await discardByTap(13);
  check(errors.length === 0, `no page errors: ${errors.join("; ")}`);
  console.log(`ok: ${away.chunks - hidden.chunks} chunks queued in 3 s hidden, ` +
              `${thinking.chunks - before.chunks} in 1 s shown`);
} finally {
  await close();
}
