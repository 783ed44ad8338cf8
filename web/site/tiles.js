'use strict';
// The launcher's pictures, drawn off the page's thread as the desktop
// launcher draws them on threads of its own: each program's example run
// headless to the end by the module. Answers a program's name with its
// surface's RGBA pixels.
importScripts('roulettes.js');
const ready = Roulettes({});
onmessage = async ({data: program}) => {
  const module = await ready;
  const tile = module.ccall('rw_tile', 'number', ['string'], [program]);  // may replace the memory's buffer
  const [width, height, address] = new Int32Array(module.HEAP32.buffer, tile, 3);
  const pixels = module.HEAPU8.slice(address, address + width * height * 4);
  postMessage({program, width, height, pixels}, [pixels.buffer]);
};
