// The page as an app that starts offline: after one visit its service worker holds every file,
// so with the network gone the page reloads to the title, both rules pages show with every
// picture, and a match starts through real taps to the human's first turn.
import { argument, check, missingPictures, openPhone, sceneOf, waitOfflineReady } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const { page, url, errors, close, context } = await openPhone(pageDir);
const { shown, until, toFreeMatchTurn } = sceneOf(page, "mahjong-browser-offline-failed.png");

try {
  await page.goto(url);
  await until("the title", () => shown("title_button1"));
  await waitOfflineReady(page);

  await context.setOffline(true);
  check(await page.evaluate(() => !navigator.onLine), "the browser is offline");
  await page.reload();
  await until("the title, offline", () => shown("title_button1"));

  for (const name of ["rules.html", "yaku.html"]) {
    await page.goto(`${url}pages/${name}`);
    await page.waitForLoadState("load");
    check((await page.evaluate(() => document.body.innerText.trim().length)) > 0, `${name} shows, offline`);
    const { missing, count } = await missingPictures(page);
    check(count > 0 && missing.length === 0,
          `${name} offline: ${missing.length} of ${count} pictures do not load, first ${missing[0]}`);
  }

  // Back to the game, still offline: a free match to the human's first turn.
  await page.goto(url);
  await toFreeMatchTurn();
  check(errors.length === 0, `no page errors: ${errors.join("; ")}`);
  console.log("ok");
} finally {
  await close();
}
