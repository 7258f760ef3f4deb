// Puts the page together in one folder, ready to serve: the page's own
// files from web/, the module from its build, the pictures and icons from
// res/ (the desktop's own drawings), and the service worker with the list
// of every file and a version made from their contents.
//
// The page's scripts become one, so that the page needs few requests: the
// module's glue first (it defines createKalvexModule), then the modules of
// js/ from main.js down, each after the modules it imports, without their
// import declarations and export keywords. Each is parsed (acorn, which
// emscripten needs anyway); a module that imports anything but the page's
// own modules, or two that declare one name, stop the assembly. That
// script and the style sheet go into index.html itself, and its
// Content-Security-Policy allows exactly them, by their SHA-256 hashes:
// the page's first load is its HTML and the module, nothing else first.
//   node web/tools/assemble.mjs SOURCE_DIR MODULE_DIR OUT_DIR [ENTRY]
// SOURCE_DIR is the project's folder, MODULE_DIR holds kalvex.js and
// kalvex.wasm. OUT_DIR is emptied first. ENTRY is the module the script
// starts from, web/js/main.js unless given (a test's page gives its own,
// which imports main.js).
import { createHash } from 'node:crypto';
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { brotliCompressSync, constants as zlib, gzipSync } from 'node:zlib';
import { basename, dirname, join, resolve } from 'node:path';

const [source, moduleDir, out, entryArgument] = process.argv.slice(2);
if (!source || !moduleDir || !out) {
  console.error('usage: node assemble.mjs SOURCE_DIR MODULE_DIR OUT_DIR [ENTRY]');
  process.exit(2);
}

const web = join(source, 'web');
const copies = []; // [from, to (relative to out)]
for (const name of ['manifest.webmanifest']) copies.push([join(web, name), name]);
for (const name of readdirSync(join(web, 'images')).sort())
  copies.push([join(web, 'images', name), `images/${name}`]);
copies.push([join(moduleDir, 'kalvex.wasm'), 'kalvex.wasm']);
for (const name of readdirSync(join(source, 'res', 'pictures')).sort()) {
  if (name.endsWith('.svg'))
    copies.push([join(source, 'res', 'pictures', name), `pictures/${name}`]);
}
// The icons the page shows: the pixel drawings of every size, the program
// icon's scalable drawing and its large sizes for an installed app.
for (const name of readdirSync(join(source, 'res', 'icons')).sort()) {
  if (/^\d+-\d+\.png$/.test(name) || name === '128.svg')
    copies.push([join(source, 'res', 'icons', name), `icons/${name}`]);
}

// acorn comes with emscripten, as the Debian package node-acorn.
function acorn() {
  const require = createRequire(import.meta.url);
  try {
    return require('acorn');
  } catch {
    return require('/usr/share/nodejs/acorn');
  }
}
const { parse } = acorn();

function bundle(glue, entry) {
  const order = [];
  const declared = new Map(['createKalvexModule'].map((name) => [name, 'kalvex.js']));
  const visit = (file) => {
    if (order.some((done) => done.file === file)) return;
    const text = readFileSync(file, 'utf8');
    const tree = parse(text, { ecmaVersion: 'latest', sourceType: 'module' });
    const cuts = []; // [start, end] of what goes
    for (const node of tree.body) {
      if (node.type === 'ImportDeclaration') {
        if (!/^\.\.?\//.test(node.source.value))
          throw new Error(`${basename(file)} imports ${node.source.value}`);
        visit(resolve(dirname(file), node.source.value));
        cuts.push([node.start, node.end]);
        continue;
      }
      if (
        node.type === 'ExportNamedDeclaration' ||
        node.type === 'ExportDefaultDeclaration' ||
        node.type === 'ExportAllDeclaration'
      ) {
        if (!node.declaration)
          throw new Error(`${basename(file)}: only declarations may be exported`);
        cuts.push([node.start, node.declaration.start]);
      }
      const declaration = node.declaration || node;
      const names =
        declaration.type === 'VariableDeclaration'
          ? declaration.declarations.map((entry) => entry.id.name)
          : declaration.id
            ? [declaration.id.name]
            : [];
      for (const name of names) {
        if (declared.has(name))
          throw new Error(`${name} is declared by ${declared.get(name)} and ${basename(file)}`);
        declared.set(name, basename(file));
      }
    }
    let kept = '';
    let at = 0;
    for (const [start, end] of cuts) {
      kept += text.slice(at, start);
      at = end;
    }
    order.push({ file, text: kept + text.slice(at) });
  };
  visit(entry);
  return [
    `// ${basename(glue)}\n${readFileSync(glue, 'utf8')}`,
    ...order.map(({ file, text }) => `// js/${basename(file)}\n${text}`),
  ].join('\n');
}

rmSync(out, { recursive: true, force: true });
const hash = createHash('sha256');
const write = (to, content) => {
  mkdirSync(join(out, to, '..'), { recursive: true });
  writeFileSync(join(out, to), content);
  hash.update(to).update('\0').update(content).update('\0');
};
// index.html with the style sheet and the script in it, and their hashes
// in its policy.
function page(script, style) {
  const sha256 = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;
  const replace = (text, from, to) => {
    if (!text.includes(from)) throw new Error(`index.html has no ${from}`);
    return text.replace(from, () => to);
  };
  for (const [text, tag] of [
    [script, '</script'],
    [style, '</style'],
  ]) {
    if (text.toLowerCase().includes(tag) || text.includes('<!--'))
      throw new Error(`${tag}> or <!-- in what goes into index.html`);
  }
  let html = readFileSync(join(web, 'index.html'), 'utf8');
  html = replace(html, '<link rel="stylesheet" href="kalvex.css">', `<style>${style}</style>`);
  html = replace(
    html,
    '<script src="kalvex-app.js" type="module" async></script>',
    `<script type="module" async>${script}</script>`,
  );
  html = replace(
    html,
    "script-src 'self' 'wasm-unsafe-eval'",
    `script-src 'self' 'wasm-unsafe-eval' ${sha256(script)}`,
  );
  html = replace(html, "style-src 'self'", `style-src 'self' ${sha256(style)}`);
  return html;
}

for (const [from, to] of copies) write(to, readFileSync(from));
write(
  'index.html',
  page(
    bundle(join(moduleDir, 'kalvex.js'), resolve(entryArgument || join(web, 'js', 'main.js'))),
    ['kalvex.css', 'additions.css'].map((name) => readFileSync(join(web, name), 'utf8')).join('\n'),
  ),
);
const worker = readFileSync(join(web, 'sw.js'), 'utf8');
hash.update(worker);
const version = hash.digest('hex').slice(0, 16);
// The service worker keeps the page as './' (where it is loaded from) and
// every other file once, each with the SHA-256 of its contents, by which it
// knows a copy of this version.
const files = ['./', ...copies.map(([, to]) => to)];
const digest = (to) =>
  createHash('sha256')
    .update(readFileSync(join(out, to === './' ? 'index.html' : to)))
    .digest('base64');
const digests = Object.fromEntries(files.map((to) => [to, digest(to)]));
writeFileSync(
  join(out, 'sw.js'),
  `const VERSION = ${JSON.stringify(version)};\nconst FILES = ${JSON.stringify(files, null, 1)};\n` +
    `const DIGESTS = ${JSON.stringify(digests, null, 1)};\n${worker}`,
);

// Each text file also compressed, as FILE.gz and FILE.br, for a server
// that sends a compressed copy to a browser that takes one
// (tools/serve.mjs); a copy that saves nothing is left out.
const COMPRESSIBLE = /\.(html|js|css|svg|wasm|webmanifest|json)$/;
let compressed = 0;
for (const to of ['index.html', 'sw.js', ...copies.map(([, name]) => name)]) {
  if (!COMPRESSIBLE.test(to)) continue;
  const content = readFileSync(join(out, to));
  const gzip = gzipSync(content, { level: 9 });
  const brotli = brotliCompressSync(content, {
    params: {
      [zlib.BROTLI_PARAM_QUALITY]: zlib.BROTLI_MAX_QUALITY,
      [zlib.BROTLI_PARAM_SIZE_HINT]: content.length,
    },
  });
  for (const [suffix, bytes] of [
    ['.gz', gzip],
    ['.br', brotli],
  ]) {
    if (bytes.length >= content.length) continue;
    writeFileSync(join(out, to + suffix), bytes);
    compressed += 1;
  }
}
console.log(
  `assembled ${files.length} files in ${out} (version ${version}), ${compressed} compressed copies`,
);
