// The site's service worker: at its first visit it keeps every file of the
// site, and from then on answers from what it kept, so that the page opens
// with no network. Each release has a version of its own, made from the
// SHA-256 of every file: the worker of a new version fetches each file past
// the browser's HTTP cache and checks it against its hash, keeps them all
// under its version's name, takes over and drops its own older ones. Should
// a file not be the one it names (a release half uploaded, or a cache on
// the way), the new worker fails to install and the last whole version
// stays; the next visit tries again.
//
// Cache Storage is the whole origin's: its caches are named for this copy
// of the site (its scope), and the worker deletes none but its own. A
// host's redirect is never kept: a navigation refuses a redirected answer.
"use strict";
const OWN = "kinday " + self.registration.scope + " ";  // this copy's caches
const CACHE = OWN + "@VERSION@";
const FILES = @FILES@;  // [address, integrity]

// Returns `response` as one that was never redirected: the same body,
// status and headers.
async function unredirected(response) {
  if (!response.redirected) return response;
  return new Response(await response.blob(),
    { status: response.status, statusText: response.statusText, headers: response.headers });
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    // A cache of this name that was there before is the running version's
    // own: a failed install leaves it, and takes away only what it made.
    const existed = await caches.has(CACHE);
    try {
      const responses = await Promise.all(FILES.map(([url, integrity]) =>
        fetch(new Request(url, { cache: "reload", integrity })).then((response) => {
          if (!response.ok) throw new Error(`${url}: ${response.status}`);
          return unredirected(response);
        })));
      const cache = await caches.open(CACHE);
      await Promise.all(responses.map((response, i) => cache.put(FILES[i][0], response)));
    } catch (error) {
      if (!existed) await caches.delete(CACHE);
      throw error;
    }
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith(OWN) && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((kept) =>
      (kept && !kept.redirected ? kept : fetch(event.request)))));
});
