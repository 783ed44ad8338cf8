// Keeps the whole site of one version, so that after one visit every page
// works without the network, and so that a page never runs with files of
// another version. The install takes what the page itself has just
// fetched from the browser's HTTP cache, without fetching it again, where
// its digest says it is of this version; every other file, and every file
// a page asks for past the install, is asked of the server (no-cache), so
// that the HTTP cache, which would otherwise guess how fresh a file is,
// only saves the bytes of one the server says is unchanged.
//
// A page comes from the network whenever it answers within a few seconds:
// a page of this version is shown as it is (a page edited on the server
// with it too). A page of another version means a new site is on the
// server: this version's own page is shown once more, with the files that
// belong to it, while the new version's worker installs; the next visit is
// all of the new version. Offline, or where the network accepts and does
// not answer (a captive portal, an overloaded proxy), the kept page is
// shown.
//
// A version is kept only once every file the server gives is of it: a site
// uploaded halfway, this worker new and the rest old, is not installed, the
// version before stays whole, and a later visit tries again.
//
// Another language's files (its catalog, the letters of its fonts) are not
// part of a first visit: each is kept once a page fetches it, or once a
// page in that language asks for them all (its first visit, before this
// worker answered its fetches); a new version keeps those of every
// language the version before kept, so that it works offline as that did.
const VERSION = 'roulettes-@VERSION@';
// Every file, and the SHA-256 of each but the pages, which carry the mark.
const FILES = @FILES@;
// Each other language's files, with their SHA-256.
const LANGUAGES = @LANGUAGES@;
const LATER = Object.assign({}, ...Object.values(LANGUAGES));
const MARK = 'data-version="@VERSION@"';
// How long a page waits for the network before the kept copy is shown.
const PATIENCE = 3000;

function hex(digest) {
  return [...new Uint8Array(digest)].map(byte => byte.toString(16).padStart(2, '0')).join('');
}

async function isOfThisVersion(file, response) {
  if (!response.ok) return false;
  const bytes = await response.clone().arrayBuffer();
  const digest = file in FILES ? FILES[file] : LATER[file];
  return digest === null ? new TextDecoder().decode(bytes).includes(MARK)
                         : hex(await crypto.subtle.digest('SHA-256', bytes)) === digest;
}

// What the page has just fetched is taken as it is from the HTTP cache when
// it is of this version; anything else is asked of the server.
async function ofThisVersion(file) {
  const cached = await fetch(new Request(file, {cache: 'force-cache'})).catch(() => null);
  if (cached && await isOfThisVersion(file, cached)) return cached;
  const response = await fetch(new Request(file, {cache: 'no-cache'}));
  if (!await isOfThisVersion(file, response)) throw new Error(`${file} is not of ${VERSION} (${response.status})`);
  return response;
}

// The files of every language the versions before kept.
async function usedBefore() {
  const used = [];
  for (const files of Object.values(LANGUAGES)) {
    if (await caches.match(Object.keys(files)[0])) used.push(...Object.keys(files));
  }
  return used;
}

self.addEventListener('install', event => {
  event.waitUntil((async () => {
    const files = [...Object.keys(FILES), ...await usedBefore()];
    const responses = await Promise.all(files.map(ofThisVersion));
    const cache = await caches.open(VERSION);
    try {
      await Promise.all(files.map((file, i) => cache.put(file, responses[i])));
    } catch (error) {
      await caches.delete(VERSION);
      throw error;
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(key => key !== VERSION).map(key => caches.delete(key))))
    .then(() => self.clients.claim()));
});

async function kept(request) {
  const cache = await caches.open(VERSION);
  // A page's query and fragment (?clock=manual, #r:a=2:7) do not make it another page.
  return cache.match(request, {ignoreSearch: request.mode === 'navigate'});
}

async function fromNetwork(request) {
  const fresh = await fetch(request, {cache: 'no-cache'});
  if (!fresh.ok) return (await kept(request)) || fresh;
  if ((await fresh.clone().text()).includes(MARK)) return fresh;
  self.registration.update();
  return (await kept(request)) || fresh;
}

async function page(request) {
  const network = fromNetwork(request);
  network.catch(() => {});  // answered below, or the kept copy was
  const late = new Promise(resolve => { setTimeout(resolve, PATIENCE, null); });
  try {
    const answer = await Promise.race([network, late]);
    if (answer) return answer;
  } catch {
    return (await kept(request)) || Response.error();
  }
  return (await kept(request)) || network.catch(() => Response.error());
}

// A file's name as the lists write it: "./texts/uk.mo".
const nameOf = request => './' + request.url.slice(self.registration.scope.length).split(/[?#]/)[0];

// Fetched, checked and kept: another language's file.
async function keep(file) {
  const response = await ofThisVersion(file);
  await (await caches.open(VERSION)).put(file, response.clone());
  return response;
}

async function file(request) {
  const found = await kept(request);
  if (found) return found;
  if (nameOf(request) in LATER) return keep(nameOf(request)).catch(() => fetch(request, {cache: 'no-cache'}));
  return fetch(request, {cache: 'no-cache'});
}

// A page in another language, on its first visit: its files are kept.
self.addEventListener('message', event => {
  const files = LANGUAGES[event.data?.keep];
  if (!files) return;
  // Where one fails, a fetch of the page keeps it later.
  event.waitUntil(Promise.all(Object.keys(files).map(async name => (await kept(new Request(name))) || keep(name)))
    .catch(() => {}));
});

self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET' || !event.request.url.startsWith(self.registration.scope)) return;
  event.respondWith(event.request.mode === 'navigate' ? page(event.request) : file(event.request));
});
