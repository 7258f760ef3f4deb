// A small static server for the assembled page, with the headers a real
// host should send: the page's own Content-Security-Policy (taken from its
// index.html) plus frame-ancestors, the right types (kalvex.wasm as
// application/wasm, which streaming compilation needs), and revalidation
// so that a new build is seen at once. A file the assembly also wrote
// compressed (FILE.br, FILE.gz) goes out compressed to a browser that
// takes it: brotli first, then gzip.
//   node web/tools/serve.mjs SITE_DIR [PORT]     (PORT 0: any free port)
import { createReadStream, existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

const ENCODINGS = { br: '.br', gzip: '.gz' };

// The compression to send `file` in: one the request accepts (q above 0)
// and the assembly wrote a copy in; null for none.
export function chooseEncoding(acceptEncoding, file) {
  const accepted = new Map();
  for (const part of acceptEncoding.split(',')) {
    const [name, ...parameters] = part.trim().toLowerCase().split(';');
    const q = parameters.map((p) => p.trim()).find((p) => p.startsWith('q='));
    accepted.set(name, q ? Number(q.slice(2)) : 1);
  }
  for (const encoding of Object.keys(ENCODINGS)) {
    const q = accepted.has(encoding) ? accepted.get(encoding) : (accepted.get('*') ?? 0);
    if (q > 0 && existsSync(file + ENCODINGS[encoding])) return encoding;
  }
  return null;
}

export function contentSecurityPolicy(site) {
  const page = readFileSync(join(site, 'index.html'), 'utf8');
  const meta = page.match(/http-equiv="Content-Security-Policy" content="([^"]+)"/);
  if (!meta) throw new Error('index.html names no Content-Security-Policy');
  return `${meta[1]}; frame-ancestors 'none'`;
}

// Serves `site` on 127.0.0.1; resolves with the server once it listens.
// `log(path, encoding, bytes)`, if given, hears of each file sent
// (encoding: 'br', 'gzip' or null; bytes: as sent).
export function startServer(site, port = 0, { log = null } = {}) {
  const root = resolve(site);
  const policy = contentSecurityPolicy(root);
  const server = createServer((request, response) => {
    const headers = {
      'Content-Security-Policy': policy,
      'X-Content-Type-Options': 'nosniff',
      'Referrer-Policy': 'no-referrer',
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cache-Control': 'no-cache',
    };
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { ...headers, Allow: 'GET, HEAD' }).end();
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400, headers).end();
      return;
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    let stat = null;
    try {
      stat = file.startsWith(root + sep) ? statSync(file) : null;
    } catch {
      stat = null;
    }
    if (!stat || !stat.isFile()) {
      response
        .writeHead(404, { ...headers, 'Content-Type': 'text/plain; charset=utf-8' })
        .end('Not found\n');
      return;
    }
    const encoding = chooseEncoding(request.headers['accept-encoding'] || '', file);
    const sent = encoding ? file + ENCODINGS[encoding] : file;
    response.writeHead(200, {
      ...headers,
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Content-Length': encoding ? statSync(sent).size : stat.size,
      Vary: 'Accept-Encoding',
      ...(encoding ? { 'Content-Encoding': encoding } : {}),
    });
    if (log) log(path, encoding, encoding ? statSync(sent).size : stat.size);
    if (request.method === 'HEAD') response.end();
    else createReadStream(sent).pipe(response);
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [site, port = '8000'] = process.argv.slice(2);
  if (!site) {
    console.error('usage: node serve.mjs SITE_DIR [PORT]');
    process.exit(2);
  }
  const server = await startServer(site, Number(port));
  console.log(`Kalvex is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C ends)`);
}
