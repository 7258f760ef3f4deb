// A small static server for the assembled page, with the headers a real
// host should send: the page's own Content-Security-Policy (taken from its
// index.html) plus frame-ancestors, the right types (kalvex.wasm as
// application/wasm, which streaming compilation needs), and revalidation
// so that a new build is seen at once.
//   node web/tools/serve.mjs SITE_DIR [PORT]     (PORT 0: any free port)
import { createReadStream, readFileSync, statSync } from 'node:fs';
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

export function contentSecurityPolicy(site) {
  const page = readFileSync(join(site, 'index.html'), 'utf8');
  const meta = page.match(/http-equiv="Content-Security-Policy" content="([^"]+)"/);
  if (!meta) throw new Error('index.html names no Content-Security-Policy');
  return `${meta[1]}; frame-ancestors 'none'`;
}

// Serves `site` on 127.0.0.1; resolves with the server once it listens.
export function startServer(site, port = 0) {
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
    response.writeHead(200, {
      ...headers,
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Content-Length': stat.size,
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).pipe(response);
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
