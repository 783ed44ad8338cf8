// Keeping the picture, as the desktop's "Uložit obrázek jako…" does: Ctrl+S
// asks for a name and PNG or SVG, and the browser downloads it. The PNG
// holds the surface's own pixels whatever the screen's density; the SVG is
// the same drawing as vectors, from the module's record of it. Not one of
// the program's dialogs: a drawing goes on behind it. "Kopírovat obrázek"
// puts the same PNG into the clipboard.

import {named, showModal} from './dialogs.js';
import {siteText} from './language.js';

export class Picture {
  // `page` is the module's page of the program; the surface is `width` by
  // `height` pixels.
  constructor(page, program, width, height) {
    Object.assign(this, {page, program, width, height});
  }

  // RGBA `pixels` of the surface's size, a view of the module's memory, as a canvas.
  canvas(pixels) {
    const copy = document.createElement('canvas');
    copy.width = this.width;
    copy.height = this.height;
    copy.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels), this.width, this.height), 0, 0);
    return copy;
  }

  savePng(name) {
    this.canvas(this.page.raster()).toBlob(blob => download(blob, name + '.png'), 'image/png');
  }

  // Fails where the browser refuses the clipboard. The PNG goes in still
  // to be made, so that the write is asked for at once, while the key's
  // activation lasts, as a browser may require.
  copy() {
    const copy = this.canvas(this.page.raster());
    const png = new Promise(resolve => copy.toBlob(resolve, 'image/png'));
    return navigator.clipboard.write([new ClipboardItem({'image/png': png})]);
  }

  saveSvg(name) {
    let svg = this.page.svg('@BASE@');
    const base = this.page.recordBase();  // after the SVG, which may move the module's memory
    if (base) svg = svg.replace('href="@BASE@"', `href="${this.canvas(base).toDataURL('image/png')}"`);
    download(new Blob([svg], {type: 'image/svg+xml'}), name + '.svg');
  }

  showSaveDialog() {
    const dialog = document.createElement('dialog');
    dialog.className = 'box save';
    dialog.innerHTML = '<div class="caption"></div><label><span></span> <input name="file" autocomplete="off"></label>' +
      '<div class="body"></div><div class="buttons"><button type="button" value="png">PNG</button>' +
      '<button type="button" value="svg">SVG</button><button type="button" value=""></button></div>';
    dialog.querySelector('.caption').textContent = siteText.saveAs;
    dialog.querySelector('label span').textContent = siteText.fileName;
    dialog.querySelector('.body').textContent = siteText.saveFormats;
    dialog.querySelector('button[value=""]').textContent = siteText.cancel;
    named(dialog, dialog.querySelector('.caption'), dialog.querySelector('.body'));
    const name = dialog.querySelector('input');
    name.value = this.program;
    for (const button of dialog.querySelectorAll('button')) {
      button.addEventListener('click', () => dialog.close(button.value));
    }
    showModal(dialog, kind => {
      const file = name.value.trim().replace(/\.(png|svg)$/i, '') || this.program;
      if (kind === 'png') this.savePng(file);
      if (kind === 'svg') this.saveSvg(file);
    });
    name.select();
  }
}

function download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}
