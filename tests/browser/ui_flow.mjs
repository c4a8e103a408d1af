// The screens' scripts (tests/screens/scripts) replayed on the browser build, on a phone's
// touch screen held sideways, as the headless UI test plays them: four players, a free match
// with chosen and random opponents, discards in both tap styles, the pause menu's environment
// page, back, quit; three players, a whole match to its end; the records, erased; the title.
// Each action is a real tap at the object's place; after each, the page must show what the
// headless run showed (screen, pause flag, buttons).
import path from "node:path";
import { argument, check, headlessViews, openPhone, scriptActions, scriptPlayer } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const mahjong = argument("--headless-game", "build/default/app/mahjong");
const scripts = argument("--scripts", "tests/screens/scripts");
const rate = Number(argument("--clock-rate", "8"));
// One pixel a point: the software-drawn canvas draws four times faster than at the usual two.
const { page, url, errors, close } = await openPhone(pageDir, { pixelRatio: 1 });

const script = (name) => {
  const file = path.join(scripts, name);
  return { actions: scriptActions(file), views: headlessViews(mahjong, file) };
};
const stored = (keys) => page.evaluate((ks) => ks.map((k) => Number(localStorage.getItem(`mahjong.${k}`) || 0)), keys);
// The saved three-player statistics ("option" 20 to 39), summed.
const threePlayerStatistics = async () =>
  (await stored(Array.from({ length: 20 }, (_, i) => `option${20 + i}`))).reduce((a, b) => a + b, 0);

const started = Date.now();
const lap = (what) => console.log(`${what}: ${((Date.now() - started) / 1000).toFixed(1)} s`);
const player = scriptPlayer(page, { failedShot: "mahjong-ui-flow-failed.png" });
try {
  await page.goto(url);
  await player.until("the title", async () => (await player.find("title_button[1]"))?.touch);
  await player.clockRate(rate);

  const four = script("four_player_pause_settings.script");
  await player.play(four.actions, four.views);
  const title = four.views.at(-1).screen;
  // The environment page's choices, saved as the headless UI test finds them.
  const [music, tapStyle, speed, tileColour] = await stored(["rule7", "rule9", "rule10", "rule26"]);
  check(music === 2 && tapStyle === 1 && speed === 2 && tileColour === 1,
        `the environment page saved its choices: music ${music}, tap style ${tapStyle}, speed ${speed}, ` +
        `tile colour ${tileColour}`);
  lap("four players, pause, settings, quit");

  const three = script("three_player_match_to_end.script");
  await player.play(three.actions, three.views);
  check((await player.game()).images.length > 0, "the match is on the table");
  // The match to its end, as the headless test plays it: the drawn tile thrown (two taps in
  // the two-tap style), every call passed, every result and notice confirmed.
  const answers = ["button_kakunin_dialog", "button_ok", "button_kakunin", "button_review_no", "button_minai"];
  let discards = 0, answered = 0;
  for (const end = Date.now() + 600000; ;) {
    check(Date.now() < end, `the match came back to the title within ten minutes (${discards} discards)`);
    const view = await player.game();
    // Back on the title, and no notice left to answer there: the review request after a good
    // placing (the page's deals are its own) opens beside the title's buttons.
    if (view.screen === title && (await player.find("title_button[1]"))?.touch &&
        !view.images.some((i) => i.name === "osirase_back")) break;
    let touched = null;
    if (view.turn) {
      const slots = view.hand.map((t, i) => (t?.touch ? i + 1 : 0)).filter((s) => s > 0);
      const slot = slots.includes(view.drawn) ? view.drawn : slots.at(-1);
      if (slot) {
        await player.act({ number: "(match)", text: `tap ${slot}` });
        ++discards;
        touched = "tap";
      }
    } else {
      for (const name of view.offer ? ["cancel_back"] : answers) {
        const o = view.images.find((i) => i.name === name && i.touch);
        if (o) {
          await player.touchAt(o.cx, o.cy);
          if (name !== "cancel_back") ++answered;
          touched = name;
          break;
        }
      }
    }
    // Until the touch has been taken (the view moves on), so one answer is never given twice.
    if (touched === "tap") await player.waitFor((v) => !v.turn, 2);
    else if (touched) await player.waitFor((v) => !v.images.some((i) => i.name === touched && i.touch), 2);
    else await page.waitForTimeout(40);
  }
  // An east-and-south match: many discards, a result confirmed at each hand's end.
  check(discards > 20 && answered > 4, `a whole match was played (${discards} discards, ${answered} answers)`);
  check((await threePlayerStatistics()) > 0, "the three-player match was recorded");
  const [scorePanelNotice, threePlayerNotice] = await stored(["rule11", "rule12"]);
  check(scorePanelNotice === 0 && threePlayerNotice === 0, "the one-time notices are saved as seen");
  lap(`three players, a match to its end (${discards} discards, ${answered} answers)`);

  const records = script("records_erase.script");
  await player.play(records.actions, records.views);
  check((await threePlayerStatistics()) === 0, "the three-player records were erased");
  lap("records, erase, title");
  check(errors.length === 0, `no page errors: ${errors.join("; ")}`);
  console.log("ok");
} finally {
  await close();
}
