// The message box, the error box and the close question of a program's
// page: modal <dialog> elements that do not block, since the browser's own
// alert and confirm would stop every timer. Escape answers a box with "OK"
// and the question with "No"; Enter presses the focused button, "Yes" at
// first; Y and N answer the question, with Alt or without. The focus goes
// back where it was.

export const YES = 0, NO = 1, NEITHER = 2;  // as the module's Answer

// Opens a box of `kind` ('message', 'error' or 'confirm'); `answered` gets
// the answer once it is closed.
export function openBox(kind, caption, text, answered) {
  const dialog = document.createElement('dialog');
  dialog.className = 'box ' + kind;
  dialog.setAttribute('aria-label', caption);
  const title = element('div', 'caption', caption);
  const body = element('div', 'body');
  if (kind !== 'message') {
    const icon = element('div', 'icon', kind === 'confirm' ? '?' : '×');
    icon.setAttribute('aria-hidden', 'true');
    body.append(icon);
  }
  body.append(element('div', 'text', text));
  const buttons = element('div', 'buttons');
  dialog.append(title, body, buttons);

  const hadFocus = document.activeElement;
  const close = answer => {
    dialog.close();
    dialog.remove();
    if (hadFocus && hadFocus.isConnected) hadFocus.focus();
    answered(answer);
  };
  const button = (html, answer) => {
    const added = element('button');
    added.type = 'button';
    added.innerHTML = html;
    added.addEventListener('click', () => close(answer));
    buttons.append(added);
    return added;
  };
  let first;
  if (kind === 'confirm') {
    first = button('<u>Y</u>es', YES);
    button('<u>N</u>o', NO);
    dialog.addEventListener('keydown', event => {
      const key = event.key.toLowerCase();
      if (key === 'y' || key === 'n') {
        event.preventDefault();
        close(key === 'y' ? YES : NO);
      }
    });
  } else {
    first = button('OK', NEITHER);
  }
  dialog.addEventListener('cancel', event => {
    event.preventDefault();
    close(kind === 'confirm' ? NO : NEITHER);
  });
  document.body.append(dialog);
  dialog.showModal();
  first.focus();
}

function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}
