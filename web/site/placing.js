// Where the window, the line of its figure in words and its toolbar stand
// in the viewport, and at what resolution the surface is drawn.
//
// While its text stays readable, the window keeps its table's layout: the
// window, the line under it and the toolbar (a column to its right or a row
// below the line, whichever leaves more) are scaled as one block to fit the
// viewport, never above the window's own size but in full screen, where
// they fill it. Readable is at least 0.8 of the window's own font on a
// screen driven by a mouse; on a touch screen text of 12 CSS pixels and
// targets of 24 at least. Since the block is never larger than its own
// size, each step of the browser's zoom shows it larger on the screen, or,
// once it fills the viewport, as large; once it would be too small to read,
// the page is a column instead (style.css, body.flow): the controls at
// their own sizes, as wide as the viewport, their texts wrapping, the
// surface below them (or beside them where the viewport is wide enough),
// never larger than the viewport, then the line and the toolbar. The page
// then scrolls up and down, never sideways. Nothing here changes what the
// window does.

// Room between the window and the toolbar.
const GAP = 6;
// The column's margin, and the narrowest column of controls that stands
// beside the surface.
const MARGIN = 8;
const COLUMN = 320;

export class Placing {
  // `layout` is the module's layout of the window, `controls` its elements
  // by name, `main` holds the window, `tools` the toolbar, `words` the line
  // of the figure in words; `scaled(scale)` is told each new resolution of
  // the surface, a whole multiple of its own; `resized()` follows each
  // new placing.
  constructor(layout, controls, main, tools, words, scaled, resized = () => {}) {
    Object.assign(this, {layout, controls, main, tools, words, scaled, resized});
    this.form = controls.Form1;
    this.canvas = controls.Image1;
    this.image = layout.controls.find(c => c.name === 'Image1');
    this.canvas.style.setProperty('--aspect', this.image.width / this.image.height);
    this.scale = 1;
    this.shown = 1;
    // In the column, the window's controls (and a group box's) in the order
    // they stand in it, row by row, and the surface after them; each row of
    // a group box begins a line of its own there (a .break before it).
    const boxes = layout.controls.filter(c => controls[c.name]?.matches('.GroupBox')).map(c => c.name);
    for (const parent of ['Form1', ...boxes]) {
      const inside = layout.controls.filter(c => c.parent === parent && controls[c.name] && c.name !== 'Image1');
      inside.sort((a, b) => a.top - b.top || a.left - b.left);
      inside.forEach((c, order) => {
        controls[c.name].style.setProperty('--order', 2 * order);
        const before = inside[order - 1];
        if (parent === 'Form1' || !before || c.top < before.top + before.height / 2) return;
        const line = document.createElement('div');
        line.className = 'break';
        line.style.setProperty('--order', 2 * order - 1);
        controls[parent].append(line);
      });
      if (parent === 'Form1') this.canvas.style.setProperty('--order', 2 * inside.length);
    }
    // The smallest text and target of the window and the toolbar, in CSS
    // pixels at its own size.
    const sizes = [...this.form.querySelectorAll('span, button, input'), ...tools.querySelectorAll('button, span')]
      .map(element => parseFloat(getComputedStyle(element).fontSize));
    this.smallestText = Math.min(...sizes);
    const targets = [...this.form.querySelectorAll('button, input'), ...tools.querySelectorAll('button')]
      .map(element => [element.offsetWidth, element.offsetHeight]).flat().filter(size => size > 0);
    this.smallestTarget = Math.min(...targets);
  }

  // The smallest scale the window's text can be read at on this screen.
  readable() {
    if (!matchMedia('(pointer: coarse)').matches) return 0.8;
    return Math.max(12 / this.smallestText, 24 / this.smallestTarget);
  }

  get flow() {
    return document.body.classList.contains('flow');
  }

  place() {
    const ratio = window.devicePixelRatio || 1;
    // The block is measured out of the column, which loses the column's
    // scrolling: it is put back.
    const scrolled = scrollY;
    const block = this.block();
    const readable = this.readable();
    const flow = block.fit < readable;
    document.body.classList.toggle('flow', flow);
    let shown;  // how many CSS pixels a surface pixel takes
    if (flow) {
      shown = this.column();
      scrollTo(0, scrolled);
    } else {
      const largest = document.fullscreenElement ? Infinity : Math.max(1, readable);
      shown = this.beside(block, Math.min(block.fit, largest), ratio);
    }
    this.shown = shown;
    this.main.style.visibility = 'visible';
    // The next whole multiple up where the ratio is not whole: the browser
    // then scales down, never up.
    const wanted = Math.min(4, Math.max(1, Math.ceil(shown * ratio - 0.01)));
    if (wanted !== this.scale) {
      this.scale = wanted;
      this.canvas.width = this.image.width * wanted;
      this.canvas.height = this.image.height * wanted;
      this.scaled(wanted);
    }
    this.placedFor = [innerWidth, innerHeight, ratio];
    this.resized();
  }

  // The line's words changed: the window is placed again if the line is no
  // longer as high as when it was placed.
  wordsChanged() {
    if (!this.flow && this.words.offsetHeight !== this.wordsHeight) this.place();
  }

  // The height the page needs at the width it has: the block's at the
  // width it fits, or the column's.
  neededHeight() {
    const largest = Math.max(1, this.readable());
    const scaleOf = side => Math.min(innerWidth / side.width, largest);
    const best = this.sides.reduce((a, b) => (scaleOf(b) > scaleOf(a) ? b : a));
    if (scaleOf(best) >= this.readable()) return Math.ceil(best.height * scaleOf(best));
    return Math.ceil(document.documentElement.scrollHeight);
  }

  // The window, the line and the toolbar as one block at their own size,
  // in the arrangement that fits the viewport at the larger scale.
  block() {
    document.body.classList.remove('flow');
    // Measured at their own size, with room for the toolbar's widest row.
    this.main.style.transform = '';
    this.main.style.width = 2 * this.layout.width + 'px';
    const {width, height} = this.layout;
    this.words.style.width = width + 'px';
    this.wordsHeight = this.words.offsetHeight;
    const words = this.wordsHeight;
    this.sides = ['column', 'row'].map(side => {
      this.tools.className = side;
      this.tools.style.maxWidth = side === 'row' ? width + 'px' : '';
      const tools = this.tools.getBoundingClientRect();  // not rounded, as offsetWidth is
      const [blockWidth, blockHeight] = side === 'column'
        ? [width + GAP + tools.width, Math.max(height + GAP + words, tools.height)]
        : [Math.max(width, tools.width), height + GAP + words + GAP + tools.height];
      const fit = Math.min(innerWidth / blockWidth, innerHeight / blockHeight);
      return {side, width: blockWidth, height: blockHeight, tools, fit};
    });
    return this.sides.reduce((a, b) => (b.fit > a.fit ? b : a));
  }

  // The block scaled by `fit` and centred; the scale the surface is shown at.
  beside({side, width, height, tools}, fit, ratio) {
    this.tools.className = side;
    this.tools.style.maxWidth = side === 'row' ? this.layout.width + 'px' : '';
    this.canvas.style.width = this.canvas.style.height = '';
    this.main.style.width = width + 'px';
    this.main.style.height = height + 'px';
    // On whole device pixels, so that a surface pixel is not spread over
    // two; down, so that nothing passes the viewport's edge.
    const snap = value => Math.floor(value * ratio) / ratio;
    const left = snap((innerWidth - width * fit) / 2);
    const top = snap((innerHeight - height * fit) / 2);
    this.main.style.transform = `translate(${left}px, ${top}px) scale(${fit})`;
    const below = this.layout.height + GAP;
    const wordsLeft = side === 'row' ? (width - this.layout.width) / 2 : 0;
    Object.assign(this.words.style, {left: wordsLeft + 'px', top: below + 'px'});
    Object.assign(this.tools.style, side === 'column'
      ? {left: this.layout.width + GAP + 'px', top: '0px'}
      : {left: (width - tools.width) / 2 + 'px', top: below + this.wordsHeight + GAP + 'px'});
    return fit;
  }

  // The column: the surface as large as the room beside the controls or
  // below them leaves, within one screen; the scale it is shown at.
  column() {
    for (const element of [this.main, this.words, this.tools]) element.style.cssText = '';
    this.tools.className = 'row';
    this.main.style.visibility = 'visible';
    const aspect = this.image.width / this.image.height;
    const high = innerHeight - 2 * MARGIN;
    const side = high * aspect + COLUMN + 3 * MARGIN <= innerWidth;
    document.body.classList.toggle('side', side);
    const room = side ? innerWidth - COLUMN - 3 * MARGIN : document.documentElement.clientWidth - 2 * MARGIN;
    const width = Math.min(room, high * aspect);
    this.canvas.style.width = width + 'px';
    this.canvas.style.height = width / aspect + 'px';
    this.main.style.setProperty('--surface', width + 'px');
    return width / this.image.width;
  }
}

// `place` now and again on every change that may move the block: the
// viewport's size; its device-pixel ratio (a zoom, another screen), which
// need not resize; a touch screen, which asks for larger text and targets
// than a mouse's; full screen; and the fonts, once `loaded` is told they
// are, since the toolbar's size changes with them.
export function placeOnEveryChange(place, loaded) {
  place();
  addEventListener('resize', place);
  (function watchDensity() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
      place();
      watchDensity();
    }, {once: true});
  })();
  matchMedia('(pointer: coarse)').addEventListener('change', place);
  addEventListener('fullscreenchange', place);
  document.fonts.ready.then(() => {
    loaded();
    place();
  });
}
