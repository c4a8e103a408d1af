// Serves the browser build's page folder over HTTP, or HTTPS with a certificate and its key.
// A file with a precompressed copy beside it (NAME.br, NAME.gz, written by the web build) is
// answered with that copy when the browser accepts its encoding.
// Usage: node tools/serve-page.mjs PAGE_DIR [--host 127.0.0.1] [--port 8080]
//                                  [--cert CERT.pem --key KEY.pem]
import http from "node:http";
import https from "node:https";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml", ".png": "image/png", ".json": "application/json",
};

// The precompressed copies, best first, by the extension the build gives them.
const encodings = [{ name: "br", extension: ".br" }, { name: "gzip", extension: ".gz" }];

// The encodings an Accept-Encoding header allows (a q of 0 refuses one).
function accepted(header) {
  const allowed = new Set();
  for (const part of String(header || "").split(",")) {
    const [token, ...parameters] = part.trim().toLowerCase().split(";");
    const q = parameters.map((p) => p.trim()).find((p) => p.startsWith("q="));
    if (token && !(q && Number(q.slice(2)) === 0)) allowed.add(token);
  }
  return allowed;
}

// A regular file that is inside the folder `base` (a real path) once every symbolic link on
// its way is followed: { file, stat } with its real path, or null.
function findFile(name, base) {
  try {
    const file = fs.realpathSync(name);
    if (!file.startsWith(base + path.sep)) return null;
    const stat = fs.statSync(file);
    return stat.isFile() ? { file, stat } : null;
  } catch {
    return null;
  }
}

// Starts the server; resolves to { server, url } once it listens. `cert` and `key` (PEM text)
// make it HTTPS. `onSent({ path, status, bytes, encoding })` hears of every answer as it starts
// to go out, before the browser can have any of it, so a test that has seen the browser act on
// an answer finds it counted.
export function servePage(root, { host = "127.0.0.1", port = 0, cert, key, onSent } = {}) {
  const base = fs.realpathSync(path.resolve(root));
  const handle = (request, answer) => {
    let name = null;
    // Every answer: its status, headers, and the body's file and size (none without one).
    const reply = (status, headers = {}, body = null, encoding = "identity") => {
      const bytes = body && request.method !== "HEAD" ? body.stat.size : 0;
      onSent?.({ path: name, status, bytes, encoding });
      answer.writeHead(status, headers);
      if (bytes === 0) {
        answer.end();
        return;
      }
      fs.createReadStream(body.file).on("error", () => answer.destroy()).pipe(answer);
    };
    try {
      name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    } catch {
      reply(400);
      return;
    }
    if (request.method !== "GET" && request.method !== "HEAD") {
      reply(405, { Allow: "GET, HEAD" });
      return;
    }
    const file = path.resolve(base, "." + (name.endsWith("/") ? name + "index.html" : name));
    // Only files inside the page folder are served (a link that leads out of it is not), and
    // never the compressed copies by name.
    if (name.includes("\0") || (file !== base && !file.startsWith(base + path.sep))) {
      reply(403);
      return;
    }
    const found = findFile(file, base);
    if (!found || encodings.some((e) => file.endsWith(e.extension))) {
      reply(404);
      return;
    }
    const { stat } = found;
    const allowed = accepted(request.headers["accept-encoding"]);
    let body = found;
    let encoding = "identity";
    for (const e of encodings) {
      const copy = findFile(file + e.extension, base);
      // A copy older than its file is left over from an earlier build.
      if (allowed.has(e.name) && copy && copy.stat.mtimeMs >= stat.mtimeMs) {
        body = copy;
        encoding = e.name;
        break;
      }
    }
    const tag = `"${stat.size.toString(36)}-${Math.floor(stat.mtimeMs).toString(36)}-${encoding}"`;
    const headers = {
      "Content-Type": types[path.extname(file)] || "application/octet-stream",
      // Kept, but asked again on each use: the page's offline cache decides what is kept.
      "Cache-Control": "no-cache",
      ETag: tag,
      Vary: "Accept-Encoding",
    };
    if (encoding !== "identity") headers["Content-Encoding"] = encoding;
    if (request.headers["if-none-match"] === tag) {
      reply(304, headers, null, encoding);
      return;
    }
    headers["Content-Length"] = body.stat.size;
    reply(200, headers, body, encoding);
  };
  const server = cert && key ? https.createServer({ cert, key }, handle) : http.createServer(handle);
  const scheme = cert && key ? "https" : "http";
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => {
      const address = server.address();
      resolve({ server, url: `${scheme}://${host === "0.0.0.0" ? "127.0.0.1" : host}:${address.port}/` });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const option = (flag, fallback) => {
    const i = args.indexOf(flag);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
  };
  const root = args.find((a, i) => !a.startsWith("--") && !(i > 0 && args[i - 1].startsWith("--")));
  const certFile = option("--cert");
  const keyFile = option("--key");
  if (!root || !fs.existsSync(path.join(root, "index.html")) || !certFile !== !keyFile) {
    console.error("usage: node tools/serve-page.mjs PAGE_DIR [--host H] [--port P] [--cert CERT.pem --key KEY.pem]");
    process.exit(2);
  }
  const tls = certFile ? { cert: fs.readFileSync(certFile), key: fs.readFileSync(keyFile) } : {};
  const { url } = await servePage(root, { host: option("--host", "127.0.0.1"),
                                          port: Number(option("--port", "8080")), ...tls });
  console.log(`Serving ${root} at ${url}`);
}
