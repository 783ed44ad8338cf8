// The toolbar beside the window, for what a touch screen has no keys for
// and what a page on the web is asked for: saving the picture (the same
// dialog as Ctrl+S), copying the link of the figure on show, the <iframe>
// that puts the figure into another page, and the full screen. It changes
// nothing in the window: the link is the module's, and whether there is a
// picture to save too.

import {named} from './dialogs.js';

// The size of the <iframe> offered: wide enough to read the window, high
// enough for it, the line of its figure in words and the toolbar's row
// below them.
const EMBED_WIDTH = 800;
const BELOW = 80;

export class Toolbar {
  // `page` is the module's page, `picture` keeps its picture (keep.js),
  // `layout` is the window's; the buttons are in `element`.
  constructor(element, page, picture, layout) {
    Object.assign(this, {element, page, picture, layout});
    this.button = id => element.querySelector('#' + id);
    this.status = document.getElementById('toolsStatus');
    this.button('save').addEventListener('click', () => {
      if (page.pictureShown()) picture.showSaveDialog();
    });
    this.button('copyLink').addEventListener('click', () => this.copy(this.address(), 'Odkaz'));
    this.button('embed').addEventListener('click', () => this.copy(this.embedding(), 'Kód pro vložení do stránky'));
    const full = this.button('fullScreen');
    full.hidden = !document.fullscreenEnabled;
    full.addEventListener('click', () => {
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen();
    });
    document.addEventListener('fullscreenchange', () => {
      full.setAttribute('aria-pressed', String(!!document.fullscreenElement));
    });
  }

  // After every event the window took: what there is to save.
  update() {
    this.button('save').disabled = !this.page.pictureShown();
  }

  // The page's address with the figure on show, without the page's own
  // query (a test's simulated clock).
  address() {
    const link = this.page.figureLinkShown();
    return location.href.split(/[?#]/)[0] + (link ? '#' + link : '');
  }

  embedding() {
    const height = Math.ceil((EMBED_WIDTH * this.layout.height / this.layout.width + BELOW) / 10) * 10;
    const quoted = text => text.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');
    return `<iframe src="${quoted(this.address())}" title="${quoted(document.title)}" ` +
      `width="${EMBED_WIDTH}" height="${height}" style="border: 0; max-width: 100%" ` +
      'allow="fullscreen; clipboard-write"></iframe>';
  }

  // `text` into the clipboard, or where the browser does not let it, in a
  // box to copy it from by hand. `what` names it.
  async copy(text, what) {
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      showText(what, text);
      return;
    }
    this.status.textContent = `${what}: zkopírováno do schránky.`;
    clearTimeout(this.statusTimer);
    this.statusTimer = setTimeout(() => { this.status.textContent = ''; }, 3000);
  }
}

// A box with `text` selected, to copy by hand.
function showText(caption, text) {
  const dialog = document.createElement('dialog');
  dialog.className = 'box text';
  const title = document.createElement('div');
  title.className = 'caption';
  title.textContent = caption;
  named(dialog, title);
  const label = document.createElement('label');
  label.textContent = 'Zkopírujte text (Ctrl+C):';
  const area = document.createElement('textarea');
  area.readOnly = true;
  area.rows = 4;
  area.value = text;
  label.append(area);
  const buttons = document.createElement('div');
  buttons.className = 'buttons';
  const close = document.createElement('button');
  close.type = 'button';
  close.textContent = 'Zavřít';
  buttons.append(close);
  dialog.append(title, label, buttons);
  const hadFocus = document.activeElement;
  close.addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', () => {
    dialog.remove();
    if (hadFocus && hadFocus.isConnected) hadFocus.focus();
  });
  document.body.append(dialog);
  dialog.showModal();
  area.focus();
  area.select();
}
