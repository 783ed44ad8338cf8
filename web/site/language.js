// The page's language, as the module chooses it: the one the link asks for
// ("inner_tracer.html#r:a=1:3&lang=uk"), else the visitor's own choice,
// kept by the browser, else the first of the browser's languages that
// Roulettes speaks, else Czech. Czech is built into the module; another
// language's catalog, and the letters its fonts lack, are fetched only when
// it is chosen (the site's service worker keeps them from then on). Then
// every text of the page is the module's in that language: the ones the
// page's HTML marks (data-text, data-title, data-label, as the site was
// built with in Czech) and those the scripts show (`siteText`), and
// <html lang> follows, so that a screen reader speaks with the right voice.
//
// The choice is a <select> of every language, each named in itself; a
// language chosen is kept and the page opened again in it.

// Each text of the site by its key, in the page's language.
export const siteText = {};

// Where the site keeps each language's catalog and fonts, and which
// letters the fonts hold (web/make-site.mjs).
const FILES = @LANGUAGE_FILES@;
const KEPT = 'roulettes-language';

function kept() {
  try {
    return localStorage.getItem(KEPT) || '';
  } catch {
    return '';  // storage refused: no choice kept
  }
}

// Puts the page's language in use in `module` and shows the page's texts
// in it; a catalog that cannot be fetched leaves the page in Czech.
export async function speak(module) {
  const code = module.pageLanguage(location.hash.slice(1), kept(), [...navigator.languages]);
  const files = FILES[code];
  if (files) {
    try {
      const response = await fetch(files.catalog);
      if (!response.ok) throw new Error(`${files.catalog}: ${response.status}`);
      if (module.useLanguage(code, new Uint8Array(await response.arrayBuffer()))) addFonts(files);
    } catch (error) {
      console.error('roulettes:', error.message);
    }
  }
  Object.assign(siteText, module.siteTexts());
  document.documentElement.lang = module.language();
  for (const [attribute, key] of [['textContent', 'text'], ['title', 'title'], ['aria-label', 'label']]) {
    for (const element of document.querySelectorAll(`[data-${key}]`)) {
      const text = siteText[element.dataset[key]];
      if (attribute === 'textContent') element.textContent = text;
      else element.setAttribute(attribute, text);
    }
  }
  if (files && navigator.serviceWorker) {
    navigator.serviceWorker.ready.then(ready => ready.active?.postMessage({keep: module.language()}));
  }
}

// The letters the site's own fonts lack, for this language only.
function addFonts(files) {
  for (const [weight, url] of Object.entries(files.fonts)) {
    const face = new FontFace('Liberation Sans', `url(${url}) format("woff2")`, {weight, unicodeRange: files.range});
    document.fonts.add(face);
  }
}

// Fills `select` with every language, the page's chosen; choosing one
// keeps it and opens the page again in it, at `link(code)`.
export function languageChoice(module, select, link) {
  for (const {code, name} of module.languages()) {
    const option = document.createElement('option');
    option.value = code;
    option.lang = code;
    option.textContent = name;
    select.append(option);
  }
  select.value = module.language();
  select.addEventListener('change', () => {
    try {
      localStorage.setItem(KEPT, select.value);
    } catch {
      // kept for this page only, through its link
    }
    const address = link(select.value);
    if (address === location.href) location.reload();
    else location.replace(address);
  });
}
