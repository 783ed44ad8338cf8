'use strict';
// The launcher's pictures, drawn off the page's thread as the desktop
// launcher draws them on threads of its own: each program's example run
// headless to the end by the module. Answers a program's name with its
// surface's RGBA pixels.
importScripts('roulettes.js');
const ready = Roulettes();
onmessage = async ({data: program}) => {
  const module = await ready;
  const {width, height, pixels} = module.tile(program);
  const copy = pixels.slice();
  postMessage({program, width, height, pixels: copy}, [copy.buffer]);
};
