// The game's own rules and yaku pages as the page's frame serves them beside the game: every
// example tile picture they show loads.
import { argument, check, missingPictures, openPhone } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const { page, url, errors, close } = await openPhone(pageDir);
try {
  for (const name of ["rules.html", "yaku.html"]) {
    await page.goto(`${url}pages/${name}`);
    await page.waitForLoadState("load");
    const { missing, count } = await missingPictures(page);
    check(missing.length === 0, `${name}: ${missing.length} of ${count} pictures do not load, first ${missing[0]}`);
    console.log(`${name}: ${count} pictures`);
  }
  check(errors.length === 0, `page errors: ${errors.join("; ")}`);
} finally {
  await close();
}
