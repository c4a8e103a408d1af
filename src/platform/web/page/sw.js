// Keeps the game's files so the page starts offline once it has been loaded, and answers them
// from the cache first, so a later start downloads nothing while the build is the same.
//
// The build writes the list of files with the SHA-256 of each, and names the cache after that
// list. A new build gives a new worker: its install copies every unchanged file from the older
// cache, downloads only those that changed, and drops the older cache once it takes over. The
// page registers the worker once the game has loaded, so the code and data it fetched are taken
// from the browser's HTTP cache rather than downloaded a second time.
//
// A new build's worker, once installed, waits until a page that has loaded everything it needs
// asks it to take over ("take-over"). Installs start whenever the browser or a page checks for a
// new build, also while another page is still loading under the older worker; taking over then
// would answer the rest of that page's files from the new build. It would also have to wait for
// the older worker to go idle, which a page still loading keeps from happening.
const VERSION = "@MAHJONG_PAGE_VERSION@";
const FILES = @MAHJONG_PAGE_FILES@;
const CACHE = `mahjong-${VERSION}`;
// Each cache's own list of what it holds (path to hash), to reuse its entries.
const LIST = "files.json?cache-list";

const scope = () => self.registration.scope;
const keyOf = (name) => new URL(name, scope()).href;

// The file of the list a request asks for ("" and folders are their index.html), or null.
function fileOf(url) {
  if (url.origin !== self.location.origin || !url.href.startsWith(scope())) return null;
  let name = decodeURIComponent(url.pathname.slice(new URL(scope()).pathname.length));
  if (name === "" || name.endsWith("/")) name += "index.html";
  return Object.hasOwn(FILES, name) ? name : null;
}

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");
}

// A file as this build lists it: from the HTTP cache when the page has just fetched it (the
// page itself under the address it was opened at), else from the network. A body that does not
// match the list is never kept.
async function download(name) {
  const cached = name === "index.html" ? [scope(), keyOf(name)] : [keyOf(name)];
  const tries = [...cached.map((url) => ({ url, cache: "only-if-cached", mode: "same-origin" })),
                 { url: keyOf(name), cache: "reload" }];
  for (const { url, ...how } of tries) {
    let answer;
    try {
      answer = await fetch(url, how);
    } catch {
      continue;  // not in the HTTP cache
    }
    if (!answer.ok) continue;
    const body = await answer.arrayBuffer();
    if ((await sha256(body)) === FILES[name]) {
      const type = answer.headers.get("Content-Type");
      return new Response(body, { headers: type ? { "Content-Type": type } : {} });
    }
  }
  throw new Error(`${name}: no answer matches this build's list`);
}

// What the older caches hold, by hash: a file moved or unchanged is copied, not downloaded.
async function olderEntries() {
  const found = new Map();
  for (const name of await caches.keys()) {
    if (name === CACHE || !name.startsWith("mahjong-")) continue;
    const cache = await caches.open(name);
    const list = await cache.match(keyOf(LIST));
    if (!list) continue;
    for (const [file, hash] of Object.entries(await list.json())) {
      if (!found.has(hash)) found.set(hash, { cache, file });
    }
  }
  return found;
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const older = await olderEntries();
    await Promise.all(Object.keys(FILES).map(async (name) => {
      if (await cache.match(keyOf(name))) return;  // kept by an install that stopped half-way
      const old = older.get(FILES[name]);
      const copy = old && (await old.cache.match(keyOf(old.file)));
      await cache.put(keyOf(name), copy || (await download(name)));
    }));
    await cache.put(keyOf(LIST), new Response(JSON.stringify(FILES),
                                              { headers: { "Content-Type": "application/json" } }));
  })());
});

// A page of this scope has everything it needs: a waiting worker takes over now.
self.addEventListener("message", (event) => {
  if (event.data === "take-over") event.waitUntil(self.skipWaiting());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((n) => n !== CACHE && n.startsWith("mahjong-"))
                           .map((n) => caches.delete(n)));
    await self.clients.claim();
  })());
});

// The listed files come from the cache; anything else (and a file the cache lost) from the
// network, as without a worker.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const name = fileOf(new URL(event.request.url));
  if (name === null) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(keyOf(name))) || fetch(event.request);
  })());
});
