// Keeping the picture, as the desktop's "Uložit obrázek jako…" does: Ctrl+S
// asks for a name and one of the formats the module's table offers a page
// (PNG or SVG), and the browser downloads it, named with the format's
// ending. The PNG holds the surface's own pixels whatever the screen's
// density; the SVG is the same drawing as vectors, made whole by the
// module. Not one of the program's dialogs: a drawing goes on behind it.
// "Kopírovat obrázek" puts the same PNG into the clipboard.

import {named, showModal} from './dialogs.js';
import {siteText} from './language.js';

// The writer of each format the page offers, by its ending: the file's
// Blob, or the promise of one.
const writers = {
  png: (picture, mime) => new Promise(resolve => picture.canvas(picture.page.raster()).toBlob(resolve, mime)),
  svg: (picture, mime) => new Blob([picture.page.svg()], {type: mime}),
};

export class Picture {
  // `page` is the module's page of the program; the surface is `width` by
  // `height` pixels; `formats` the page's rows of the module's table.
  constructor(page, program, width, height, formats) {
    Object.assign(this, {page, program, width, height, formats});
  }

  // RGBA `pixels` of the surface's size, a view of the module's memory, as a canvas.
  canvas(pixels) {
    const copy = document.createElement('canvas');
    copy.width = this.width;
    copy.height = this.height;
    copy.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels), this.width, this.height), 0, 0);
    return copy;
  }

  save(ending, name) {
    const {mime} = this.formats.find(format => format.ending === ending);
    Promise.resolve(writers[ending](this, mime)).then(blob => download(blob, `${name}.${ending}`));
  }

  // Fails where the browser refuses the clipboard. The PNG goes in still
  // to be made, so that the write is asked for at once, while the key's
  // activation lasts, as a browser may require.
  copy() {
    const copy = this.canvas(this.page.raster());
    const png = new Promise(resolve => copy.toBlob(resolve, 'image/png'));
    return navigator.clipboard.write([new ClipboardItem({'image/png': png})]);
  }

  // What the module asks for the base of a long record's SVG: its RGBA
  // pixels as a PNG's data: URL.
  pngAddress(pixels) {
    return this.canvas(pixels).toDataURL('image/png');
  }

  showSaveDialog() {
    const dialog = document.createElement('dialog');
    dialog.className = 'box save';
    dialog.innerHTML = '<div class="caption"></div><label><span></span> <input name="file" autocomplete="off"></label>' +
      '<div class="body"></div><div class="buttons"></div>';
    dialog.querySelector('.caption').textContent = siteText.saveAs;
    dialog.querySelector('label span').textContent = siteText.fileName;
    dialog.querySelector('.body').textContent = siteText.saveFormats;
    const buttons = dialog.querySelector('.buttons');
    for (const {name, ending} of this.formats) {
      buttons.append(Object.assign(document.createElement('button'), {type: 'button', value: ending, textContent: name}));
    }
    buttons.append(Object.assign(document.createElement('button'), {type: 'button', value: '', textContent: siteText.cancel}));
    named(dialog, dialog.querySelector('.caption'), dialog.querySelector('.body'));
    const name = dialog.querySelector('input');
    name.value = this.program;
    for (const button of dialog.querySelectorAll('button')) {
      button.addEventListener('click', () => dialog.close(button.value));
    }
    // A name that ends as one of the formats loses that ending: the file
    // is named as its content is.
    const endings = new RegExp(`\\.(${this.formats.map(format => format.ending).join('|')})$`, 'i');
    showModal(dialog, ending => {
      if (ending) this.save(ending, name.value.trim().replace(endings, '') || this.program);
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
