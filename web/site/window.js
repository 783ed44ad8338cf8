// One program's window on a page: built from the program's layout table,
// hosting the program compiled to WebAssembly. The page is the program's
// front end, the `host` of the module's Page: it shows the controls and the
// boxes, keeps the fields' texts in the module as they are typed, tells the
// module the real time, forwards every click, key, command and activation,
// and once a frame puts what the module says changed on show: the surface's
// pixels into the <canvas>, its figure in words (for a screen reader, and
// in a line under the window), what the live region announces and the
// sound it made. Every decision is the module's: which timers are due, what
// a box says and answers, what a key presses, whether activation runs,
// which commands can be chosen and what each does, every word a screen
// reader gets and every sample the sound plays.
//
// A link names a figure after "#" ("inner_tracer.html#r:a=2:7", "#start"),
// and may ask for a tempo ("#r:a=99:100&tempo=10"), the sound ("&sound=1")
// and a language ("#r:a=1:3&lang=uk"), which the module opens as if typed
// and pressed, in that language (language.js); the address then follows the
// figure on show at the tempo of the moment, with the sound where it is on
// (it begins at the first key or click), in the page's language. A page in
// another page's <iframe> takes no focus until it is given it.
//
// The window's commands (the picture menu, its keys, and the toolbar's
// buttons) go to the module as on the desktop: it runs the pace's itself and
// hands the picture's back to the page (`runPicture`). The page makes no
// animated GIF: "Uložit animaci…" is not offered, as on a desktop that
// cannot make one.
//
// With ?clock=manual no real time passes: the test seam's advance(ms)
// moves the module's clock, as the script driver's `wait` does.

import {CommandMenu} from './commands.js';
import {buildControls, fitCaptions, nameOf, showWords} from './controls.js';
import {openBox} from './dialogs.js';
import {Picture} from './keep.js';
import {languageChoice, siteText, speak} from './language.js';
import {Placing, placeOnEveryChange} from './placing.js';
import {Sound} from './sound.js';
import {Sheet} from './sheet.js';
import {openTestSeam} from './test-seam.js';
import {Toolbar} from './toolbar.js';
import {CoursePage} from './course.js';

// The site's service worker never mixes two versions' files; should a page
// and its script ever come from two, it says so.
if (document.documentElement.dataset.version !== '@VERSION@') console.error('roulettes: files of two versions');

const program = document.documentElement.dataset.program;
const manualClock = new URLSearchParams(location.search).get('clock') === 'manual';
const host = {};
// What keeps the module from loading (its script or its WebAssembly
// refused, a browser without WebAssembly) shows the page's message at once
// (#notLoaded); what keeps even this script from running shows it a few
// seconds later (style.css).
let module;
try {
  module = await Roulettes();
} catch (error) {
  document.documentElement.classList.add('notLoaded');
  throw error;
}
await speak(module);
document.title = module.programs().find(entry => entry.program === program).caption;
const page = module.Page.open(program, host, !manualClock);
const layout = page.layout();
document.getElementById('caption').textContent = layout.caption;
const form = document.getElementById('Form1');
const controls = buildControls(module, page, layout, form, () => shown());
const canvas = controls.Image1;
const context = canvas.getContext('2d');

// --- The window in the viewport ---------------------------------------

const words = document.getElementById('words');
const main = document.querySelector('main');
// What "OK" draws on at a new resolution is made while the page is idle,
// not on the click.
const idle = self.requestIdleCallback || (work => setTimeout(work, 200));
const placing = new Placing(layout, controls, main, document.getElementById('tools'), words, scale => {
  page.setScale(scale);
  showNews();
  idle(() => page.prepare());
}, () => course.resized());
let fonts = false;
function place() {
  placing.place();
  if (fonts) fitCaptions(form);
}

// --- What changed ---------------------------------------------------------

// What the module has after the events forwarded: the surface's pixels that
// changed; its name and description and the line under the window (the
// words shown under the pointer on the desktop); what the live region
// says: a drawing starts or ends, the pace changes; and the sound.
const announcement = document.getElementById('announcement');
function showNews() {
  const news = page.news();
  if (!news) return;
  if (news.sound.length) sound.play(news.sound);
  if (news.frame) {
    const {left, top, width, height, pixels} = news.frame;
    const clamped = new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length);
    context.putImageData(new ImageData(clamped, width, height), left, top);
  }
  if (news.words) {
    showWords(canvas, news.words);
    words.textContent = news.words.tooltip;
    placing.wordsChanged();
  }
  // A new text node each time, which is said even when its words are the same.
  if (news.announcement) announcement.textContent = news.announcement;
  if (news.note) toolbar.tell(news.note);
  course.told(news);
}

let framePending = false;
function requestFrame() {
  if (framePending) return;
  framePending = true;
  requestAnimationFrame(() => {
    framePending = false;
    showNews();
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
// real time since it opened, and comes back when the next tick falls due,
// which while paused is never: a command sets the wake-up again.
const opened = performance.now();
let simulated = 0;
const now = () => manualClock ? simulated : performance.now() - opened;
const sound = new Sound(now, manualClock);
let wake = 0;
function passTime() {
  page.tellTime(now());
  requestFrame();
  setWake();
}
function setWake() {
  clearTimeout(wake);
  const due = page.nextTick();
  if (!manualClock && Number.isFinite(due)) wake = setTimeout(passTime, Math.max(due - now(), 0));
}

// --- Keeping the picture, the toolbar, the address ----------------------

const image = layout.controls.find(c => c.name === 'Image1');
const picture = new Picture(page, program, image.width, image.height, module.pictureFormats());
new Sheet(page);
const toolbar = new Toolbar(document.getElementById('tools'), picture, layout, module.commands(), runCommand);

// The address names the figure on show, so that copying it shares the
// figure; none while there is none. Replaced, not added to the history.
let addressed = location.hash.slice(1);
function followAddress(link) {
  if (link === addressed) return;
  addressed = link;
  history.replaceState(history.state, '', link ? '#' + link : location.pathname + location.search);
}

// After every event the window took: its frame, and how it stands now, in
// one answer: what the toolbar offers, the address.
function shown() {
  requestFrame();
  const status = page.status();
  toolbar.update(status);
  sound.follow(status.commands.sound.checked);
  followAddress(status.link);
}

// A link typed or followed on an open page opens its figure as the page
// would open with it.
addEventListener('hashchange', () => location.reload());

// Another language: the page again, with the figure on show, in it.
languageChoice(module, document.getElementById('language'), code => {
  const link = module.linkInLanguage(page.status().link, code);
  return location.href.split('#')[0] + (link ? '#' + link : '');
});

// --- The commands -----------------------------------------------------

// The picture's commands, as the module hands them back; the printed page
// is the sheet the module's picture for paper and words make (sheet.js).
// In a sandboxed frame (an origin of its own, "null") the browser neither
// downloads nor prints: the note says so.
const confined = self.origin === 'null';
const pictureCommands = {
  copy: () => toolbar.copyPicture(),
  save: () => (confined ? toolbar.tell(siteText.notInFrame) : picture.showSaveDialog()),
  print: () => {
    if (confined) {
      toolbar.tell(siteText.notInFrame);
      return;
    }
    showNews();
    print();
  },
};

// At the real time of the moment; nothing when the module refuses it.
function runCommand(name) {
  if (!page.command(name, now())) return;
  shown();
  setWake();
}

new CommandMenu(module, {status: () => page.status(), run: runCommand, surface: canvas});

// The page that frames this one, if any: what it is told and may ask.
const course = new CoursePage(program, module.commands(), {
  open: link => {
    if (page.openFigureLink(link, now())) shown();
    setWake();
  },
  run: runCommand,
  height: () => placing.neededHeight(),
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
  repaintImage: requestFrame,
  setButtonEnabled: (button, enabled) => { controls[button].disabled = !enabled; },
  showBox: box => openBox(box, nameOf(module.BoxKind, box.kind).toLowerCase(), answer => {
    page.answered(answer);
    shown();
  }),
  // In a course page's frame the program starts afresh, where elsewhere
  // the launcher of all nine opens.
  end: () => location.assign(course.framed ? location.pathname + location.search : 'index.html'),
  scheduleSlice: () => slices.port2.postMessage(null),
  runPicture: name => pictureCommands[name](),
  pngAddress: pixels => picture.pngAddress(pixels),
});

placeOnEveryChange(place, () => { fonts = true; });

// Activation, once, as the window appears; a link's figure is opened by
// the module after it. Where activation moves no focus, the first stop of
// the tab order has it.
if (!page.openFigureLink(location.hash.slice(1), now())) page.activate();
if (document.activeElement === document.body && !focusLater) {
  const first = layout.tabChain.map(name => controls[name]).find(element => !element.disabled);
  if (first) focus(first);
}
shown();
performance.mark('roulettes-ready');
document.documentElement.dataset.ready = 'true';
idle(() => page.prepare());
course.ready(layout.caption);

if (!manualClock) passTime();

openTestSeam({page, picture, placing, layout, sound, advance: manualClock ? ms => {
  simulated += ms;
  page.tellTime(simulated);
  showNews();
} : undefined});

// Not in a sandboxed frame, whose origin has no workers: there the page
// works only online.
if (!confined && 'serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
