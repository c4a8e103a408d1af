// The game's sound on a phone: a phone's browser lets a page start its sound only in answer to
// the player, and counts the end of a touch, a click or a key for it, not the start of a touch.
// Headless chromium lets every page sound, so the page here gets that rule: an audio context made
// or resumed outside such an event stays silent. The player's first tap on the title must start
// the sound all the same, and the title's button sound must be heard.
import { argument, check, openPhone, sceneOf } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const { page, url, errors, close } = await openPhone(pageDir);
const { until, tap } = sceneOf(page, "mahjong-browser-sound-failed.png");

try {
  await page.addInitScript(() => {
    let answering = false;
    for (const event of ["pointerup", "touchend", "mouseup", "click", "keydown"]) {
      window.addEventListener(event, () => {
        answering = true;
        setTimeout(() => { answering = false; }, 0);
      }, true);
    }
    const Real = window.AudioContext;
    window.soundHeard = 0;
    window.AudioContext = class extends Real {
      constructor(options) {
        super(options);
        if (!answering) super.suspend();
      }
      resume() {
        return answering ? super.resume() : new Promise(() => {});
      }
    };
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      const samples = this.buffer ? this.buffer.getChannelData(0) : [];
      if (this.context.state === "running" && samples.some((v) => Math.abs(v) > 1e-4)) ++window.soundHeard;
      return start.apply(this, args);
    };
  });
  await page.goto(url);
  await until("the title", async () => (await page.evaluate(() => window.mahjongTest?.object("title_button1")))?.image?.enabled);
  // The first tap: the four-player button, which answers with its sound.
  await tap("title_button1");
  await until("the sound to play", () => page.evaluate(() => Module.audioOut?.context.state === "running"), 5000);
  await until("the button's sound", () => page.evaluate(() => window.soundHeard > 0), 5000);
  check(errors.length === 0, `no page errors: ${errors.join("; ")}`);
  console.log("ok");
} finally {
  await close();
}
