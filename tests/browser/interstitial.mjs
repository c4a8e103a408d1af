// The game's own advertisement card in the browser: a free match played through real taps
// (the drawn tile thrown, every call passed, every result confirmed) shows the interstitial
// card after the third deal's score panel; its close button shows after the countdown, and a
// tap on it takes the match on to the next deal.
import { argument, check, openPhone, sceneOf } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const { page, url, errors, close } = await openPhone(pageDir);

const { object, list, shown, until, toPage, handTiles } = sceneOf(page, "mahjong-browser-card-failed.png");
async function tapAt(x, y) {
  const p = await toPage(x, y);
  await page.touchscreen.tap(p.x, p.y);
}
async function tap(name) {
  await until(`${name} to show`, () => shown(name));
  const o = await object(name);
  await tapAt(o.image.cx, o.image.cy);
  await page.waitForTimeout(100);
}

try {
  // Fastest play, one tap discards; every other setting at its default (east and south).
  await page.addInitScript(() => {
    localStorage.setItem("mahjong.rule9", "0");
    localStorage.setItem("mahjong.rule10", "2");
  });
  await page.goto(url);
  await until("the title", () => shown("title_button1"));
  await tap("title_button1");
  await tap("title_button9");
  await tap("member (0)");
  await tap("member (1)");

  // Play until the card shows. One look at the page a step: what to tap next.
  const next = () => page.evaluate(() => {
    const t = window.mahjongTest;
    const on = (n) => { const o = t.object(n); return o && o.active && o.image && o.image.enabled ? o : null; };
    if (on("ad_card")) return { card: true };
    if (on("juni_result")) return { over: true };
    for (const n of ["cancel_back", "button_ok", "button_kakunin_dialog"]) {
      const o = on(n);
      if (o) return { x: o.image.cx, y: o.image.cy };
    }
    const hand = t.list("tehaikun").filter((o) => o.image && o.image.enabled && o.image.y < -250);
    if (hand.length !== 14) return {};
    const drawn = hand.sort((a, b) => a.image.x - b.image.x)[13];
    return { x: drawn.image.cx, y: drawn.image.cy };
  });
  const end = Date.now() + 330000;
  let card = false;
  while (Date.now() < end) {
    const step = await next();
    if ((card = !!step.card)) break;
    check(!step.over, "the match ended before the card showed");
    if (step.x !== undefined) await tapAt(step.x, step.y);
    await page.waitForTimeout(80);
  }
  check(card, "the advertisement card showed at its moment");
  const tip = await object("ad_card_tip");
  check(tip && tip.text && tip.text.length > 0, "the card shows a tip");
  check(!(await shown("ad_card_close")), "no close button before the countdown ends");
  await page.screenshot({ path: `${process.env.TMPDIR || "/tmp"}/mahjong-browser-card.png` });

  await until("the close button", () => shown("ad_card_close"));
  await tap("ad_card_close");
  await until("the card to close", async () => !(await shown("ad_card")));
  // The next deal: the human's hand is dealt again.
  await until("the next deal", async () => {
    if (await shown("cancel_back")) await tap("cancel_back");
    return (await handTiles()).length >= 13;
  }, 60000);
  check(errors.length === 0, `no page errors: ${errors.join("; ")}`);
  console.log("ok");
} finally {
  await close();
}
