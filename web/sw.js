// The service worker: keeps every file of the page, so that after the
// first visit Kalvex starts and runs with the network off. The page's
// assembly (tools/assemble.mjs) puts VERSION, FILES and their DIGESTS
// (SHA-256, base64) in front of this file: each build is one set of files
// under a cache of its own, and the caches of earlier builds go once it
// takes over.
/* global VERSION, FILES, DIGESTS */
const CACHE = `kalvex-${VERSION}`;

// What the page has just loaded (the page itself, the module, the icons
// it shows) is in the browser's HTTP cache: a copy is taken from there
// where it is this version's (by its digest), so that a first visit loads
// each file once; anything else, or an older copy, comes from the network.
async function digestOf(response) {
  const bytes = await response.clone().arrayBuffer();
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return btoa(String.fromCharCode(...digest));
}

async function keep(cache, file) {
  for (const mode of ['force-cache', 'no-cache']) {
    const response = await fetch(new Request(file, { cache: mode }));
    if (response.ok && (await digestOf(response)) === DIGESTS[file]) {
      await cache.put(file, response);
      return;
    }
  }
  throw new Error(`${file}: the server has no copy of this version`);
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => Promise.all(FILES.map((file) => keep(cache, file))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) =>
        Promise.all(
          keys
            .filter((key) => key.startsWith('kalvex-') && key !== CACHE)
            .map((key) => caches.delete(key)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

// The page's own files from the cache, the network only for what it lacks.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(CACHE);
      const kept = await cache.match(request, { ignoreSearch: true });
      if (kept) return kept;
      if (request.mode === 'navigate' || new URL(request.url).pathname.endsWith('/index.html')) {
        const page = await cache.match('./');
        if (page) return page;
      }
      return fetch(request);
    })(),
  );
});
