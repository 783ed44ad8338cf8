// node make-site.mjs MODULE_JS SITE_SOURCES DESKTOP_DIR FONT_DIR CATALOGS OUT
// Assembles the static site: the module, the launcher, a page for each
// program the module's registry has (titled with its launcher caption), the
// styles and scripts without their comments, the core's texts
// (SiteTexts(), which has no text the site does not use) in Czech where the
// pages mark them (data-text, data-title, data-label: an element's text,
// its title, its aria-label)
// and in the manifest ("@text:KEY@"), each text a script shows checked to
// be one (siteText.KEY), the fonts cut down to the characters the site
// writes, the icon, the manifest, and the service worker with the list of
// every file and its digest and a version from their contents, which every
// page and script carries too (@VERSION@), so that files of two versions
// are never mixed. Each other language's catalog (CATALOGS/CODE.mo, made by
// tools/catalogs) goes into texts/, with the letters of its texts that the
// fonts lack in fonts of its own, both fetched only by a page in that
// language (language.js) and kept by the worker once fetched.
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {join, relative, resolve} from 'node:path';

const [moduleJs, sources, desktop, fonts, catalogs, out] = process.argv.slice(2);
rmSync(out, {recursive: true, force: true});
for (const folder of ['', 'fonts', 'icons', 'texts']) mkdirSync(join(out, folder), {recursive: true});

const Roulettes = createRequire(import.meta.url)(resolve(moduleJs));
const module = await Roulettes();
const programs = module.programs();

// A text as it stands in a file of this kind.
const quoted = {
  html: text => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;'),
  webmanifest: text => JSON.stringify(text).slice(1, -1),
};
// Said plainly: a throw would show the module's whole source, which node
// prints as the line it came from.
const fail = message => {
  console.error(`make-site: ${message}`);
  process.exit(1);
};
const texts = module.siteTexts();
const unused = new Set(Object.keys(texts));
// A file as it is sent: without the comments, which are for the site's
// developers (lines of "//" in scripts, "/* */" in styles): a fifth of what
// a first visit transfers otherwise, and characters the fonts need not have.
const shipped = (file, text) => {
  if (file.endsWith('.js')) return text.replace(/^[ \t]*\/\/.*\n/gm, '');
  if (file.endsWith('.css')) return text.replace(/\/\*[\s\S]*?\*\/\n?/g, '');
  return text;
};
const source = file => shipped(file, readFileSync(join(sources, file), 'utf8'));
const text = (file, key) => {
  if (!(key in texts)) fail(`${file}: no text "${key}" among the core's SiteTexts()`);
  unused.delete(key);
  return texts[key];
};
// A page's marked elements with their Czech texts: an element marked
// data-text is empty in the source.
const marks = {text: null, title: 'title', label: 'aria-label'};
const filledHtml = (file, html) => html.replace(/<(\w+)(\s[^<>]*)?>/g, (tag, name, attributes = '') => {
  let added = '', content = '';
  for (const [, kind, key] of attributes.matchAll(/\sdata-(text|title|label)="(\w+)"/g)) {
    const shown = quoted.html(text(file, key));
    if (marks[kind]) added += ` ${marks[kind]}="${shown}"`;
    else content = shown;
  }
  return `<${name}${attributes}${added}>${content}`;
});
const withTexts = file => {
  const shown = source(file);
  const kind = file.split('.').pop();
  if (kind === 'html') return filledHtml(file, shown);
  if (kind === 'js') {
    for (const [, key] of shown.matchAll(/\bsiteText\.(\w+)/g)) text(file, key);
    return shown;
  }
  return shown.replace(/@text:(\w+)@/g, (_, key) => quoted[kind](text(file, key)));
};

const copy = (from, to) => copyFileSync(from, join(out, to));
copy(moduleJs, 'roulettes.js');
copy(moduleJs.replace(/\.js$/, '.wasm'), 'roulettes.wasm');
// Everything but the templates of the program pages and the worker.
for (const file of readdirSync(sources)) {
  if (file === 'program.html' || file === 'sw.js') continue;
  if (/\.(html|js|webmanifest)$/.test(file)) writeFileSync(join(out, file), withTexts(file));
  else if (file.endsWith('.css')) writeFileSync(join(out, file), source(file));
  else copy(join(sources, file), file);
}
copy(join(desktop, 'roulettes.svg'), 'icons/roulettes.svg');
for (const size of [128, 256]) copy(join(desktop, 'icons', `${size}.png`), `icons/${size}.png`);
// The modules window.js imports, however deep, asked for with the page
// rather than one round trip after another.
const imported = [];
const importsOf = file => {
  for (const [, name] of readFileSync(join(sources, file), 'utf8').matchAll(/^import .* from '\.\/([\w-]+\.js)';$/gm)) {
    if (!imported.includes(name)) {
      imported.push(name);
      importsOf(name);
    }
  }
};
importsOf('window.js');
const modules = imported.map(name => `<link rel="modulepreload" href="${name}">`).join('\n');
const page = withTexts('program.html').replace('@MODULES@', modules);
if (unused.size) fail(`texts the site does not use: ${[...unused].join(', ')}`);
const escape = text => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');
// Titled with the launcher's caption: two programs share each window's.
for (const {program, caption} of programs) {
  writeFileSync(join(out, program + '.html'),
                page.replaceAll('@PROGRAM@', program).replaceAll('@TITLE@', escape(caption)));
}

// The fonts hold what the site can write: every character of its pages,
// scripts and styles and of the module's texts (the strings of the
// WebAssembly's data), printable ASCII for typed numbers, and Czech letters. Cut
// down and compressed as WOFF2 (Debian's fontTools with brotli), they are a
// few kilobytes instead of hundreds.
const written = new Set();
const textFiles = readdirSync(out).filter(file => /\.(html|js|css|webmanifest)$/.test(file));
for (const file of textFiles) for (const c of readFileSync(join(out, file), 'utf8')) written.add(c.codePointAt(0));
for (const text of moduleTexts(readFileSync(join(out, 'roulettes.wasm')))) {
  for (const c of text) written.add(c.codePointAt(0));
}
for (let c = 0x20; c < 0x7f; ++c) written.add(c);
for (const c of 'áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ') written.add(c.codePointAt(0));
const faces = {normal: 'Regular', bold: 'Bold'};

// The module's texts: the strings of its data section (its constants), each
// ended by a NUL, whole UTF-8 and printable. The code and the numbers'
// bytes, read as text, would bring letters no page shows.
function moduleTexts(wasm) {
  const number = at => {
    let value = 0, shift = 0, byte;
    do {
      byte = wasm[at.i++];
      value += (byte & 0x7f) * 2 ** shift;
      shift += 7;
    } while (byte & 0x80);
    return value;
  };
  const texts = [];
  const strict = new TextDecoder('utf-8', {fatal: true});
  for (const at = {i: 8}; at.i < wasm.length;) {
    const id = wasm[at.i++], size = number(at), end = at.i + size;
    if (id === 11) {
      for (let start = at.i; start < end;) {
        const nul = wasm.indexOf(0, start);
        const stop = nul < 0 || nul > end ? end : nul;
        try {
          const text = strict.decode(wasm.subarray(start, stop));
          if (/^[^\x00-\x08\x0b-\x1f\x7f]*$/.test(text)) texts.push(text);
        } catch {
          // bytes of a table, not a text
        }
        start = stop + 1;
      }
    }
    at.i = end;
  }
  return texts;
}
const subset = (characters, suffix) => {
  const unicodes = [...characters].filter(c => c >= 0x20).sort((a, b) => a - b).map(c => c.toString(16)).join(',');
  const made = {};
  for (const [weight, face] of Object.entries(faces)) {
    made[weight] = `fonts/LiberationSans-${face}${suffix}.woff2`;
    execFileSync('/usr/bin/python3', ['-m', 'fontTools.subset', join(fonts, `LiberationSans-${face}.ttf`),
      `--unicodes=${unicodes}`, '--flavor=woff2', '--layout-features=kern', '--no-hinting', '--desubroutinize',
      `--output-file=${join(out, made[weight])}`], {stdio: ['ignore', 'ignore', 'pipe']});
  }
  return made;
};
subset(written, '');

// Each other language: its catalog, and fonts of the letters of its texts
// the site's fonts lack, which a page in that language adds for those
// letters alone (unicode-range).
const later = {};
const languageFiles = {};
for (const {code, builtIn} of module.languages()) {
  if (builtIn) continue;
  const catalog = `texts/${code}.mo`;
  copyFileSync(join(catalogs, `${code}.mo`), join(out, catalog));
  const lacking = new Set();
  for (const c of readFileSync(join(out, catalog), 'utf8')) {
    if (c.codePointAt(0) >= 0xa0 && c !== '\ufffd' && !written.has(c.codePointAt(0))) lacking.add(c.codePointAt(0));
  }
  const files = {catalog, fonts: {}, range: ''};
  if (lacking.size) {
    files.fonts = subset(lacking, `.${code}`);
    files.range = [...lacking].sort((a, b) => a - b).map(c => 'U+' + c.toString(16).toUpperCase()).join(', ');
  }
  languageFiles[code] = files;
  later[code] = [catalog, ...Object.values(files.fonts)];
}
writeFileSync(join(out, 'language.js'),
  readFileSync(join(out, 'language.js'), 'utf8').replace('@LANGUAGE_FILES@', JSON.stringify(languageFiles)));

const files = [];
const walk = folder => {
  for (const entry of readdirSync(folder, {withFileTypes: true})) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) walk(path);
    else files.push(relative(out, path));
  }
};
walk(out);
files.sort();
const hash = createHash('sha256');
for (const file of files) hash.update(file).update(readFileSync(join(out, file)));
const version = hash.digest('hex').slice(0, 16);
for (const file of files.filter(file => /\.(html|js|css)$/.test(file))) {
  writeFileSync(join(out, file), readFileSync(join(out, file), 'utf8').replaceAll('@VERSION@', version));
}
// The PNG icons are the home screen's, which the browser fetches itself when
// the site is installed, online; a page never needs them, so a first visit
// does not carry them. Nor does it carry another language's files, which
// the worker keeps once a page of that language has fetched them.
const laterFiles = new Set(Object.values(later).flat());
const kept = files.filter(file => !/^icons\/\d+\.png$/.test(file) && !laterFiles.has(file));
// Each file with its SHA-256, which the worker checks before it keeps the
// file; pages (null) with the version they carry, so that one edited on the
// server still counts as this version's.
const digest = file => /\.html$/.test(file) ? null : createHash('sha256').update(readFileSync(join(out, file))).digest('hex');
const listed = Object.fromEntries([['./', null], ...kept.map(file => ['./' + file, digest(file)])]);
const byLanguage = Object.fromEntries(Object.entries(later).map(([code, names]) =>
  [code, Object.fromEntries(names.map(file => ['./' + file, digest(file)]))]));
const worker = source('sw.js')
  .replaceAll('@VERSION@', version)
  .replace('@FILES@', JSON.stringify(listed, null, 2))
  .replace('@LANGUAGES@', JSON.stringify(byLanguage));
writeFileSync(join(out, 'sw.js'), worker);
console.log(`${out}: ${programs.length} programs, ${files.length + 1} files`);
