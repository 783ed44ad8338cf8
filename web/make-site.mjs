// node make-site.mjs MODULE_JS SITE_SOURCES DESKTOP_DIR FONT_DIR OUT
// Assembles the static site: the module, the launcher, a page for each
// program the module's registry has (titled with its window's caption), the
// styles and scripts, the fonts, the icon, the manifest, and the service
// worker with the list of every file and a version from their contents.
import {createHash} from 'node:crypto';
import {copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {join, relative, resolve} from 'node:path';

const [moduleJs, sources, desktop, fonts, out] = process.argv.slice(2);
rmSync(out, {recursive: true, force: true});
for (const folder of ['', 'fonts', 'icons']) mkdirSync(join(out, folder), {recursive: true});

const copy = (from, to) => copyFileSync(from, join(out, to));
copy(moduleJs, 'roulettes.js');
copy(moduleJs.replace(/\.js$/, '.wasm'), 'roulettes.wasm');
// Everything but the templates of the program pages and the worker.
for (const file of readdirSync(sources)) {
  if (file !== 'program.html' && file !== 'sw.js') copy(join(sources, file), file);
}
for (const face of ['Regular', 'Bold']) copy(join(fonts, `LiberationSans-${face}.ttf`), `fonts/LiberationSans-${face}.ttf`);
copy(join(desktop, 'roulettes.svg'), 'icons/roulettes.svg');
for (const size of [128, 256]) copy(join(desktop, 'icons', `${size}.png`), `icons/${size}.png`);

const Roulettes = createRequire(import.meta.url)(resolve(moduleJs));
const module = await Roulettes();
const programs = module.programs();
const page = readFileSync(join(sources, 'program.html'), 'utf8');
const escape = text => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');
for (const {program, title} of programs) {
  writeFileSync(join(out, program + '.html'), page.replaceAll('@PROGRAM@', program).replaceAll('@TITLE@', escape(title)));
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
const worker = readFileSync(join(sources, 'sw.js'), 'utf8')
  .replace('@VERSION@', hash.digest('hex').slice(0, 16))
  .replace('@FILES@', JSON.stringify(['./', ...files.map(file => './' + file)], null, 2));
writeFileSync(join(out, 'sw.js'), worker);
console.log(`${out}: ${programs.length} programs, ${files.length + 1} files`);
