// Packs the game's assets for the page in two packages, each one file to download:
// - mahjong.data, what the title needs: the fonts, the scene and the files the title draws and
//   plays (LIST, written by `mahjong-scene --title-assets`); the game starts once it is in;
// - mahjong-later.data, everything else, downloaded after it while the title shows.
// A package is "MJPK", the length of its index (4 bytes, little-endian), the index (JSON: the
// files' paths under the assets folder and their sizes, in order), then the files' bytes one
// after another. asset_packages.js unpacks them into the page's /assets.
// A package is written only when its contents change, so that an unchanged build keeps its
// files (and the offline cache its hash).
// Usage: node pack_assets.mjs ASSETS_DIR LIST PAGE_DIR [--file SOURCE=PATH]...
//   --file adds SOURCE to the first package as PATH (a font from the system).
import fs from "node:fs";
import path from "node:path";

const args = process.argv.slice(2);
const extra = [];
const positional = [];
for (let i = 0; i < args.length; ++i) {
  if (args[i] === "--file" && i + 1 < args.length) extra.push(args[++i]);
  else positional.push(args[i]);
}
const [assetsDir, listFile, pageDir] = positional;
if (!assetsDir || !listFile || !pageDir) {
  console.error("usage: node pack_assets.mjs ASSETS_DIR LIST PAGE_DIR [--file SOURCE=PATH]...");
  process.exit(2);
}

// Folders the start-up reads whole.
const alwaysFirst = ["fonts/", "scene/"];

const files = fs.readdirSync(assetsDir, { recursive: true })
  .map((name) => name.split(path.sep).join("/"))
  .filter((name) => fs.statSync(path.join(assetsDir, name)).isFile())
  .sort();
const sources = new Map(files.map((name) => [name, path.join(assetsDir, name)]));
for (const pair of extra) {
  const at = pair.lastIndexOf("=");
  if (at <= 0) {
    console.error(`pack_assets: --file takes SOURCE=PATH, not ${pair}`);
    process.exit(2);
  }
  sources.set(pair.slice(at + 1), pair.slice(0, at));
}

let title = null;
try {
  title = new Set(fs.readFileSync(listFile, "utf8").split("\n").map((l) => l.trim()).filter(Boolean));
} catch {
  console.warn(`pack_assets: no list of the title's assets at ${listFile}: everything goes first`);
}
const extraPaths = new Set(extra.map((pair) => pair.slice(pair.lastIndexOf("=") + 1)));
const first = [];
const later = [];
for (const name of [...sources.keys()].sort()) {
  const needed = title === null || title.has(name) || extraPaths.has(name) ||
                 alwaysFirst.some((folder) => name.startsWith(folder));
  (needed ? first : later).push(name);
}
for (const name of title ?? []) {
  if (!sources.has(name)) console.warn(`pack_assets: the title's ${name} is not among the assets`);
}

function pack(names) {
  const bodies = names.map((name) => fs.readFileSync(sources.get(name)));
  const index = Buffer.from(JSON.stringify(names.map((name, i) => [name, bodies[i].length])));
  const head = Buffer.alloc(8);
  head.write("MJPK", 0, "latin1");
  head.writeUInt32LE(index.length, 4);
  return Buffer.concat([head, index, ...bodies]);
}

function write(file, bytes) {
  const target = path.join(pageDir, file);
  if (fs.existsSync(target) && fs.readFileSync(target).equals(bytes)) return;
  fs.writeFileSync(target, bytes);
}

fs.mkdirSync(pageDir, { recursive: true });
const firstBytes = pack(first);
const laterBytes = pack(later);
write("mahjong.data", firstBytes);
write("mahjong-later.data", laterBytes);
const mb = (n) => (n / 1e6).toFixed(2);
console.log(`assets: ${first.length} files first (${mb(firstBytes.length)} MB), ` +
            `${later.length} after the title (${mb(laterBytes.length)} MB)`);
