// The web edition's figures, measured in headless Chromium against the
// local server (a benchmark, not a test: it prints, it asserts nothing):
//   - the size of the module and of the page's own files, as served and
//     gzip-compressed;
//   - the time from navigation until the tree can be used (drawn, with the
//     focus), on a first visit (empty cache, no service worker) and on a
//     later one (from the service worker), beside a blank page's load from
//     the same server as the floor;
//   - the time of one Calculate: the module's call alone, and the whole
//     press of "Calculate" in a form (call, texts written, results announced).
//   node web/bench/page_bench.mjs [RUNS]     (scripts/web.sh bench [RUNS])
import {
  copyFileSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  statSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { DESKTOP, launchBrowser } from '../tools/browser.mjs';
import { audit } from '../tools/lighthouse.mjs';
import { startServer } from '../tools/serve.mjs';
import { MODULE_DIR, openForm, SITE_DIR } from '../tests/support.mjs';

const RUNS = Number(process.argv[2] || 15);
const CALCULATIONS = 2000;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const kB = (bytes) => `${(bytes / 1000).toFixed(1)} kB`;
const ms = (value) => `${value.toFixed(value < 1 ? 4 : 1)} ms`;

function files(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? files(join(dir, entry.name)) : [join(dir, entry.name)],
  );
}

function sizes() {
  const measure = (file, name) => ({
    name,
    bytes: statSync(file).size,
    gzip: gzipSync(readFileSync(file), { level: 9 }).length,
  });
  // Each file once: not the compressed copies the server sends instead.
  const all = files(SITE_DIR)
    .filter((file) => !/\.(gz|br)$/.test(file))
    .map((file) => measure(file, relative(SITE_DIR, file)));
  const sum = (list, key) => list.reduce((total, file) => total + file[key], 0);
  const pick = (test) => all.filter((file) => test(file.name));
  return {
    wasm: all.find((file) => file.name === 'kalvex.wasm'),
    // The module's glue, which the page's script in index.html holds.
    glue: measure(join(MODULE_DIR, 'kalvex.js'), 'kalvex.js'),
    own: pick(
      (name) =>
        !name.startsWith('pictures/') && !name.startsWith('icons/') && name !== 'kalvex.wasm',
    ),
    pictures: pick((name) => name.startsWith('pictures/') || name.startsWith('icons/')),
    all,
    sum,
  };
}

// Navigation to the page's mark (or the blank page's load end), in a
// fresh context: nothing cached, no service worker.
async function firstVisit(browser, url, blank) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(DESKTOP);
  await page.goto(url, { waitUntil: blank ? 'load' : 'domcontentloaded' });
  const time = blank
    ? await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd)
    : await page
        .waitForFunction(() => performance.getEntriesByName('kalvex-ready')[0]?.startTime)
        .then((handle) => handle.jsonValue());
  await context.close();
  return time;
}

// What a first visit is sent, by a server of its own: until the tree can
// be used, and in all once the service worker has kept every file.
async function firstVisitBytes(browser) {
  const sent = [];
  const counting = await startServer(SITE_DIR, 0, {
    log: (path, encoding, bytes) => sent.push({ path, encoding, bytes }),
  });
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(DESKTOP);
  await page.goto(`http://127.0.0.1:${counting.address().port}/`);
  await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
  const sum = () => sent.reduce((total, entry) => total + entry.bytes, 0);
  const beforeReady = sum();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const requests = sent.length;
  const paths = new Set(sent.map((entry) => entry.path)).size;
  await context.close();
  counting.close();
  return { beforeReady, all: sum(), requests, paths };
}

async function laterVisits(browser, url, runs) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(DESKTOP);
  await page.goto(url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const times = [];
  for (let i = 0; i < runs; i++) {
    await page.reload({ waitUntil: 'domcontentloaded' });
    times.push(
      await page
        .waitForFunction(() => performance.getEntriesByName('kalvex-ready')[0]?.startTime)
        .then((handle) => handle.jsonValue()),
    );
  }
  await context.close();
  return times;
}

// The module's call alone, on a page of its own that holds only the module
// and js/core.js; then the press of "Calculate" in the form on the page.
async function calculateTimes(browser, url) {
  const benchDir = mkdtempSync(join(tmpdir(), 'kalvex-bench-'));
  mkdirSync(join(benchDir, 'js'));
  for (const name of ['kalvex.js', 'kalvex.wasm'])
    copyFileSync(join(MODULE_DIR, name), join(benchDir, name));
  copyFileSync(new URL('../js/core.js', import.meta.url), join(benchDir, 'js', 'core.js'));
  writeFileSync(
    join(benchDir, 'index.html'),
    '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8">' +
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; connect-src 'self'\">" +
      '<title>module</title><script src="kalvex.js"></script></head><body></body></html>\n',
  );
  const benchServer = await startServer(benchDir, 0);
  const bench = await browser.newPage();
  await bench.goto(`http://127.0.0.1:${benchServer.address().port}/`);
  const module = await bench.evaluate(async (count) => {
    const { loadCore } = await import('./js/core.js');
    const core = await loadCore(globalThis.createKalvexModule);
    const dialog = core.open(179).dialog;
    const texts = [
      [1048, '1000'],
      [1049, '800'],
      [1024, '50'],
    ];
    for (let i = 0; i < 200; i++) core.command(dialog, 1022, texts); // warm up
    const start = performance.now();
    for (let i = 0; i < count; i++) core.command(dialog, 1022, texts);
    return (performance.now() - start) / count;
  }, CALCULATIONS);
  await bench.close();
  benchServer.close();
  rmSync(benchDir, { recursive: true, force: true });

  const page = await browser.newPage();
  await page.setViewport(DESKTOP);
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.state === 'ready');
  await openForm(page, 179);
  // A press writes its texts at once; the form takes the next press once
  // the press's promise has settled, a few microtasks later.
  const pressed = await page.evaluate(async (count) => {
    const form = document.querySelector('.window[data-template="179"]');
    const field = (id) => form.querySelector(`[data-control="${id}"]`);
    field(1048).value = '1000';
    field(1049).value = '800';
    field(1024).value = '50';
    const button = field(1022);
    const settle = async () => {
      for (let i = 0; i < 8; i++) await null;
    };
    for (let i = 0; i < 50; i++) {
      button.click();
      await settle();
    }
    const start = performance.now();
    for (let i = 0; i < count; i++) {
      field(1048).value = i % 2 ? '1000' : '1001';
      button.click();
      await settle();
    }
    const each = (performance.now() - start) / count;
    return { each, written: field(1050).value };
  }, 500);
  await page.close();
  return { module, pressed };
}

const site = sizes();
const blankDir = mkdtempSync(join(tmpdir(), 'kalvex-blank-'));
writeFileSync(
  join(blankDir, 'index.html'),
  '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8">' +
    '<meta http-equiv="Content-Security-Policy" content="default-src \'none\'"><title>blank</title></head><body></body></html>\n',
);
const server = await startServer(SITE_DIR, 0);
const blankServer = await startServer(blankDir, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const blankUrl = `http://127.0.0.1:${blankServer.address().port}/`;
const browser = await launchBrowser();
try {
  await firstVisit(browser, url, false); // warm the browser itself
  await firstVisit(browser, blankUrl, true);
  const blank = [];
  const first = [];
  for (let i = 0; i < RUNS; i++) {
    blank.push(await firstVisit(browser, blankUrl, true));
    first.push(await firstVisit(browser, url, false));
  }
  const later = await laterVisits(browser, url, RUNS);
  const { module, pressed } = await calculateTimes(browser, url);
  const bytes = await firstVisitBytes(browser);
  const lighthouse = {};
  for (const preset of ['mobile', 'desktop'])
    lighthouse[preset] = (await audit(browser, url, preset, ['performance'])).scores.performance;

  console.log(
    `Kalvex on the web: ${await browser.version()}, headless, local server, median of ${RUNS} runs`,
  );
  console.log('');
  console.log('size                          served      gzip');
  const row = (name, bytes, gzip) =>
    console.log(`${name.padEnd(28)}${kB(bytes).padStart(9)}${kB(gzip).padStart(10)}`);
  row('module kalvex.wasm', site.wasm.bytes, site.wasm.gzip);
  row('  its glue (in index.html)', site.glue.bytes, site.glue.gzip);
  row(
    `page's own files (${site.own.length})`,
    site.sum(site.own, 'bytes'),
    site.sum(site.own, 'gzip'),
  );
  row(
    `pictures and icons (${site.pictures.length})`,
    site.sum(site.pictures, 'bytes'),
    site.sum(site.pictures, 'gzip'),
  );
  row(`everything (${site.all.length})`, site.sum(site.all, 'bytes'), site.sum(site.all, 'gzip'));
  console.log('');
  console.log('from navigation until ...                        median    min    max');
  const times = (name, values) =>
    console.log(
      `${name.padEnd(48)}${ms(median(values)).padStart(9)}${ms(Math.min(...values)).padStart(9)}${ms(Math.max(...values)).padStart(9)}`,
    );
  times('a blank page has loaded (the floor)', blank);
  times('the tree can be used, first visit', first);
  times('the tree can be used, later visit (offline cache)', later);
  console.log(`first visit / blank page: ${(median(first) / median(blank)).toFixed(2)}`);
  console.log(`later visit / blank page: ${(median(later) / median(blank)).toFixed(2)}`);
  console.log('');
  const siteGzip = site.sum(site.all, 'gzip');
  console.log(
    `a first visit is sent (brotli where the server has it): ${kB(bytes.beforeReady)} until the tree can be used, ` +
      `${kB(bytes.all)} in all with the service worker's copies (${bytes.requests} requests for ${bytes.paths} files), ` +
      `${(bytes.all / siteGzip).toFixed(2)} x the site's gzip size (${kB(siteGzip)})`,
  );
  console.log(`Lighthouse performance: mobile ${lighthouse.mobile}, desktop ${lighthouse.desktop}`);
  console.log('');
  console.log(
    `one Calculate (form 179, its six results), mean of ${CALCULATIONS} and of 500 in a row`,
  );
  console.log(`${"the module's call".padEnd(48)}${ms(module).padStart(9)}`);
  console.log(
    `${'the press of "Calculate" on the page'.padEnd(48)}${ms(pressed.each).padStart(9)}  (fu = ${pressed.written})`,
  );
} finally {
  await browser.close();
  server.close();
  blankServer.close();
  rmSync(blankDir, { recursive: true, force: true });
}
