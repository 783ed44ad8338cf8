// node make-site.mjs MODULE_JS SITE_SOURCES DESKTOP_DIR FONT_DIR OUT
// Assembles the static site: the module, the launcher, a page for each
// program the module's registry has (titled with its launcher caption), the
// styles and scripts without their comments, each "@text:KEY@" of the pages, scripts and manifest
// filled in from the core's texts (SiteTexts(), which has no text the site
// does not use), the fonts cut down to the characters the site writes,
// the icon, the manifest, and the service worker with the list of every
// file and its digest and a version from their contents, which every page
// and script carries too (@VERSION@), so that files of two versions are
// never mixed.
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {join, relative, resolve} from 'node:path';

const [moduleJs, sources, desktop, fonts, out] = process.argv.slice(2);
rmSync(out, {recursive: true, force: true});
for (const folder of ['', 'fonts', 'icons']) mkdirSync(join(out, folder), {recursive: true});

const Roulettes = createRequire(import.meta.url)(resolve(moduleJs));
const module = await Roulettes();
const programs = module.programs();

// A text as it stands in a file of this kind.
const quoted = {
  html: text => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;'),
  js: text => JSON.stringify(text).slice(1, -1).replace(/'/g, "\\'"),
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
const withTexts = file => source(file).replace(/@text:(\w+)@/g, (_, key) => {
  if (!(key in texts)) fail(`${file}: no text "${key}" among the core's SiteTexts()`);
  unused.delete(key);
  return quoted[file.split('.').pop()](texts[key]);
});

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
// scripts and styles and of the module's texts (UTF-8 within the
// WebAssembly), printable ASCII for typed numbers, and Czech letters. Cut
// down and compressed as WOFF2 (Debian's fontTools with brotli), they are a
// few kilobytes instead of hundreds.
const written = new Set();
const textFiles = readdirSync(out).filter(file => /\.(html|js|css|webmanifest)$/.test(file));
for (const file of textFiles) for (const c of readFileSync(join(out, file), 'utf8')) written.add(c.codePointAt(0));
const wasmText = new TextDecoder('utf-8').decode(readFileSync(join(out, 'roulettes.wasm')));
for (const c of wasmText.match(/[\u00a0-\uffef]/gu) || []) if (c !== '\ufffd') written.add(c.codePointAt(0));
for (let c = 0x20; c < 0x7f; ++c) written.add(c);
for (const c of 'áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ') written.add(c.codePointAt(0));
const unicodes = [...written].filter(c => c >= 0x20).sort((a, b) => a - b).map(c => c.toString(16)).join(',');
for (const face of ['Regular', 'Bold']) {
  execFileSync('/usr/bin/python3', ['-m', 'fontTools.subset', join(fonts, `LiberationSans-${face}.ttf`),
    `--unicodes=${unicodes}`, '--flavor=woff2', '--layout-features=kern', '--no-hinting', '--desubroutinize',
    `--output-file=${join(out, 'fonts', `LiberationSans-${face}.woff2`)}`], {stdio: ['ignore', 'ignore', 'pipe']});
}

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
// does not carry them.
const kept = files.filter(file => !/^icons\/\d+\.png$/.test(file));
// Each file with its SHA-256, which the worker checks before it keeps the
// file; pages (null) with the version they carry, so that one edited on the
// server still counts as this version's.
const digest = file => /\.html$/.test(file) ? null : createHash('sha256').update(readFileSync(join(out, file))).digest('hex');
const listed = Object.fromEntries([['./', null], ...kept.map(file => ['./' + file, digest(file)])]);
const worker = source('sw.js')
  .replaceAll('@VERSION@', version)
  .replace('@FILES@', JSON.stringify(listed, null, 2));
writeFileSync(join(out, 'sw.js'), worker);
console.log(`${out}: ${programs.length} programs, ${files.length + 1} files`);
