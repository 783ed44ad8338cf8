// One program's window on a page: built from the program's layout table,
// hosting the program compiled to WebAssembly. The page is the program's
// front end, the `host` of the module's Page: it shows the controls and the
// boxes, keeps the fields' texts in the module as they are typed, tells the
// module how much time has passed, forwards every click, key and
// activation, and puts what changed on the surface into the <canvas> once
// a frame. Every decision is the module's: which timers are due, what a box
// says and answers, what a key presses, whether activation runs, whether
// there is a picture to save, and every word a screen reader gets: the
// controls' names and descriptions, the surface's figure in words (shown
// also in a line under the window) and what the live region announces of
// its drawing.
//
// A link names a figure after "#" ("inner_tracer.html#r:a=2:7", "#start"),
// and may ask for a tempo ("#r:a=99:100&tempo=10"), which the module opens
// as if typed and pressed; the address then follows the figure on show at
// the tempo of the moment. A page in another page's <iframe> takes no focus
// until it is given it.
//
// The window's commands (the picture menu, its keys, and the toolbar's pace
// buttons) run here as on the desktop: the picture's by the page, the
// pace's by the module's clock. The page makes no animated GIF: "Uložit
// animaci…" is not offered, as on a desktop that cannot make one.
//
// With ?clock=manual no real time passes: roulettes.advance(ms) tells the
// module's clock, as the script driver's `wait` does.

import {CommandMenu} from './commands.js';
import {openBox} from './dialogs.js';
import {Picture} from './keep.js';
import {Placing} from './placing.js';
import {Toolbar} from './toolbar.js';

// The site's service worker never mixes two versions' files; should a page
// and its script ever come from two, it says so.
if (document.documentElement.dataset.version !== '@VERSION@') console.error('roulettes: files of two versions');

const program = document.documentElement.dataset.program;
const manualClock = new URLSearchParams(location.search).get('clock') === 'manual';
const host = {};
const module = await Roulettes();
const page = module.Page.open(program, host, !manualClock);
const layout = page.layout();
const form = document.getElementById('Form1');
const controls = {Form1: form};

// The name under which an enum's value is registered: 'Label', 'Confirm'.
const nameOf = (type, value) => Object.keys(type).find(name => type[name] === value);

// --- The controls, from the table -------------------------------------

function fontOf(control) {
  return control.font.height || parseFloat(controls[control.parent].style.fontSize);
}

// Where the table puts a control; the stylesheet places it from these.
function setBox(element, {left, top, width, height}) {
  for (const [name, value] of Object.entries({left, top, width, height})) {
    if (value !== undefined) element.style.setProperty('--' + name, value + 'px');
  }
}

// The tab order is the window's: its stops first, in its order, then the
// toolbar's buttons (tabindex 0); the browser's own Tab then leaves the
// page after them, also out of an <iframe> into the page around it.
function build() {
  setBox(form, layout);
  form.style.fontSize = layout.fontHeight + 'px';
  for (const c of layout.controls) {
    const kind = nameOf(module.ControlKind, c.kind);
    if (kind === 'Timer') continue;
    const element = makeControl(kind, c);
    element.id = c.name;
    element.classList.add(kind);
    // Buttons and labels say their captions; a field, the group box and the
    // surface take the module's words.
    if (kind === 'Edit' || kind === 'GroupBox' || kind === 'Image') showWords(element, c.words);
    setBox(element, c);
    Object.assign(element.style, {
      fontSize: fontOf(c) + 'px', fontWeight: c.font.bold ? 'bold' : 'normal', color: c.font.red ? '#f00' : '',
    });
    controls[c.parent].append(element);
    controls[c.name] = element;
    const takesFocus = kind === 'Edit' || kind === 'Button';
    if (!takesFocus) continue;
    element.tabIndex = layout.tabChain.indexOf(c.name) + 1 || -1;
    element.addEventListener('keydown', event => {
      const key = event.key === 'Enter' ? module.Key.Enter : module.Key.Other;
      if (page.keyPress(c.name, key, event.repeat)) {
        event.preventDefault();
        shown();
      }
    });
  }
}

function makeControl(kind, c) {
  switch (kind) {
    case 'Image': {
      const canvas = document.createElement('canvas');
      canvas.setAttribute('role', 'img');
      canvas.width = c.width;
      canvas.height = c.height;
      return canvas;
    }
    case 'Label': {
      const label = document.createElement('div');
      label.append(captionSpan(c.caption));
      return label;
    }
    case 'GroupBox': {
      const box = document.createElement('div');
      box.setAttribute('role', 'group');
      const frame = document.createElement('div');
      frame.className = 'frame';
      setBox(frame, {top: Math.round(fontOf(c) / 2)});
      const legend = document.createElement('div');
      legend.className = 'legend';
      legend.append(captionSpan(c.caption));
      box.append(frame, legend);
      return box;
    }
    case 'Edit': {
      const edit = document.createElement('input');
      edit.type = 'text';
      edit.autocomplete = 'off';
      edit.spellcheck = false;
      edit.addEventListener('input', () => page.type(c.name, edit.value));
      return edit;
    }
    case 'Button': {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = c.caption;
      button.disabled = !c.enabled;
      button.addEventListener('click', () => {
        page.click(c.name);
        shown();
      });
      return button;
    }
  }
}

// What a screen reader says of `element`: the module's `words`.
function showWords(element, {name, description}) {
  element.setAttribute('aria-label', name);
  if (description) element.setAttribute('aria-description', description);
  else element.removeAttribute('aria-description');
}

function captionSpan(text) {
  const span = document.createElement('span');
  span.textContent = text;
  return span;
}

// Liberation Sans runs a little wider than the font the tables were
// measured in: a caption that would overflow is condensed to fit. A label
// that wraps (in the column of a narrow screen) needs none.
function fitCaptions() {
  for (const span of form.querySelectorAll('.Label > span, .legend > span')) {
    span.style.transform = '';
    const room = span.closest('.Label') ? span.parentElement.clientWidth : Infinity;
    const width = span.scrollWidth;
    span.style.transform = width > room ? `scaleX(${room / width})` : '';
  }
}

build();
const canvas = controls.Image1;
const context = canvas.getContext('2d');

// --- The window in the viewport ---------------------------------------

const words = document.getElementById('words');
const placing = new Placing(layout, controls, document.getElementById('tools'), words, scale => {
  page.setScale(scale);
  showFrame();
});
let fonts = false;
function place() {
  placing.place();
  if (fonts) fitCaptions();
}

// --- The surface --------------------------------------------------------

let framePending = false;

function showFrame() {
  const frame = page.frame();
  if (!frame) return;
  const {left, top, width, height, pixels} = frame;
  const clamped = new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length);
  context.putImageData(new ImageData(clamped, width, height), left, top);
}

// The figure in words, as the module has it after the events forwarded:
// the surface's name and description, the line under the window (the
// words shown under the pointer on the desktop), and what the live region
// says, only as a drawing starts and ends.
const announcement = document.getElementById('announcement');
function followFigure() {
  const news = page.figureNews();
  if (!news) return;
  if (news.changed) {
    showWords(canvas, news.words);
    words.textContent = news.words.tooltip;
    placing.wordsChanged();
  }
  // A new text node each time, which is said even when its words are the same.
  if (news.announcement) announcement.textContent = news.announcement;
}

function requestFrame() {
  if (framePending) return;
  framePending = true;
  requestAnimationFrame(() => {
    framePending = false;
    showFrame();
    followFigure();
  });
}

// --- Long drawings, a slice a task ------------------------------------

// A message port, not a zero timeout: a chain of timeouts is held to 4 ms
// apiece.
const slices = new MessageChannel();
slices.port1.onmessage = () => {
  page.slice();
  requestFrame();
};

// --- Time -----------------------------------------------------------------

// The module's clock runs the timers at its pace; the page tells it the
// real time that has passed, and comes back when the next tick falls due,
// which while paused is never: a pace command sets the wake-up again.
let told = performance.now();
let wake = 0;
function tellTime() {
  if (manualClock) return;
  const now = performance.now();
  page.passTime(now - told);
  told = now;
}
function passTime() {
  tellTime();
  requestFrame();
  setWake();
}
function setWake() {
  clearTimeout(wake);
  const until = page.untilNextTick();
  if (!manualClock && Number.isFinite(until)) wake = setTimeout(passTime, until);
}

// --- Keeping the picture, the toolbar, the address ----------------------

const image = layout.controls.find(c => c.name === 'Image1');
const picture = new Picture(page, program, image.width, image.height);
const toolbar = new Toolbar(document.getElementById('tools'), page, picture, layout, module.commands(),
                            {state: commandState, run: runCommand});

// The address names the figure on show, so that copying it shares the
// figure; none while there is none. Replaced, not added to the history.
let addressed = location.hash.slice(1);
function followAddress() {
  const link = page.figureLinkShown();
  if (link === addressed) return;
  addressed = link;
  history.replaceState(history.state, '', link ? '#' + link : location.pathname + location.search);
}

// After every event the window took: its frame, what the toolbar offers,
// the address.
function shown() {
  requestFrame();
  toolbar.update();
  followAddress();
}

// A link typed or followed on an open page opens its figure as the page
// would open with it.
addEventListener('hashchange', () => location.reload());

// --- The commands -----------------------------------------------------

// The picture's commands; the printed page is the surface and the figure's
// words under it (style.css, @media print).
const pictureCommands = {
  copy: () => toolbar.copyPicture(),
  save: () => picture.showSaveDialog(),
  print: () => {
    showFrame();
    print();
  },
};

function commandState(name) {
  const pace = page.pace()[name];
  if (pace) return {shown: true, ...pace};
  if (!pictureCommands[name]) return {shown: false, enabled: false, checked: false};
  return {shown: true, enabled: page.pictureShown(), checked: false};
}

// A pace command counts from the real time of the moment.
function runCommand(name) {
  if (!commandState(name).enabled) return;
  if (pictureCommands[name]) {
    pictureCommands[name]();
    return;
  }
  tellTime();
  page.paceCommand(name);
  shown();
  setWake();
}

new CommandMenu(module, {
  state: commandState, run: runCommand, heading: () => page.pace().text, surface: canvas,
});

// --- Start ----------------------------------------------------------------

// The focus moves only within a page that has it: one in an <iframe>, or
// in a tab behind others, takes it when it is given it, where activation
// would have put it unless a click put it elsewhere.
let focusLater = null;
function focus(element) {
  if (document.hasFocus()) element.focus();
  else focusLater = element;
}
// The window is activated again each time the page gets the focus; the
// module runs activation once.
addEventListener('focus', () => {
  if (page.activate()) shown();
  setTimeout(() => {
    if (focusLater && document.activeElement === document.body) focusLater.focus();
    focusLater = null;
  });
});

Object.assign(host, {
  setFieldText: (field, text) => { controls[field].value = text; },
  setFocus: name => focus(controls[name]),
  setImageVisible: visible => { canvas.style.visibility = visible ? '' : 'hidden'; },
  repaintImage: showFrame,
  setButtonEnabled: (button, enabled) => { controls[button].disabled = !enabled; },
  showBox: box => openBox(box, nameOf(module.BoxKind, box.kind).toLowerCase(), answer => {
    page.answered(answer);
    shown();
  }),
  end: () => location.assign('index.html'),
  scheduleSlice: () => slices.port2.postMessage(null),
});

place();
addEventListener('resize', place);
// A new device-pixel ratio (a zoom, another screen) need not resize.
(function watchDensity() {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
    place();
    watchDensity();
  }, {once: true});
})();
// The toolbar's size changes with the font too.
document.fonts.ready.then(() => {
  fonts = true;
  place();
});

// Activation, once, as the window appears; a link's figure is opened by
// the module after it. Where activation moves no focus, the first stop of
// the tab order has it.
if (!page.openFigureLink(location.hash.slice(1))) page.activate();
if (document.activeElement === document.body && !focusLater) {
  const first = layout.tabChain.map(name => controls[name]).find(element => !element.disabled);
  if (first) focus(first);
}
shown();
performance.mark('roulettes-ready');
document.documentElement.dataset.ready = 'true';

if (!manualClock) passTime();

// What tests and the benchmark read, and the simulated clock's handle.
window.roulettes = {
  state: () => page.state(),
  drawing: () => page.drawing(),
  // The surface's own pixels as a PNG, whatever the screen's density.
  raster: () => {
    const pixels = page.raster();
    return pixels ? picture.canvas(pixels).toDataURL('image/png') : null;
  },
  scale: () => placing.scale,
  layout: () => layout,
  advance: manualClock ? ms => {
    page.passTime(ms);
    showFrame();
    followFigure();
  } : undefined,
};

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
