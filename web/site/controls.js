// The window's controls on a page, built from the program's layout table as
// the module hands it: its labels, group boxes, fields, buttons and the
// <canvas> of its surface, each where the table puts it (the stylesheet
// places it from --left, --top, --width and --height), in its font. Buttons
// and labels say their captions; a field, the group box and the surface
// take the module's words. Every key, text and click goes to the module;
// nothing is decided here.

// The name under which an enum's value is registered: 'Label', 'Confirm'.
export const nameOf = (type, value) => Object.keys(type).find(name => type[name] === value);

// Where the table puts a control; the stylesheet places it from these.
function setBox(element, {left, top, width, height}) {
  for (const [name, value] of Object.entries({left, top, width, height})) {
    if (value !== undefined) element.style.setProperty('--' + name, value + 'px');
  }
}

// The controls of the window by name, the form `Form1` among them, built
// inside it. `taken()` follows every click and key the module took.
//
// The tab order is the window's: its stops first, in its order, then the
// toolbar's buttons (tabindex 0); the browser's own Tab then leaves the
// page after them, also out of an <iframe> into the page around it.
export function buildControls(module, page, layout, form, taken) {
  const controls = {Form1: form};
  const fontOf = control => control.font.height || parseFloat(controls[control.parent].style.fontSize);
  setBox(form, layout);
  form.style.fontSize = layout.fontHeight + 'px';
  for (const c of layout.controls) {
    const kind = nameOf(module.ControlKind, c.kind);
    if (kind === 'Timer') continue;
    const element = makeControl(kind, c, page, fontOf, taken);
    element.id = c.name;
    element.classList.add(kind);
    if (kind === 'Edit' || kind === 'GroupBox' || kind === 'Image') showWords(element, c.words);
    setBox(element, c);
    Object.assign(element.style, {
      fontSize: fontOf(c) + 'px', fontWeight: c.font.bold ? 'bold' : 'normal', color: c.font.red ? '#f00' : '',
    });
    controls[c.parent].append(element);
    controls[c.name] = element;
    if (kind !== 'Edit' && kind !== 'Button') continue;
    element.tabIndex = layout.tabChain.indexOf(c.name) + 1 || -1;
    element.addEventListener('keydown', event => {
      const key = event.key === 'Enter' ? module.Key.Enter : module.Key.Other;
      if (page.keyPress(c.name, key, event.repeat)) {
        event.preventDefault();
        taken();
      }
    });
  }
  return controls;
}

const appleTouch = /iPhone|iPad|iPod/.test(navigator.userAgent) ||
  (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1);

function makeControl(kind, c, page, fontOf, taken) {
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
      // Still a text field, which takes any text as the window does; a
      // phone is asked for its number keyboard where that has a minus sign,
      // which Apple's has not.
      edit.type = 'text';
      if (!appleTouch) edit.inputMode = 'numeric';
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
        taken();
      });
      return button;
    }
  }
}

// What a screen reader says of `element`: the module's `words`.
export function showWords(element, {name, description}) {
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
export function fitCaptions(form) {
  for (const span of form.querySelectorAll('.Label > span, .legend > span')) {
    span.style.transform = '';
    const room = span.closest('.Label') ? span.parentElement.clientWidth : Infinity;
    const width = span.scrollWidth;
    span.style.transform = width > room ? `scaleX(${room / width})` : '';
  }
}
