// The site's service worker: at its first visit it keeps every file of the
// site, and from then on answers from what it kept, so that the page opens
// with no network. Each release has a version of its own, made from the
// SHA-256 of every file: the worker of a new version fetches each file past
// the browser's HTTP cache and checks it against its hash, keeps them all
// under its version's name, takes over and drops the old ones. Should a
// file not be the one it names (a release half uploaded, or a cache on the
// way), the new worker fails to install and the last whole version stays;
// the next visit tries again.
"use strict";
const CACHE = "kinday-@VERSION@";
const FILES = @FILES@;  // [address, integrity]

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const responses = await Promise.all(FILES.map(([url, integrity]) =>
      fetch(new Request(url, { cache: "reload", integrity })).then((response) => {
        if (!response.ok) throw new Error(`${url}: ${response.status}`);
        return response;
      })));
    const cache = await caches.open(CACHE);
    await Promise.all(responses.map((response, i) => cache.put(FILES[i][0], response)));
    await self.skipWaiting();
  })().catch(async (error) => {
    await caches.delete(CACHE);
    throw error;
  }));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((kept) => kept || fetch(event.request))));
});
