// The window's commands on a page as the module's table has them
// (commands(), keyCommand()): each key works wherever the focus is on the
// page, and the picture menu lists every command the page offers with its
// key, opened by Shift+F10 and the Menu key under the focused control (on
// the surface when nothing has the focus). How the commands stand it asks
// the module in one answer, and what each does, the page; it decides
// neither. Keys that are
// not the window's stay the browser's; a right click keeps the browser's
// own menu, a field's and the surface's.
//
// The menu is a role="menu" of menuitem and menuitemcheckbox elements:
// arrows, Home and End move in it, Enter and Space choose, Escape and Tab
// close it, and the focus goes back where it was. No key works while a box
// is open.

import {siteText} from './language.js';

export class CommandMenu {
  // `module` is the module; `status()` gives the pace in words, which
  // heads its commands, and per command {shown, enabled, checked} (the
  // page's `status()`); `run(name)` runs one, `surface` is the element to
  // open on when nothing has the focus.
  constructor(module, {status, run, surface}) {
    Object.assign(this, {module, status, run, surface});
    this.table = module.commands();
    this.menu = null;
    document.addEventListener('keydown', event => this.keydown(event));
    // The Menu key and Shift+F10 where the browser makes them a contextmenu
    // event too, after the keydown that opened the menu or without one.
    document.addEventListener('contextmenu', event => {
      if (this.menu) {
        event.preventDefault();
      } else if (fromKeyboard(event) && !boxOpen()) {
        event.preventDefault();
        this.open();
      }
    });
  }

  keydown(event) {
    if (this.menu || boxOpen()) return;
    const command = this.module.keyCommand(event.ctrlKey || event.metaKey, event.altKey, event.shiftKey, event.key);
    if (command === 'menu') {
      event.preventDefault();
      this.open();
      return;
    }
    if (!command || !this.status().commands[command].shown) return;
    event.preventDefault();
    this.run(command);
  }

  open() {
    const menu = document.createElement('div');
    menu.id = 'pictureMenu';
    menu.setAttribute('role', 'menu');
    menu.setAttribute('aria-label', siteText.picture);
    menu.tabIndex = -1;  // a click on its heading keeps it open
    let group = menu;
    const {pace, commands} = this.status();
    for (const entry of this.table) {
      const state = commands[entry.name];
      if (!state.shown) continue;
      if (entry.pace && group === menu) {
        // The pace's commands under a heading that tells the pace, as on the desktop.
        menu.append(made('div', {role: 'separator'}));
        const heading = made('div', {class: 'heading', 'aria-hidden': 'true'}, pace);
        group = made('div', {role: 'group', 'aria-label': heading.textContent});
        menu.append(heading, group);
      }
      group.append(this.item(entry, state));
    }
    menu.addEventListener('keydown', event => this.menuKey(event));
    menu.addEventListener('focusout', event => {
      if (!menu.contains(event.relatedTarget)) this.close(false);
    });
    this.hadFocus = document.activeElement;
    this.menu = menu;
    document.body.append(menu);
    this.place(menu);
    this.items()[0].focus();
  }

  item(entry, state) {
    const item = made('div', {
      role: entry.checkable ? 'menuitemcheckbox' : 'menuitem', tabindex: '-1', id: 'menu-' + entry.name,
      'aria-keyshortcuts': entry.key.replace('Ctrl+', 'Control+'),
    });
    if (entry.checkable) item.setAttribute('aria-checked', String(state.checked));
    if (!state.enabled) item.setAttribute('aria-disabled', 'true');
    item.append(made('span', {class: 'label'}, entry.label),
                made('span', {class: 'key', 'aria-hidden': 'true'}, entry.key));
    item.addEventListener('click', () => this.choose(item, entry.name));
    item.addEventListener('pointermove', () => item.focus());
    return item;
  }

  items() {
    return [...this.menu.querySelectorAll('[tabindex]')];
  }

  // Under the focused control, or above it where there is no room below;
  // on the middle of the surface when nothing has the focus. Within the
  // viewport.
  place(menu) {
    const focused = this.hadFocus;
    const {width, height} = menu.getBoundingClientRect();
    let left, top;
    if (focused && focused !== document.body) {
      const box = focused.getBoundingClientRect();
      left = box.left;
      top = box.bottom + height <= innerHeight ? box.bottom : box.top - height;
    } else {
      const box = this.surface.getBoundingClientRect();
      [left, top] = [box.left + box.width / 2, box.top + box.height / 2];
    }
    menu.style.left = Math.max(0, Math.min(left, innerWidth - width)) + 'px';
    menu.style.top = Math.max(0, Math.min(top, innerHeight - height)) + 'px';
  }

  menuKey(event) {
    event.stopPropagation();
    const items = this.items();
    const at = items.indexOf(document.activeElement);
    const move = {ArrowDown: at + 1, ArrowUp: at - 1 + items.length, Home: 0, End: items.length - 1}[event.key];
    if (move !== undefined) {
      event.preventDefault();
      items[move % items.length].focus();
    } else if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      if (at >= 0) this.choose(items[at], items[at].id.slice('menu-'.length));
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      event.preventDefault();
      this.close(true);
    }
  }

  // Runs the command once the menu has gone and the focus is back, so
  // that a dialog it opens gives the focus back there too.
  choose(item, name) {
    if (item.getAttribute('aria-disabled') === 'true') return;
    this.close(true);
    this.run(name);
  }

  // Closes the menu; the focus goes back where it was when `back`.
  close(back) {
    const menu = this.menu;
    if (!menu) return;
    this.menu = null;
    menu.remove();
    if (back && this.hadFocus?.isConnected) this.hadFocus.focus();
  }
}

const boxOpen = () => !!document.querySelector('dialog[open]');

// A contextmenu event from a key: no button of a mouse, and not a finger's
// or a pen's long press (Chromium gives a key's button -1).
const fromKeyboard = event =>
  event.button !== 2 && event.buttons === 0 && !['touch', 'pen'].includes(event.pointerType);

function made(tag, attributes, text) {
  const element = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
  if (text !== undefined) element.textContent = text;
  return element;
}
