// The boxes of a program's page, built from the module's description of
// each (its kind, caption, text, buttons with their answers, the default
// button and what Escape answers): modal <dialog> elements that do not
// block, since the browser's own alert and confirm would stop every timer.
// Enter presses the focused button, the default one at first; a button's
// access key, as the module tells it apart from the label, presses it, with
// Alt or without, and is shown underlined. The focus
// goes back where it was. A box is named by its caption and described by
// its text.

// Boxes open over boxes: each one's parts have ids of their own.
let opened = 0;

// Opens `box`, whose kind is named `kind` ('message', 'confirm', 'error');
// `answered` gets the answer of the button that closed it.
export function openBox(box, kind, answered) {
  const dialog = document.createElement('dialog');
  dialog.className = 'box ' + kind;
  const title = element('div', 'caption', box.caption);
  const body = element('div', 'body');
  const icon = {confirm: '?', error: '×'}[kind];
  if (icon) {
    const shown = element('div', 'icon', icon);
    shown.setAttribute('aria-hidden', 'true');
    body.append(shown);
  }
  const text = element('div', 'text', box.text);
  body.append(text);
  named(dialog, title, text);
  const buttons = element('div', 'buttons');
  dialog.append(title, body, buttons);

  const hadFocus = document.activeElement;
  const close = answer => {
    dialog.close();
    dialog.remove();
    if (hadFocus && hadFocus.isConnected) hadFocus.focus();
    answered(answer);
  };
  const keys = new Map();
  const made = box.buttons.map(({label, answer, accessKey, accessAt}) => {
    const button = element('button');
    button.type = 'button';
    if (!accessKey) {
      button.textContent = label;
    } else {
      const after = accessAt + accessKey.length;
      button.append(label.slice(0, accessAt), element('u', undefined, accessKey), label.slice(after));
      keys.set(accessKey.toLowerCase(), answer);
    }
    button.addEventListener('click', () => close(answer));
    buttons.append(button);
    return button;
  });
  dialog.addEventListener('keydown', event => {
    const key = event.key.toLowerCase();
    if (keys.has(key) && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      close(keys.get(key));
    }
  });
  dialog.addEventListener('cancel', event => {
    event.preventDefault();
    close(box.escape);
  });
  document.body.append(dialog);
  dialog.showModal();
  made[box.defaultButton].focus();
}

// Shows `dialog`, a box of the page's own that answers the window nothing:
// however it closes, by a button's dialog.close(value) or by Escape, it
// leaves the page, the focus goes back where it was, and `closed` gets the
// value ('' for Escape).
export function showModal(dialog, closed = () => {}) {
  const hadFocus = document.activeElement;
  dialog.addEventListener('close', () => {
    dialog.remove();
    if (hadFocus && hadFocus.isConnected) hadFocus.focus();
    closed(dialog.returnValue);
  });
  document.body.append(dialog);
  dialog.showModal();
}

// `dialog` named by the element `title`, described by `text`.
export function named(dialog, title, text) {
  const id = 'box' + ++opened;
  title.id = id + 'Caption';
  dialog.setAttribute('aria-labelledby', title.id);
  if (text) {
    text.id = id + 'Text';
    dialog.setAttribute('aria-describedby', text.id);
  }
}

function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}
