// One program's window on a page: built from the program's layout table,
// hosting the program compiled to WebAssembly. The page is the program's
// front end (Module.host): it shows the controls, keeps the fields' texts in
// the module as they are typed, runs the timers, shows the dialogs, and puts
// what changed on the surface into the <canvas> once a frame. Every decision
// is the module's.
//
// The dialogs do not block, since a blocking one (alert, confirm) would stop
// the timers: the message and error boxes end their handler anyway, and the
// close question's answer goes back to the module when it is given. While a
// dialog is open the slices of a long drawing wait, as behind the window's
// modal dialogs.
//
// With ?clock=manual the timers keep simulated time, advanced only by
// roulettes.advance(ms), as the script driver's `wait` does.

import {openBox} from './dialogs.js';

// The site's service worker never mixes two versions' files; should a page
// and its script ever come from two, it says so.
if (document.documentElement.dataset.version !== '@VERSION@') console.error('roulettes: files of two versions');
import {Picture} from './keep.js';

const program = document.documentElement.dataset.program;
const manualClock = new URLSearchParams(location.search).get('clock') === 'manual';
const host = {};
const module = await Roulettes({host});
const call = (name, args = [], ret = 'number') =>
  module.ccall(name, ret, args.map(arg => typeof arg === 'number' ? 'number' : 'string'), args);

call('rw_open', [program]);
const layout = JSON.parse(call('rw_layout', [], 'string'));
const form = document.getElementById('Form1');
const controls = {Form1: form};
let openDialogs = 0;

// --- The controls, from the table -------------------------------------

function fontOf(control) {
  return control.fontHeight || parseFloat(controls[control.parent].style.fontSize);
}

function build() {
  document.title = layout.caption;
  form.style.width = layout.width + 'px';
  form.style.height = layout.height + 'px';
  form.style.fontSize = layout.fontHeight + 'px';
  for (const c of layout.controls) {
    if (c.kind === 'Timer') continue;
    const element = makeControl(c);
    element.id = c.name;
    element.classList.add(c.kind);
    Object.assign(element.style, {
      left: c.left + 'px', top: c.top + 'px', width: c.width + 'px', height: c.height + 'px',
      fontSize: fontOf(c) + 'px', fontWeight: c.bold ? 'bold' : 'normal', color: c.red ? '#f00' : '',
    });
    controls[c.parent].append(element);
    controls[c.name] = element;
    const takesFocus = c.kind === 'Edit' || c.kind === 'Button';
    if (takesFocus && !layout.tabChain.includes(c.name)) element.tabIndex = -1;
  }
}

function makeControl(c) {
  switch (c.kind) {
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
      edit.addEventListener('input', () => call('rw_type', [c.name, edit.value], null));
      return edit;
    }
    case 'Button': {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = c.caption;
      button.disabled = !c.enabled;
      button.addEventListener('click', () => {
        call('rw_click', [c.name]);
        requestFrame();
      });
      // Enter presses a focused button once, however long it is held.
      button.addEventListener('keydown', event => {
        if (event.key === 'Enter' && event.repeat) event.preventDefault();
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
    call('rw_set_scale', [scale], null);
    showFrame();
  }
}

// --- The surface --------------------------------------------------------

let framePending = false;

function showFrame() {
  const frame = call('rw_frame');  // may grow the memory, and with it replace its buffer
  const [left, top, width, height, address] = new Int32Array(module.HEAP32.buffer, frame, 5);
  if (width === 0) return;
  const pixels = new Uint8ClampedArray(module.HEAPU8.buffer, address, width * height * 4);
  context.putImageData(new ImageData(pixels, width, height), left, top);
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
let sliceWaiting = false;
slices.port1.onmessage = () => {
  if (openDialogs > 0) {
    sliceWaiting = true;
    return;
  }
  call('rw_slice', [], null);
  requestFrame();
};
const scheduleSlice = () => slices.port2.postMessage(null);

// --- Timers -------------------------------------------------------------

// Every timer falls due once per interval from the start; due ticks are
// delivered in time order, the lower timer number first at one moment.
// Ticks that the page could not serve in time (the browser was busy, or
// held back a background tab's timers) are delivered late rather than
// lost, so that an animation keeps its length; only after more than a
// second behind does a timer start afresh from now.
const byNumber = (a, b) => a.name.length - b.name.length || (a.name < b.name ? -1 : 1);
const timers = layout.controls.filter(c => c.kind === 'Timer')
  .map(c => ({name: c.name, interval: c.interval, due: 0})).sort(byNumber);
let now = manualClock ? 0 : performance.now();
for (const timer of timers) timer.due = now + timer.interval;

function deliverDue(until, live) {
  for (;;) {
    let next = null;
    for (const timer of timers) {
      if (timer.due <= until && (!next || timer.due < next.due)) next = timer;
    }
    if (!next) return;
    now = next.due;
    next.due += next.interval;
    if (live && until - next.due > 1000) next.due = until + next.interval;
    call('rw_tick', [next.name], null);
    requestFrame();
  }
}

function runTimers() {
  deliverDue(performance.now(), true);
  const next = Math.min(...timers.map(timer => timer.due));
  setTimeout(runTimers, Math.max(0, next - performance.now()));
}

// --- Dialogs ------------------------------------------------------------

function showDialog(kind, text) {
  ++openDialogs;
  openBox(kind, kind === 'confirm' ? 'Confirm' : program, text, answer => {
    --openDialogs;
    if (kind === 'confirm') call('rw_close_answer', [answer], null);
    requestFrame();
    if (openDialogs === 0 && sliceWaiting) {
      sliceWaiting = false;
      scheduleSlice();
    }
  });
}

// --- Keeping the picture ------------------------------------------------

const image = layout.controls.find(c => c.name === 'Image1');
const picture = new Picture(module, call, program, image.width, image.height);
const surfaceShown = () => canvas.style.visibility !== 'hidden' && call('rw_raster') !== 0;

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
    if (surfaceShown()) picture.showSaveDialog();
  }
});

// --- Start ----------------------------------------------------------------

Object.assign(host, {
  setFieldText: (field, text) => { controls[field].value = text; },
  setFocus: name => controls[name].focus(),
  setImageVisible: visible => { canvas.style.visibility = visible ? '' : 'hidden'; },
  repaintImage: showFrame,
  setButtonEnabled: (button, enabled) => { controls[button].disabled = !enabled; },
  showDialog,
  end: () => location.assign('index.html'),
  scheduleSlice,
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

// Activation: when the window first has the focus.
let activated = false;
const activate = () => {
  if (activated) return;
  activated = true;
  call('rw_activate', [], null);
  // Where activation moves no focus, the first stop of the tab order has it.
  if (document.activeElement === document.body) {
    layout.tabChain.map(name => controls[name]).find(element => !element.disabled)?.focus();
  }
  requestFrame();
  performance.mark('roulettes-ready');
  document.documentElement.dataset.ready = 'true';
};
if (document.hasFocus()) activate();
else addEventListener('focus', activate, {once: true});

if (!manualClock) runTimers();

// What tests and the benchmark read, and the simulated clock's handle.
window.roulettes = {
  state: () => Object.fromEntries(call('rw_state', [], 'string').trim().split('\n')
    .map(line => line.split(' ')).map(([name, value]) => [name, Number(value)])),
  drawing: () => call('rw_drawing') !== 0,
  // The surface's own pixels as a PNG, whatever the screen's density.
  raster: () => {
    const address = call('rw_raster');
    return address ? picture.canvas(address).toDataURL('image/png') : null;
  },
  scale: () => scale,
  advance: manualClock ? ms => {
    const until = now + ms;
    deliverDue(until, false);
    now = until;
    showFrame();
  } : undefined,
};

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
