// Puts the page together in one folder, ready to serve: the page's own
// files from web/, the module from its build, the pictures and icons from
// res/ (the desktop's own drawings), and the service worker with the list
// of every file and a version made from their contents.
//   node web/tools/assemble.mjs SOURCE_DIR MODULE_DIR OUT_DIR
// SOURCE_DIR is the project's folder, MODULE_DIR holds kalvex.js and
// kalvex.wasm. OUT_DIR is emptied first.
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [source, moduleDir, out] = process.argv.slice(2);
if (!source || !moduleDir || !out) {
  console.error('usage: node assemble.mjs SOURCE_DIR MODULE_DIR OUT_DIR');
  process.exit(2);
}

const web = join(source, 'web');
const copies = [];  // [from, to (relative to out)]
for (const name of ['index.html', 'kalvex.css', 'manifest.webmanifest']) copies.push([join(web, name), name]);
for (const folder of ['js', 'images']) {
  for (const name of readdirSync(join(web, folder)).sort()) copies.push([join(web, folder, name), `${folder}/${name}`]);
}
for (const name of ['kalvex.js', 'kalvex.wasm']) copies.push([join(moduleDir, name), name]);
for (const name of readdirSync(join(source, 'res', 'pictures')).sort()) {
  if (name.endsWith('.svg')) copies.push([join(source, 'res', 'pictures', name), `pictures/${name}`]);
}
// The icons the page shows: the pixel drawings of every size, the program
// icon's scalable drawing and its large sizes for an installed app.
for (const name of readdirSync(join(source, 'res', 'icons')).sort()) {
  if (/^\d+-\d+\.png$/.test(name) || name === '128.svg') copies.push([join(source, 'res', 'icons', name), `icons/${name}`]);
}

rmSync(out, { recursive: true, force: true });
const hash = createHash('sha256');
for (const [from, to] of copies) {
  mkdirSync(join(out, to, '..'), { recursive: true });
  copyFileSync(from, join(out, to));
  hash.update(to).update('\0').update(readFileSync(from)).update('\0');
}
const worker = readFileSync(join(web, 'sw.js'), 'utf8');
hash.update(worker);
const version = hash.digest('hex').slice(0, 16);
const files = ['./', ...copies.map(([, to]) => to)];
writeFileSync(join(out, 'sw.js'),
  `const VERSION = ${JSON.stringify(version)};\nconst FILES = ${JSON.stringify(files, null, 1)};\n${worker}`);
console.log(`assembled ${copies.length + 1} files in ${out} (version ${version})`);
