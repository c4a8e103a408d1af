// The page's server (tools/serve-page.mjs) on a small page folder: a file is answered with its
// precompressed copy where the request accepts that encoding, with the file's own type, the
// copy's Content-Encoding and Vary; a copy older than its file is not used; and nothing outside
// the page folder is ever sent, whether asked through "..", its encoded forms, an absolute path
// or a symbolic link that leads out.
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { servePage } from "../../tools/serve-page.mjs";

function check(condition, message) {
  if (!condition) throw new Error(message);
}

const top = fs.mkdtempSync(path.join(os.tmpdir(), "mahjong-server-"));
const root = path.join(top, "page");
const secret = "a file beside the page folder";
fs.mkdirSync(path.join(root, "pages"), { recursive: true });
fs.writeFileSync(path.join(top, "secret.txt"), secret);
fs.mkdirSync(path.join(top, "outside"));
fs.writeFileSync(path.join(top, "outside", "secret.html"), secret);
const html = "<!doctype html><title>Mahjong</title>" + "<p>tiles</p>".repeat(200);
const write = (name, bytes, age = 0) => {
  const file = path.join(root, name);
  fs.writeFileSync(file, bytes);
  const when = new Date(Date.now() - age * 1000);
  fs.utimesSync(file, when, when);
};
write("index.html", html, 10);
write("index.html.br", zlib.brotliCompressSync(html));
write("index.html.gz", zlib.gzipSync(html));
// A copy made for an earlier version of the file.
write("mahjong.js", "var game = 2;");
write("mahjong.js.gz", zlib.gzipSync("var game = 1;"), 10);
fs.symlinkSync(path.join(top, "secret.txt"), path.join(root, "pages", "linked.html"));
fs.symlinkSync(path.join(top, "outside"), path.join(root, "linked"));
fs.symlinkSync(path.join(root, "index.html"), path.join(root, "pages", "home.html"));

// One request with its target sent as written (no client-side tidying of dots).
function ask(port, target, { method = "GET", encoding } = {}) {
  return new Promise((resolve, reject) => {
    const headers = encoding === undefined ? {} : { "Accept-Encoding": encoding };
    const request = http.request({ host: "127.0.0.1", port, path: target, method, headers }, (answer) => {
      const chunks = [];
      answer.on("data", (c) => chunks.push(c));
      answer.on("end", () => resolve({ status: answer.statusCode, headers: answer.headers, body: Buffer.concat(chunks) }));
    });
    request.on("error", reject);
    request.end();
  });
}

const { server } = await servePage(root);
const { port } = server.address();
try {
  const encoded = [
    // Accept-Encoding, the encoding sent, the body as it arrives decoded
    ["br, gzip", "br", (b) => zlib.brotliDecompressSync(b)],
    ["gzip, deflate", "gzip", (b) => zlib.gunzipSync(b)],
    ["gzip;q=1, br;q=0", "gzip", (b) => zlib.gunzipSync(b)],
    ["identity", undefined, (b) => b],
    [undefined, undefined, (b) => b],
  ];
  for (const [accept, sent, decode] of encoded) {
    const a = await ask(port, "/", { encoding: accept });
    check(a.status === 200 && a.headers["content-encoding"] === sent &&
          a.headers["content-type"] === "text/html; charset=utf-8" && a.headers.vary === "Accept-Encoding" &&
          decode(a.body).toString() === html,
          `Accept-Encoding ${accept}: ${a.status}, ${a.headers["content-encoding"]}, ${a.headers["content-type"]}, ` +
          `Vary ${a.headers.vary}`);
  }
  const stale = await ask(port, "/mahjong.js", { encoding: "gzip" });
  check(stale.status === 200 && stale.headers["content-encoding"] === undefined &&
        stale.headers["content-type"] === "text/javascript" && stale.body.toString() === "var game = 2;",
        `a copy older than its file is not sent: ${stale.headers["content-encoding"]} "${stale.body}"`);
  const head = await ask(port, "/index.html", { method: "HEAD", encoding: "br" });
  check(head.status === 200 && head.headers["content-encoding"] === "br" && head.body.length === 0,
        `HEAD: ${head.status} ${head.headers["content-encoding"]} ${head.body.length} bytes`);
  const linkedInside = await ask(port, "/pages/home.html");
  check(linkedInside.status === 200 && linkedInside.body.toString() === html,
        `a link to a file of the page folder is served: ${linkedInside.status}`);

  // Asked as written: the server sees the dots and the encoded dots itself.
  const refused = [
    "/index.html.br", "/../secret.txt", "/%2e%2e/secret.txt", "/%2E%2E/secret.txt", "/..%2fsecret.txt",
    "/pages/..%2f..%2fsecret.txt", "/.%2e/.%2e/secret.txt", "/..%5csecret.txt",
    `/${path.join(top, "secret.txt")}`, `//${path.join(top, "secret.txt")}`, `/${encodeURIComponent(path.join(top, "secret.txt"))}`,
    "/pages/linked.html", "/linked/secret.html", "/index.html%00.png", "/%E0%A4%A",
  ];
  for (const target of refused) {
    const a = await ask(port, target);
    check(a.status >= 400 && !a.body.toString().includes(secret), `${target}: ${a.status}, refused`);
  }
  const posted = await ask(port, "/", { method: "POST" });
  check(posted.status === 405 && posted.headers.allow === "GET, HEAD", `POST: ${posted.status}`);
  console.log("ok");
} finally {
  server.close();
  fs.rmSync(top, { recursive: true, force: true });
}
