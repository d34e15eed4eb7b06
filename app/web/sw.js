// SPDX-License-Identifier: MIT
// The page's service worker: it keeps the page's files, as this build made
// them, in a cache named for the build, and answers the page's requests from
// there, so that once loaded the game starts with no network. A new build is
// a new worker (its version below differs): it fills a cache of its own,
// takes over at once and drops the caches of the builds before it. The build
// fills in the @...@ names.
'use strict';

const kVersion = '@PAGE_VERSION@';
const kFiles = @PAGE_FILES@;
// The caches of this page, wherever it is published, and this build's.
const kPrefix = `velmoran ${self.registration.scope} `;
const kCache = kPrefix + kVersion;

self.addEventListener('install', event => {
  // Checked with the server, so that no older copy in the browser's own
  // cache is kept as this build's.
  const requests = kFiles.map(file => new Request(file, {cache: 'no-cache'}));
  event.waitUntil(caches.open(kCache)
                      .then(cache => cache.addAll(requests))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
                      .then(names => Promise.all(names.filter(name => name.startsWith(kPrefix) &&
                                                                      name !== kCache)
                                                     .map(name => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(kCache)
                        .then(cache => cache.match(event.request, {ignoreSearch: true}))
                        .then(kept => kept || fetch(event.request)));
});
