// The page's service worker: keeps a copy of everything the game loads, so that it plays
// with no network after the first visit. The network is asked first (a new build reaches
// the player as soon as there is one) and the copy answers when it cannot be reached.
const kCache = "solitaire-page";
const kFiles = ["./", "index.html", "index.js", "index.wasm", "index.data",
                "manifest.webmanifest", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith((async () => {
        const cache = await caches.open(kCache);
        try {
            const reply = await fetch(request);
            if (reply.ok)
                await cache.put(request, reply.clone());
            return reply;
        } catch (offline) {
            // the page's address may carry a query (?seed=...): its copy is the page's
            const kept = await cache.match(request, { ignoreSearch: true });
            if (kept)
                return kept;
            throw offline;
        }
    })());
});
