// Where the window, the line of its figure in words and its toolbar stand
// in the viewport, and at what resolution the surface is drawn. The window
// keeps its table's layout, scaled to the largest size that leaves room for
// the line under it, as wide as the window, and for the toolbar, as a
// column to its right or a row below the line, whichever leaves more. On a
// screen held upright and narrower than the window (a phone), it is too
// small to read that way: there the controls stand in a column as wide as
// the screen, their texts at their own sizes, the surface below them and
// the line below it (style.css, body.flow). Nothing here changes what the
// window does.

// Room between the window and the toolbar.
const GAP = 6;

export class Placing {
  // `layout` is the module's layout of the window, `controls` its elements
  // by name, `tools` the toolbar, `words` the line of the figure in words;
  // `scaled(scale)` is told each new resolution of the surface, a whole
  // multiple of its own.
  constructor(layout, controls, tools, words, scaled) {
    Object.assign(this, {layout, controls, tools, words, scaled});
    this.wordsHeight = 0;
    this.form = controls.Form1;
    this.canvas = controls.Image1;
    this.image = layout.controls.find(c => c.name === 'Image1');
    this.scale = 1;
    // In the column, the window's controls in the order they stand in it,
    // row by row, and the surface after them.
    const shown = layout.controls.filter(c => c.parent === 'Form1' && controls[c.name] && c.name !== 'Image1');
    shown.sort((a, b) => a.top - b.top || a.left - b.left);
    shown.forEach((c, order) => controls[c.name].style.setProperty('--order', order));
    this.canvas.style.setProperty('--order', shown.length);
    // Those that keep their own layout, scaled down if wider than the screen.
    this.shrinking = shown.filter(c => controls[c.name].matches('.GroupBox, .Button'));
  }

  // Whether the window goes into the column: upright and narrower than it.
  get flow() {
    return innerHeight > innerWidth && innerWidth < this.layout.width;
  }

  place() {
    const flow = this.flow;
    document.body.classList.toggle('flow', flow);
    const ratio = window.devicePixelRatio || 1;
    let shown;  // how many CSS pixels a surface pixel takes
    if (flow) {
      this.form.style.transform = '';
      this.tools.className = 'row';
      for (const element of [this.tools, this.words]) element.style.left = element.style.top = '';
      this.words.style.width = '';
      const room = this.form.clientWidth - 16;  // within its padding
      for (const c of this.shrinking) {
        this.controls[c.name].style.setProperty('--shrink', Math.min(1, room / c.width));
      }
      shown = this.canvas.clientWidth / this.image.width;
    } else {
      shown = this.beside(ratio);
    }
    this.form.style.visibility = this.tools.style.visibility = this.words.style.visibility = 'visible';
    // The next whole multiple up where the ratio is not whole: the browser
    // then scales down, never up.
    const wanted = Math.min(4, Math.max(1, Math.ceil(shown * ratio - 0.01)));
    if (wanted !== this.scale) {
      this.scale = wanted;
      this.canvas.width = this.image.width * wanted;
      this.canvas.height = this.image.height * wanted;
      this.scaled(wanted);
    }
  }

  // The line's words changed: the window is placed again if the line is no
  // longer as high as when it was placed.
  wordsChanged() {
    if (!this.flow && this.wordsAt(this.words.getBoundingClientRect().width) !== this.wordsHeight) this.place();
  }

  // The height of the line at this width.
  wordsAt(width) {
    this.words.style.width = width + 'px';
    return this.words.getBoundingClientRect().height;
  }

  // The window scaled and centred with the line under it and the toolbar
  // beside them; the scale.
  beside(ratio) {
    const {width, height} = this.layout;
    let best;
    for (const side of ['column', 'row']) {
      this.tools.className = side;
      // The language's choice gives way where the column would be taller
      // than the viewport (a small <iframe>, whose link names its language).
      if (side === 'column' && this.tools.getBoundingClientRect().height > innerHeight) this.tools.className += ' crowded';
      const tools = this.tools.getBoundingClientRect();  // not rounded, as offsetWidth is
      // The line wraps more as the window narrows, which narrows the
      // window: a few rounds settle it.
      let fit = Infinity, words = 0;
      for (let round = 0; round < 4; ++round) {
        fit = side === 'column'
          ? Math.min((innerWidth - tools.width - GAP) / width, (innerHeight - words - GAP) / height)
          : Math.min(innerWidth / width, (innerHeight - words - tools.height - 2 * GAP) / height);
        const needed = this.wordsAt(width * fit);
        if (needed <= words) break;
        words = needed;
      }
      if (!best || fit > best.fit) best = {side, fit, tools, words, crowded: this.tools.className.slice(side.length)};
    }
    const {side, fit, tools, words, crowded} = best;
    this.tools.className = side + crowded;
    const [shownWidth, shownHeight] = [width * fit, height * fit];
    this.wordsHeight = this.wordsAt(shownWidth);
    const [blockWidth, blockHeight] = side === 'column'
      ? [shownWidth + GAP + tools.width, Math.max(shownHeight + GAP + words, tools.height)]
      : [Math.max(shownWidth, tools.width), shownHeight + GAP + words + GAP + tools.height];
    // On whole device pixels, so that a surface pixel is not spread over
    // two; down, so that nothing passes the viewport's edge.
    const snap = value => Math.floor(value * ratio) / ratio;
    const left = snap((innerWidth - blockWidth) / 2 + (side === 'row' ? (blockWidth - shownWidth) / 2 : 0));
    const top = snap((innerHeight - blockHeight) / 2);
    this.form.style.transform = `translate(${left}px, ${top}px) scale(${fit})`;
    this.words.style.left = left + 'px';
    this.words.style.top = top + shownHeight + GAP + 'px';
    if (side === 'column') {
      this.tools.style.left = left + shownWidth + GAP + 'px';
      this.tools.style.top = top + 'px';
    } else {
      this.tools.style.left = (innerWidth - tools.width) / 2 + 'px';
      this.tools.style.top = top + shownHeight + GAP + words + GAP + 'px';
    }
    return fit;
  }
}
