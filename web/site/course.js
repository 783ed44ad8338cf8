// The page in a course page's frame: what it tells the page around it, and
// what it takes from it, by postMessage, and nothing at all when it is not
// framed. Every message is a plain object with a `type` and the
// `version` of these messages:
//
//   told:  {type: 'ready', program, caption}       once the window stands
//          {type: 'figure', program, ratios, sentence, link}
//                                                  after each "OK"
//          {type: 'closed', program, link}         when the curve closes
//          {type: 'size', width, height}           the height the page
//                                                  needs in the width it has,
//                                                  whenever that changes
//   taken: {type: 'open', link}                    a figure link
//          {type: 'pause' | 'step' | 'slower' | 'faster'}
//                                                  the pace's commands
//
// What it tells comes from the module's news (the figure, its sentence and
// link, the curve closed); the page holds nothing private, so any page may
// listen. It takes messages only from the page that frames it, and leaves
// those it does not know.

const VERSION = 1;

export class CoursePage {
  // `commands` is the module's table of commands; `page.open(link)` opens
  // a figure link, `page.run(name)` runs a command, and `page.height()` is
  // the height the page needs.
  constructor(program, commands, page) {
    Object.assign(this, {program, page});
    this.framed = parent !== self;
    this.paced = new Set(commands.filter(entry => entry.pace).map(entry => entry.name));
    this.size = '';
    if (!this.framed) return;
    addEventListener('message', event => {
      if (event.source !== parent || typeof event.data !== 'object' || event.data === null) return;
      const {type, link} = event.data;
      if (type === 'open' && typeof link === 'string') page.open(link);
      else if (this.paced.has(type)) page.run(type);
    });
  }

  tell(message) {
    if (this.framed) parent.postMessage({...message, version: VERSION}, '*');
  }

  ready(caption) {
    this.isReady = true;
    this.tell({type: 'ready', program: this.program, caption});
    this.resized();
  }

  // What the module said changed (the page's `news()`).
  told({figure, closed}) {
    if (figure) this.tell({type: 'figure', program: this.program, ...figure});
    if (closed !== null) this.tell({type: 'closed', program: this.program, link: closed});
  }

  // The layout may need another height; told when it does, from `ready` on.
  resized() {
    if (!this.framed || !this.isReady) return;
    const size = {width: innerWidth, height: this.page.height()};
    const said = JSON.stringify(size);
    if (said === this.size) return;
    this.size = said;
    this.tell({type: 'size', ...size});
  }
}
