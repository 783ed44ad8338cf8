// Where the window and its toolbar stand in the viewport, and at what
// resolution the surface is drawn. The window keeps its table's layout,
// scaled to the largest size that leaves room for the toolbar, as a column
// to its right or a row below it, whichever leaves more. On a screen held
// upright and narrower than the window (a phone), it is too small to read
// that way: there the controls stand in a column as wide as the screen,
// their texts at their own sizes, and the surface below them (style.css,
// body.flow). Nothing here changes what the window does.

// Room between the window and the toolbar.
const GAP = 6;

export class Placing {
  // `layout` is the module's layout of the window, `controls` its elements
  // by name, `tools` the toolbar; `scaled(scale)` is told each new
  // resolution of the surface, a whole multiple of its own.
  constructor(layout, controls, tools, scaled) {
    Object.assign(this, {layout, controls, tools, scaled});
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
      this.tools.style.left = this.tools.style.top = '';
      const room = this.form.clientWidth - 16;  // within its padding
      for (const c of this.shrinking) {
        this.controls[c.name].style.setProperty('--shrink', Math.min(1, room / c.width));
      }
      shown = this.canvas.clientWidth / this.image.width;
    } else {
      shown = this.beside(ratio);
    }
    this.form.style.visibility = this.tools.style.visibility = 'visible';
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

  // The window scaled and centred with the toolbar beside it; the scale.
  beside(ratio) {
    const {width, height} = this.layout;
    let best;
    for (const side of ['column', 'row']) {
      this.tools.className = side;
      const tools = this.tools.getBoundingClientRect();  // not rounded, as offsetWidth is
      const fit = side === 'column'
        ? Math.min((innerWidth - tools.width - GAP) / width, innerHeight / height)
        : Math.min(innerWidth / width, (innerHeight - tools.height - GAP) / height);
      if (!best || fit > best.fit) best = {side, fit, tools};
    }
    const {side, fit, tools} = best;
    this.tools.className = side;
    const [shownWidth, shownHeight] = [width * fit, height * fit];
    const [blockWidth, blockHeight] = side === 'column'
      ? [shownWidth + GAP + tools.width, Math.max(shownHeight, tools.height)]
      : [Math.max(shownWidth, tools.width), shownHeight + GAP + tools.height];
    // On whole device pixels, so that a surface pixel is not spread over
    // two; down, so that nothing passes the viewport's edge.
    const snap = value => Math.floor(value * ratio) / ratio;
    const left = snap((innerWidth - blockWidth) / 2 + (side === 'row' ? (blockWidth - shownWidth) / 2 : 0));
    const top = snap((innerHeight - blockHeight) / 2);
    this.form.style.transform = `translate(${left}px, ${top}px) scale(${fit})`;
    if (side === 'column') {
      this.tools.style.left = left + shownWidth + GAP + 'px';
      this.tools.style.top = top + 'px';
    } else {
      this.tools.style.left = (innerWidth - tools.width) / 2 + 'px';
      this.tools.style.top = top + shownHeight + GAP + 'px';
    }
    return fit;
  }
}
