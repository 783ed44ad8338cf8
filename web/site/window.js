// One program's window on a page: built from the program's layout table,
// hosting the program compiled to WebAssembly. The page is the program's
// front end, the `host` of the module's Page: it shows the controls and the
// boxes, keeps the fields' texts in the module as they are typed, tells the
// module how much time has passed, forwards every click, key and
// activation, and puts what changed on the surface into the <canvas> once
// a frame. Every decision is the module's: which timers are due, what a box
// says and answers, what a key presses, whether activation runs, whether
// there is a picture to save.
//
// With ?clock=manual no real time passes: roulettes.advance(ms) tells the
// module's clock, as the script driver's `wait` does.

import {openBox} from './dialogs.js';
import {Picture} from './keep.js';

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

function build() {
  document.title = layout.caption;
  form.style.width = layout.width + 'px';
  form.style.height = layout.height + 'px';
  form.style.fontSize = layout.fontHeight + 'px';
  for (const c of layout.controls) {
    const kind = nameOf(module.ControlKind, c.kind);
    if (kind === 'Timer') continue;
    const element = makeControl(kind, c);
    element.id = c.name;
    element.classList.add(kind);
    Object.assign(element.style, {
      left: c.left + 'px', top: c.top + 'px', width: c.width + 'px', height: c.height + 'px',
      fontSize: fontOf(c) + 'px', fontWeight: c.font.bold ? 'bold' : 'normal', color: c.font.red ? '#f00' : '',
    });
    controls[c.parent].append(element);
    controls[c.name] = element;
    const takesFocus = kind === 'Edit' || kind === 'Button';
    if (!takesFocus) continue;
    if (!layout.tabChain.includes(c.name)) element.tabIndex = -1;
    element.addEventListener('keydown', event => {
      const key = event.key === 'Enter' ? module.Key.Enter : module.Key.Other;
      if (page.keyPress(c.name, key, event.repeat)) {
        event.preventDefault();
        requestFrame();
      }
    });
  }
}

function makeControl(kind, c) {
  switch (kind) {
    case 'Image': {
      const canvas = document.createElement('canvas');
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
      box.setAttribute('aria-label', c.caption);
      const frame = document.createElement('div');
      frame.className = 'frame';
      frame.style.top = Math.round(fontOf(c) / 2) + 'px';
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
        requestFrame();
      });
      return button;
    }
  }
}

function captionSpan(text) {
  const span = document.createElement('span');
  span.textContent = text;
  return span;
}

// Liberation Sans runs a little wider than the font the tables were
// measured in: a caption that would overflow is condensed to fit.
function fitCaptions() {
  for (const span of form.querySelectorAll('.Label > span, .legend > span')) {
    const room = span.closest('.Label') ? span.parentElement.clientWidth : Infinity;
    const width = span.scrollWidth;
    span.style.transform = width > room ? `scaleX(${room / width})` : '';
  }
}

build();
const canvas = controls.Image1;
const context = canvas.getContext('2d');
let scale = 1;

// --- The window in the viewport ---------------------------------------

// The window fills the viewport in its own proportions. The surface is
// drawn at the whole multiple of its resolution that the screen's pixels
// ask for, the next one up where the ratio is not whole: the browser then
// scales down, never up.
function place() {
  const ratio = window.devicePixelRatio || 1;
  const fit = Math.min(innerWidth / layout.width, innerHeight / layout.height);
  // On whole device pixels, so that a surface pixel is not spread over two.
  const left = Math.round((innerWidth - layout.width * fit) / 2 * ratio) / ratio;
  const top = Math.round((innerHeight - layout.height * fit) / 2 * ratio) / ratio;
  form.style.transform = `translate(${left}px, ${top}px) scale(${fit})`;
  const wanted = Math.min(4, Math.max(1, Math.ceil(fit * ratio - 0.01)));
  if (wanted !== scale) {
    scale = wanted;
    canvas.width = canvas.clientWidth * scale;
    canvas.height = canvas.clientHeight * scale;
    page.setScale(scale);
    showFrame();
  }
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

function requestFrame() {
  if (framePending) return;
  framePending = true;
  requestAnimationFrame(() => {
    framePending = false;
    showFrame();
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

// The module's clock runs the timers; the page tells it the real time that
// has passed, and comes back when the next tick falls due.
let told = performance.now();
function passTime() {
  const now = performance.now();
  page.passTime(now - told);
  told = now;
  requestFrame();
  setTimeout(passTime, page.untilNextTick());
}

// --- Keeping the picture ------------------------------------------------

const image = layout.controls.find(c => c.name === 'Image1');
const picture = new Picture(page, program, image.width, image.height);

// --- Keys -----------------------------------------------------------------

document.addEventListener('keydown', event => {
  if (document.querySelector('dialog[open]')) return;
  if (event.key === 'Tab' && !event.ctrlKey && !event.altKey) {
    // Round the window's tab order, as in the window.
    const chain = layout.tabChain.map(name => controls[name]).filter(element => !element.disabled);
    if (chain.length === 0) return;
    event.preventDefault();
    const at = chain.indexOf(document.activeElement);
    const step = event.shiftKey ? -1 : 1;
    const next = at < 0 ? (step > 0 ? 0 : chain.length - 1) : (at + step + chain.length) % chain.length;
    chain[next].focus();
  } else if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 's') {
    event.preventDefault();
    if (page.pictureShown()) picture.showSaveDialog();
  }
});

// --- Start ----------------------------------------------------------------

Object.assign(host, {
  setFieldText: (field, text) => { controls[field].value = text; },
  setFocus: name => controls[name].focus(),
  setImageVisible: visible => { canvas.style.visibility = visible ? '' : 'hidden'; },
  repaintImage: showFrame,
  setButtonEnabled: (button, enabled) => { controls[button].disabled = !enabled; },
  showBox: box => openBox(box, nameOf(module.BoxKind, box.kind).toLowerCase(), answer => {
    page.answered(answer);
    requestFrame();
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
form.style.visibility = 'visible';
document.fonts.ready.then(fitCaptions);

// Every time the page gets the focus; the module runs activation once.
const activate = () => {
  if (!page.activate()) return;
  // Where activation moves no focus, the first stop of the tab order has it.
  if (document.activeElement === document.body) {
    layout.tabChain.map(name => controls[name]).find(element => !element.disabled)?.focus();
  }
  requestFrame();
  performance.mark('roulettes-ready');
  document.documentElement.dataset.ready = 'true';
};
addEventListener('focus', activate);
if (document.hasFocus()) activate();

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
  scale: () => scale,
  advance: manualClock ? ms => {
    page.passTime(ms);
    showFrame();
  } : undefined,
};

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
