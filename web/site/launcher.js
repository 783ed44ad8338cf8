'use strict';
// The launcher: a tile for each registered program, with its caption and
// the picture its own code draws, its example run headless to the end,
// one picture a task so that the page answers meanwhile. A tile opens the
// program's page; arrows move between tiles, Enter opens one.
(async () => {
  const module = await Roulettes({});
  const tiles = document.getElementById('tiles');
  const programs = JSON.parse(module.ccall('rw_programs', 'string', [], []));
  const pictures = [];
  for (const {program, caption} of programs) {
    const tile = document.createElement('a');
    tile.href = program + '.html';
    tile.id = program;
    tile.title = program;
    const box = document.createElement('div');
    box.className = 'picture';
    const canvas = document.createElement('canvas');
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-label', caption);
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

  const draw = index => {
    if (index >= pictures.length) {
      document.documentElement.dataset.ready = 'true';
      return;
    }
    const [program, canvas] = pictures[index];
    const [width, height, address] = new Int32Array(module.HEAP32.buffer, module.ccall('rw_tile', 'number', ['string'], [program]), 3);
    canvas.width = width;
    canvas.height = height;
    const pixels = new Uint8ClampedArray(module.HEAPU8.buffer, address, width * height * 4);
    canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
    setTimeout(() => draw(index + 1));
  };
  draw(0);

  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
})();
