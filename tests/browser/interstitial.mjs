// The game's own advertisement card in the browser: a free match played through real taps
// (the drawn tile thrown, every call passed, every result confirmed) shows the interstitial
// card after the third deal's score panel; its close button shows after the countdown, and a
// tap on it takes the match on to the next deal. What the card shows is read from the page's
// own pixels: the white label lies on the red button, the tap goes where the label is drawn,
// and no picture covers the tip's sentence.
import { argument, check, openPhone, sceneOf } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const { page, url, errors, close } = await openPhone(pageDir);

const { object, list, shown, until, toPage, handTiles } = sceneOf(page, "mahjong-browser-card-failed.png");
async function tapAt(x, y) {
  const p = await toPage(x, y);
  await page.touchscreen.tap(p.x, p.y);
}
// The page as the player sees it, read back pixel by pixel in the page.
async function look() {
  const png = (await page.screenshot()).toString("base64");
  await page.evaluate(async (b64) => {
    const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = canvas.getContext("2d");
    g.drawImage(bitmap, 0, 0);
    window.cardShot = { ratio: devicePixelRatio, image: g.getImageData(0, 0, bitmap.width, bitmap.height) };
  }, png);
}
// The pixels of the last look of one colour (the card's red button, its white label, the dark
// ink of its texts) inside a box of canvas units: how many, and their bounds in page positions.
async function area(colour, left, top, right, bottom) {
  const a = await toPage(left, top);
  const b = await toPage(right, bottom);
  return page.evaluate(({ colour, box }) => {
    const { ratio, image } = window.cardShot;
    const is = {
      red: (r, g, b) => Math.abs(r - 184) <= 30 && Math.abs(g - 46) <= 30 && Math.abs(b - 36) <= 30,
      white: (r, g, b) => r > 215 && g > 215 && b > 215,  // the cream panel's blue is 204
      ink: (r, g, b) => r < 110 && g < 110 && b < 110,
    }[colour];
    const out = { count: 0, x0: Infinity, y0: Infinity, x1: -Infinity, y1: -Infinity };
    const [x0, x1] = [Math.round(box.x0 * ratio), Math.round(box.x1 * ratio)];
    const [y0, y1] = [Math.round(box.y0 * ratio), Math.round(box.y1 * ratio)];
    for (let y = Math.max(0, y0); y < Math.min(image.height, y1); ++y) {
      for (let x = Math.max(0, x0); x < Math.min(image.width, x1); ++x) {
        const i = (y * image.width + x) * 4;
        if (!is(image.data[i], image.data[i + 1], image.data[i + 2])) continue;
        ++out.count;
        out.x0 = Math.min(out.x0, x / ratio);
        out.y0 = Math.min(out.y0, y / ratio);
        out.x1 = Math.max(out.x1, x / ratio);
        out.y1 = Math.max(out.y1, y / ratio);
      }
    }
    return out;
  }, { colour, box: { x0: a.x, y0: a.y, x1: b.x, y1: b.y } });
}
// The tip's line across the panel (30 units high about y 20): no red on it, and ink in every
// eighth of it, as a plate over part of it would leave a stretch blank.
async function checkTipUncovered(when) {
  check((await area("red", -448, 38, 448, 2)).count === 0, `no picture over the tip ${when}`);
  const text = await area("ink", -448, 38, 448, 2);
  check(text.count > 0 && text.x1 - text.x0 > 150, `the tip is drawn ${when}: ${JSON.stringify(text)}`);
  const left = await toPage(-448, 0);
  const unit = ((await toPage(448, 0)).x - left.x) / 896;  // page pixels a canvas unit
  for (let part = 0; part < 8; ++part) {
    const from = (text.x0 + ((text.x1 - text.x0) * part) / 8 - left.x) / unit - 448;
    const to = (text.x0 + ((text.x1 - text.x0) * (part + 1)) / 8 - left.x) / unit - 448;
    const ink = await area("ink", from, 38, to, 2);
    check(ink.count > 4, `ink along the whole tip ${when}, part ${part}: ${JSON.stringify(ink)}`);
  }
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
  await page.waitForTimeout(200);  // a frame drawn with the card
  await look();
  await checkTipUncovered("during the countdown");

  await until("the close button", () => shown("ad_card_close"));
  await page.waitForTimeout(200);  // a frame drawn with it
  await look();
  await page.screenshot({ path: `${process.env.TMPDIR || "/tmp"}/mahjong-browser-card.png` });
  await checkTipUncovered("with the close button");
  // One red plate below the countdown, the white label inside it and centred on it.
  const button = await area("red", -640, 360, 640, -360);
  const label = await area("white", -640, 360, 640, -360);
  const plate = await toPage(0, -170);
  check(button.count > 0 && Math.abs((button.x0 + button.x1) / 2 - plate.x) < 3 &&
        Math.abs((button.y0 + button.y1) / 2 - plate.y) < 3,
        `the red button below the countdown: ${JSON.stringify(button)}`);
  check(label.count > 10 && label.x0 > button.x0 && label.x1 < button.x1 && label.y0 > button.y0 &&
        label.y1 < button.y1, `the label on its button: ${JSON.stringify(label)} in ${JSON.stringify(button)}`);
  check(Math.abs((label.x0 + label.x1) / 2 - plate.x) < 3 && Math.abs((label.y0 + label.y1) / 2 - plate.y) < 3,
        `the label centred on its button: ${JSON.stringify(label)}`);
  // A tap on the word, where the player sees it.
  await page.touchscreen.tap((label.x0 + label.x1) / 2, (label.y0 + label.y1) / 2);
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
