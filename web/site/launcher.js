// The launcher: a tile for each registered program, with its caption and
// the picture its own code draws, its example run headless to the end in a
// worker (tiles.js) so that the page answers meanwhile. A tile opens the
// program's page, in the launcher's language; arrows move between tiles,
// Enter opens one. "Jazyk" chooses the language of the launcher and the
// programs.

import {languageChoice, speak} from './language.js';

// The site's service worker never mixes two versions' files; should the
// page and this script ever come from two, it says so.
if (document.documentElement.dataset.version !== '@VERSION@') console.error('roulettes: files of two versions');
const module = await Roulettes();
await speak(module);
// A link typed or followed on the open launcher (another "lang=", or the
// language chosen below) opens it as the launcher would open with it.
addEventListener('hashchange', () => location.reload());
languageChoice(module, document.getElementById('language'), code => {
  const link = module.linkInLanguage(location.hash.slice(1), code);
  return location.href.split('#')[0] + (link ? '#' + link : '');
});
const inLanguage = module.linkInLanguage('', module.language());
const tiles = document.getElementById('tiles');
const programs = module.programs();
const pictures = [];
for (const {program, caption} of programs) {
  const tile = document.createElement('a');
  tile.href = program + '.html' + (inLanguage ? '#' + inLanguage : '');
  tile.id = program;
  tile.title = program;
  const box = document.createElement('div');
  box.className = 'picture';
  // The tile is named by its caption, once: the picture shows the same.
  const canvas = document.createElement('canvas');
  canvas.setAttribute('aria-hidden', 'true');
  box.append(canvas);
  const text = document.createElement('span');
  text.textContent = caption;
  tile.append(box, text);
  tiles.append(tile);
  pictures.push([program, canvas]);
}
tiles.firstElementChild?.focus();

tiles.addEventListener('keydown', event => {
  const all = [...tiles.children];
  const at = all.indexOf(document.activeElement);
  if (at < 0) return;
  const columns = Math.max(1, Math.round(tiles.clientWidth / all[0].offsetWidth));
  const step = {ArrowLeft: -1, ArrowRight: 1, ArrowUp: -columns, ArrowDown: columns}[event.key];
  if (step === undefined) return;
  event.preventDefault();
  all[Math.min(all.length - 1, Math.max(0, at + step))].focus();
});

// Two workers draw the pictures, as a 2-core machine has room for.
const byName = Object.fromEntries(pictures);
let left = pictures.length;
const workers = [new Worker('tiles.js'), new Worker('tiles.js')];
for (const worker of workers) {
  worker.onmessage = ({data: {program, width, height, pixels}}) => {
    show(byName[program], width, height, pixels);
    if (--left === 0) {
      for (const done of workers) done.terminate();
      performance.mark('roulettes-ready');
      document.documentElement.dataset.ready = 'true';
    }
  };
}
pictures.forEach(([program], index) => workers[index % workers.length].postMessage(program));

function show(canvas, width, height, pixels) {
  const surface = new OffscreenCanvas(width, height);
  surface.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels.buffer), width, height), 0, 0);
  // Scaled into the tile's box smoothly, as the desktop launcher does,
  // at the screen's resolution.
  const box = canvas.parentElement;
  const fit = Math.min(box.clientWidth / width, box.clientHeight / height);
  const ratio = window.devicePixelRatio || 1;
  canvas.style.width = width * fit + 'px';
  canvas.style.height = height * fit + 'px';
  canvas.width = Math.round(width * fit * ratio);
  canvas.height = Math.round(height * fit * ratio);
  const context = canvas.getContext('2d');
  context.imageSmoothingQuality = 'high';
  context.drawImage(surface, 0, 0, canvas.width, canvas.height);
}

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
