// The printed page, for a worksheet: an element shown only on paper
// (print.css), made afresh as printing begins from what the module says of
// the figure on show: its heading (the window's caption and the ratios),
// the window's equations, the picture for paper (the drawing as SVG in the
// paper's colours, which a black-and-white printer keeps) and the figure's
// sentence, with the page's link as text under them, so that a worksheet
// opens the figure again. The print styles fit it on one page, either way
// round, the picture whole and as large as fits. It changes nothing on the
// screen.

export class Sheet {
  constructor(page) {
    this.page = page;
    this.element = Object.assign(document.createElement('div'), {id: 'sheet', hidden: true});
    document.body.append(this.element);
    addEventListener('beforeprint', () => this.fill());
  }

  fill() {
    const {heading, equations, sentence, svg} = this.page.sheet();
    const line = (className, text) => Object.assign(document.createElement('p'), {className, textContent: text});
    const figure = Object.assign(document.createElement('div'), {className: 'figure'});
    if (svg) figure.append(new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement);
    this.element.replaceChildren(line('heading', heading), ...equations.map(text => line('equation', text)), figure,
                                 line('sentence', sentence), line('link', location.href));
  }
}
