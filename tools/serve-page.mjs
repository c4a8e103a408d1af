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

function statFile(file) {
  try {
    const stat = fs.statSync(file);
    return stat.isFile() ? stat : null;
  } catch {
    return null;
  }
}

// Starts the server; resolves to { server, url } once it listens. `cert` and `key` (PEM text)
// make it HTTPS. `onSent({ path, status, bytes, encoding })` hears of every answer once its
// body has gone out, so a test can count what a visit downloads.
export function servePage(root, { host = "127.0.0.1", port = 0, cert, key, onSent } = {}) {
  const base = path.resolve(root);
  const handle = (request, answer) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    } catch {
      answer.writeHead(400).end();
      return;
    }
    let bytes = 0;
    let encoding = "identity";
    const asked = name;
    answer.on("finish", () => onSent?.({ path: asked, status: answer.statusCode, bytes, encoding }));
    if (request.method !== "GET" && request.method !== "HEAD") {
      answer.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    if (name.endsWith("/")) name += "index.html";
    const file = path.resolve(base, "." + name);
    // Only files inside the page folder are served, and never the compressed copies by name.
    if (file !== base && !file.startsWith(base + path.sep)) {
      answer.writeHead(403).end();
      return;
    }
    const stat = statFile(file);
    if (!stat || encodings.some((e) => file.endsWith(e.extension))) {
      answer.writeHead(404).end();
      return;
    }
    const allowed = accepted(request.headers["accept-encoding"]);
    let body = { file, stat };
    for (const e of encodings) {
      const copy = statFile(file + e.extension);
      // A copy older than its file is left over from an earlier build.
      if (allowed.has(e.name) && copy && copy.mtimeMs >= stat.mtimeMs) {
        body = { file: file + e.extension, stat: copy };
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
      answer.writeHead(304, headers).end();
      return;
    }
    headers["Content-Length"] = body.stat.size;
    answer.writeHead(200, headers);
    if (request.method === "HEAD") {
      answer.end();
      return;
    }
    bytes = body.stat.size;
    fs.createReadStream(body.file).on("error", () => answer.destroy()).pipe(answer);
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
