// Touch targets on a phone held sideways (844 x 390 CSS pixels, pixel ratio 3): on the title,
// the opponent screen, the table at the human's turn and the pause menu, every button the game
// offers takes touches over at least 44 x 44 CSS pixels, measured from outside the page through
// the letterbox, and no two of those areas overlap. The areas behind the buttons that catch a
// touch anywhere (the pass area, the hand's surroundings) are no buttons.
import { argument, check, openPhone, scriptPlayer } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const { page, url, errors, close } = await openPhone(pageDir, { pixelRatio: 3 });
const player = scriptPlayer(page, { failedShot: "mahjong-browser-touch-failed.png" });
const catchAreas = /^(cancel_back|longplace|tehai_area\d)$/;

// The buttons of the screen now, in CSS pixels.
async function measure(screen) {
  const view = await player.game();
  const corner = await player.toPage(-640, 360);
  const far = await player.toPage(640, -360);
  const scale = (far.x - corner.x) / 1280;
  const buttons = view.images.filter((i) => i.touch && i.acts && !catchAreas.test(i.name))
    .map((i) => ({ name: i.name, x: i.cx * scale, y: i.cy * scale, w: i.cw * scale, h: i.ch * scale,
                   picture: { x: i.picture[0], y: i.picture[1], w: i.picture[2], h: i.picture[3] } }));
  check(buttons.length > 0, `${screen}: buttons to measure`);
  for (const b of buttons) {
    check(b.w >= 44 - 1e-3 && b.h >= 44 - 1e-3,
          `${screen}: ${b.name} takes touches over ${b.w.toFixed(1)} x ${b.h.toFixed(1)} CSS px`);
  }
  // Where the layout sets two pictures over each other (a portrait in its frame, the pause
  // menu over the hand row) the drawing order decides; elsewhere the areas keep apart (a shared
  // edge is no overlap).
  const overlap = (a, b) => Math.min((a.w + b.w) / 2 - Math.abs(a.x - b.x), (a.h + b.h) / 2 - Math.abs(a.y - b.y));
  for (let i = 0; i < buttons.length; ++i) {
    for (let j = i + 1; j < buttons.length; ++j) {
      const [a, b] = [buttons[i], buttons[j]];
      if (overlap(a.picture, b.picture) > 0) continue;
      const over = overlap(a, b);
      check(over < 0.01, `${screen}: the touch areas of ${a.name} and ${b.name} overlap by ${over.toFixed(1)} CSS px`);
    }
  }
  console.log(`${screen}: ${buttons.length} buttons, the smallest ` +
              `${Math.min(...buttons.map((b) => Math.min(b.w, b.h))).toFixed(1)} CSS px`);
}

try {
  await page.goto(url);
  await player.until("the title", async () => (await player.find("title_button[1]"))?.touch);
  check(await page.evaluate(() => devicePixelRatio === 3 && innerWidth === 844 && innerHeight === 390),
        "the phone's viewport");
  await measure("title");
  await player.click("title_button[1]", "title");
  await player.click("title_button[9]", "title");
  await player.until("the opponent screen", async () =>
    (await player.find("member_cg[1]"))?.touch || (await player.find("button_kakunin_dialog"))?.touch);
  if ((await player.find("button_kakunin_dialog"))?.touch) await player.click("button_kakunin_dialog", "notice");
  await measure("opponents");
  await player.click("member_cg[0]", "opponents");
  await player.click("member_cg[1]", "opponents");
  await player.act({ number: 0, text: "until-turn" });
  await measure("the human's turn");
  await player.click("right_button[1]", "table");
  await player.until("the pause menu", async () => (await player.find("button_config[0]"))?.touch);
  await measure("pause menu");
  check(errors.length === 0, `no page errors: ${errors.join("; ")}`);
  console.log("ok");
} finally {
  await close();
}
