// The last step of the browser build, run after every build of the page folder:
// - lists every file the offline cache keeps, each with the SHA-256 of its contents, and writes
//   the service worker from its template with that list and the build's name (a hash of the
//   list), so the worker changes exactly when a file does;
// - writes a precompressed copy beside each large file that compresses (NAME.br and NAME.gz),
//   for a server to send where the browser takes that encoding.
// STATE (a file outside the page folder) remembers which contents the copies were made from, so
// an unchanged file is not compressed again.
// Usage: node pack_page.mjs PAGE_DIR SW_TEMPLATE STATE
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

const [pageDir, template, stateFile] = process.argv.slice(2);
if (!pageDir || !template || !stateFile) {
  console.error("usage: node pack_page.mjs PAGE_DIR SW_TEMPLATE STATE");
  process.exit(2);
}

const worker = "sw.js";
const copies = [".br", ".gz"];
// Pictures are compressed already; these compress.
const compressible = new Set([".html", ".js", ".wasm", ".data", ".json", ".webmanifest", ".svg"]);
const smallest = 1024;

const files = fs.readdirSync(pageDir, { recursive: true })
  .map((name) => name.split(path.sep).join("/"))
  .filter((name) => fs.statSync(path.join(pageDir, name)).isFile())
  .filter((name) => name !== worker && !copies.some((c) => name.endsWith(c)))
  .sort();

const sha256 = (bytes) => crypto.createHash("sha256").update(bytes).digest("hex");
const hashes = {};
for (const name of files) hashes[name] = sha256(fs.readFileSync(path.join(pageDir, name)));
const version = sha256(files.map((name) => `${hashes[name]}  ${name}\n`).join("")).slice(0, 16);

// The worker is rewritten only when it changes: its age tells the copies whether to follow.
const source = fs.readFileSync(template, "utf8")
  .replace("@MAHJONG_PAGE_VERSION@", version)
  .replace("@MAHJONG_PAGE_FILES@", JSON.stringify(hashes, null, 1));
const workerFile = path.join(pageDir, worker);
if (!fs.existsSync(workerFile) || fs.readFileSync(workerFile, "utf8") !== source) {
  fs.writeFileSync(workerFile, source);
}

function compress(file, bytes, extension) {
  if (extension === ".gz") return zlib.gzipSync(bytes, { level: zlib.constants.Z_BEST_COMPRESSION });
  return zlib.brotliCompressSync(bytes, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      [zlib.constants.BROTLI_PARAM_MODE]: file.endsWith(".html") || file.endsWith(".js")
        ? zlib.constants.BROTLI_MODE_TEXT : zlib.constants.BROTLI_MODE_GENERIC,
    },
  });
}

let made = {};
try {
  made = JSON.parse(fs.readFileSync(stateFile, "utf8"));
} catch {
  // no copies made yet, or a state from another layout: make them all
}
const state = {};
for (const name of [...files, worker]) {
  const file = path.join(pageDir, name);
  const bytes = fs.readFileSync(file);
  const hash = hashes[name] ?? sha256(bytes);
  const wanted = compressible.has(path.extname(name)) && bytes.length >= smallest;
  const current = made[name] === hash && copies.every((c) => fs.existsSync(file + c));
  for (const extension of copies) {
    const copy = file + extension;
    if (!wanted) {
      fs.rmSync(copy, { force: true });
      continue;
    }
    if (!current) {
      fs.writeFileSync(copy, compress(name, bytes, extension));
    } else if (fs.statSync(copy).mtimeMs < fs.statSync(file).mtimeMs) {
      // The file was written again with the same contents: the server takes an older copy
      // for one left over from an earlier build.
      const now = new Date();
      fs.utimesSync(copy, now, now);
    }
  }
  if (wanted) state[name] = hash;
}
fs.writeFileSync(stateFile, JSON.stringify(state, null, 1));
console.log(`page ${version}: ${files.length} files in the offline cache`);
