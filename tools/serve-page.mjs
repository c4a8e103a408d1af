// Serves the browser build's page folder over plain HTTP.
// Usage: node tools/serve-page.mjs PAGE_DIR [--host 127.0.0.1] [--port 8080]
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml", ".png": "image/png", ".json": "application/json",
};

// Starts the server; resolves to { server, url } once it listens.
export function servePage(root, { host = "127.0.0.1", port = 0 } = {}) {
  const base = path.resolve(root);
  const server = http.createServer((request, answer) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    } catch {
      answer.writeHead(400).end();
      return;
    }
    if (name.endsWith("/")) name += "index.html";
    const file = path.resolve(base, "." + name);
    // Only files inside the page folder are served.
    if (file !== base && !file.startsWith(base + path.sep)) {
      answer.writeHead(403).end();
      return;
    }
    fs.stat(file, (error, stat) => {
      if (error || !stat.isFile()) {
        answer.writeHead(404).end();
        return;
      }
      answer.writeHead(200, {
        "Content-Type": types[path.extname(file)] || "application/octet-stream",
        "Content-Length": stat.size,
        "Cache-Control": "no-cache",
      });
      fs.createReadStream(file).pipe(answer);
    });
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => {
      const address = server.address();
      resolve({ server, url: `http://${host === "0.0.0.0" ? "127.0.0.1" : host}:${address.port}/` });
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
  if (!root || !fs.existsSync(path.join(root, "index.html"))) {
    console.error("usage: node tools/serve-page.mjs PAGE_DIR [--host H] [--port P]");
    process.exit(2);
  }
  const { url } = await servePage(root, { host: option("--host", "127.0.0.1"), port: Number(option("--port", "8080")) });
  console.log(`Serving ${root} at ${url}`);
}
