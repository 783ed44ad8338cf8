// The toolbar beside the window, for what a touch screen has no keys for
// and what a page on the web is asked for: saving the picture (the same
// dialog as Ctrl+S), copying the link of the figure on show, the <iframe>
// that puts the figure into another page, and the full screen; then the
// pace: pause, step, slower and faster, the keys' commands, with the pace
// in words beside them; and the sound, on and off. It changes nothing in
// the window: the link is the module's, and whether there is a picture to
// save too; what a button of a command does, whether it can, and the
// words, are the module's too, told after every event in one answer (the
// page's `status()`). A pace button that cannot be pressed now keeps its
// place in the tab order (aria-disabled), so that the focus stays on
// "Rychleji" at 10×.

import {named, showModal} from './dialogs.js';
import {siteText} from './language.js';

// The size of the <iframe> offered: wide enough to read the window, high
// enough for it, the line of its figure in words and the toolbar's two
// rows below them (the picture's buttons; the pace's and the sound's).
const EMBED_WIDTH = 800;
const BELOW = 114;

export class Toolbar {
  // `picture` keeps the picture (keep.js), `layout` is the window's; the
  // buttons are in `element`. `commands` is the module's table of
  // commands, `run(name)` runs one.
  constructor(element, picture, layout, commands, run) {
    Object.assign(this, {element, picture, layout, link: ''});
    this.button = id => element.querySelector('#' + id);
    this.status = document.getElementById('toolsStatus');
    this.paceText = this.button('paceText');
    this.paced = commands.filter(entry => entry.pace).map(entry => {
      const button = document.createElement('button');
      button.type = 'button';
      button.id = entry.name;
      button.textContent = entry.label;
      button.title = entry.key;
      button.setAttribute('aria-keyshortcuts', entry.key.replace('Ctrl+', 'Control+'));
      button.setAttribute('aria-describedby', 'paceText');
      if (entry.checkable) button.setAttribute('aria-pressed', 'false');
      button.addEventListener('click', () => run(entry.name));
      this.paceText.before(button);
      return button;
    });
    const sound = commands.find(entry => entry.name === 'sound');
    this.sound = Object.assign(document.createElement('button'), {type: 'button', id: 'sound', textContent: sound.label,
                                                                  title: sound.key});
    this.sound.setAttribute('aria-keyshortcuts', sound.key);
    this.sound.setAttribute('aria-pressed', 'false');
    this.sound.addEventListener('click', () => run('sound'));
    this.button('soundTools').append(this.sound);
    this.button('save').addEventListener('click', () => run('save'));
    this.button('copyLink').addEventListener('click', () => this.copy(this.address(), siteText.link));
    this.button('embed').addEventListener('click', () => this.copy(this.embedding(), siteText.embedCode));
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

  // After every event the window took, how it stands (the page's
  // `status()`): what there is to save, the pace, the sound, the link.
  update({pace, link, commands}) {
    this.link = link;
    this.button('save').disabled = !commands.save.enabled;
    for (const button of this.paced) {
      const {enabled, checked} = commands[button.id];
      button.setAttribute('aria-disabled', String(!enabled));
      if (button.hasAttribute('aria-pressed')) button.setAttribute('aria-pressed', String(checked));
    }
    this.paceText.textContent = pace;
    this.sound.setAttribute('aria-pressed', String(commands.sound.checked));
  }

  // The picture's own pixels into the clipboard as a PNG, or word that the
  // browser refused.
  async copyPicture() {
    try {
      await this.picture.copy();
    } catch {
      this.tell(siteText.copyRefused);
      return;
    }
    this.tell(copied(siteText.picture));
  }

  // The page's address with the figure on show, without the page's own
  // query (a test's simulated clock).
  address() {
    return location.href.split(/[?#]/)[0] + (this.link ? '#' + this.link : '');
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
    this.tell(copied(what));
  }

  // `text` for a while in the status line.
  tell(text) {
    this.status.textContent = text;
    this.keepClear();
    clearTimeout(this.statusTimer);
    this.statusTimer = setTimeout(() => { this.status.textContent = ''; }, 3000);
  }

  // The note at the bottom of the viewport, or at its top where it would
  // cover the focused control there; again as the focus moves.
  keepClear() {
    if (!this.watching) {
      this.watching = true;
      addEventListener('focusin', () => this.keepClear());
    }
    if (!this.status.textContent) return;
    const covers = () => {
      const note = this.status.getBoundingClientRect();
      const focused = document.activeElement.getBoundingClientRect();
      return note.left < focused.right && focused.left < note.right && note.top < focused.bottom &&
        focused.top < note.bottom;
    };
    this.status.classList.remove('top');
    if (covers()) this.status.classList.add('top');
  }
}

// That `what` is in the clipboard.
function copied(what) {
  return siteText.copied.replace('{what}', what);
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
  label.textContent = siteText.copyByHand;
  const area = document.createElement('textarea');
  area.readOnly = true;
  area.rows = 4;
  area.value = text;
  label.append(area);
  const buttons = document.createElement('div');
  buttons.className = 'buttons';
  const close = document.createElement('button');
  close.type = 'button';
  close.textContent = siteText.close;
  buttons.append(close);
  dialog.append(title, label, buttons);
  close.addEventListener('click', () => dialog.close());
  showModal(dialog);
  area.focus();
  area.select();
}
