// The game's own rules and yaku pages as the page's frame serves them beside the game: every
// example tile picture they show loads.
import { argument, check, openPhone } from "./harness.mjs";

const pageDir = argument("--page", "build/web/page");
const { page, url, errors, close } = await openPhone(pageDir);
try {
  for (const name of ["rules.html", "yaku.html"]) {
    await page.goto(`${url}pages/${name}`);
    await page.waitForLoadState("load");
    const pictures = await page.evaluate(() =>
      [...document.images].map((img) => ({ src: img.getAttribute("src"), loaded: img.complete && img.naturalWidth > 0 })));
    const missing = pictures.filter((p) => !p.loaded).map((p) => p.src);
    check(missing.length === 0, `${name}: ${missing.length} of ${pictures.length} pictures do not load, first ${missing[0]}`);
    console.log(`${name}: ${pictures.length} pictures`);
  }
  check(errors.length === 0, `page errors: ${errors.join("; ")}`);
} finally {
  await close();
}
