// The page as an app: it works with the network off after the first
// visit, a browser finds it installable, it fits a phone and follows zoom,
// touch works, and it runs under a strict Content-Security-Policy that
// lets nothing load from elsewhere.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { DESKTOP, PHONE } from '../tools/browser.mjs';
import { chooseEncoding, startServer } from '../tools/serve.mjs';
import {
  activeControl,
  openForm,
  openPage,
  openWindows,
  runNative,
  servePage,
  SITE_DIR,
  sleep,
  topicPath,
  treeRows,
  waitReady,
} from './support.mjs';

// No test may hang: each ends in failure after this long.
const LIMIT = { timeout: 90_000 };
// Past the page's double tap: the next tap is a tap of its own.
const DOUBLE_TAP_OVER = 550;

let site;
before(async () => {
  site = await servePage();
});
after(async () => {
  if (site) await site.close();
});

// Types into the form's inputs by control id and presses Enter; answers
// the output fields' texts by control id.
async function calculate(page, form, texts) {
  for (const [id, text] of Object.entries(texts)) {
    await page.click(`.window[data-template="${form}"] [data-control="${id}"]`, {
      clickCount: 3,
    });
    await page.keyboard.type(text);
  }
  await page.keyboard.press('Enter');
  return page.$$eval(`.window[data-template="${form}"] input.result`, (fields) =>
    Object.fromEntries(fields.map((field) => [field.dataset.control, field.value])),
  );
}

const frameInViewport = (page, template) =>
  page.$eval(`.window[data-template="${template}"]`, (frame) => {
    const box = frame.getBoundingClientRect();
    return {
      inside:
        box.left >= 0 &&
        box.top >= 0 &&
        box.right <= innerWidth + 0.5 &&
        box.bottom <= innerHeight + 0.5,
      width: box.width,
      height: box.height,
      natural: frame.offsetWidth,
    };
  });

describe('offline', () => {
  test(
    'after the first visit the page starts, draws its pictures and calculates with the network off',
    LIMIT,
    async () => {
      const page = await openPage(site, DESKTOP);
      await page.evaluate(() => navigator.serviceWorker.ready);
      // The service worker has taken the page over and kept every file.
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await page.setOfflineMode(true);
      const responses = [];
      page.on('response', (response) => responses.push(response));
      await page.reload();
      await waitReady(page);
      await openForm(page, 142);
      const results = await calculate(page, 142, { 1017: '1', 1018: '2', 1019: '10' });
      assert.equal(
        results[1020],
        runNative(142, ['D', 'l', 'N'], [{ D: '1', l: '2', N: '10' }])[0].outputs.L,
      );
      await page.waitForFunction(() =>
        [...document.querySelectorAll('img.picture')].every(
          (image) => image.complete && image.naturalWidth > 0,
        ),
      );
      assert.ok(responses.length > 0);
      for (const response of responses)
        assert.ok(response.fromServiceWorker(), `${response.url()} from the service worker`);
      // A link to a calculation opens offline too, in a new visit.
      await page.goto('about:blank');
      await page.goto(`${site.url}#/179?fc=1000&fl=800&Z=50`);
      await waitReady(page);
      await page.waitForFunction(() => {
        const field = document.querySelector('.window[data-template="179"] [data-control="1050"]');
        return field && field.value !== '';
      });
      assert.equal(
        await page.$eval('[data-control="1050"]', (field) => field.value),
        runNative(179, ['fc', 'fl', 'Z'], [{ fc: '1000', fl: '800', Z: '50' }])[0].outputs.fu,
      );
      assert.deepEqual(page.faults, []);
      await page.setOfflineMode(false);
      await page.close();
    },
  );
});

describe('a first visit', () => {
  test(
    'loads each file once, compressed, and the service worker keeps what the page loaded without loading it again',
    LIMIT,
    async () => {
      const sent = [];
      const server = await startServer(SITE_DIR, 0, {
        log: (path, encoding) => sent.push({ path, encoding }),
      });
      const url = `http://127.0.0.1:${server.address().port}/`;
      const context = await site.browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport(DESKTOP);
      await page.goto(url);
      await waitReady(page);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const worker = readFileSync(join(SITE_DIR, 'sw.js'), 'utf8');
      const files = JSON.parse(worker.match(/const FILES = (\[[^\]]*\]);/)[1]);
      const kept = await page.evaluate(async () => {
        const names = await caches.keys();
        const cache = await caches.open(names.find((name) => name.startsWith('kalvex-')));
        return (await cache.keys()).map((request) => new URL(request.url).pathname);
      });
      assert.deepEqual(
        kept.sort(),
        files.map((file) => new URL(file, url).pathname).sort(),
        'the service worker keeps every file',
      );
      const times = new Map();
      for (const { path } of sent) times.set(path, (times.get(path) || 0) + 1);
      assert.deepEqual(
        [...times].filter(([, count]) => count > 1),
        [],
        'no file is sent twice',
      );
      for (const path of ['/index.html', '/kalvex.wasm', '/sw.js', '/pictures/218.svg']) {
        assert.equal(
          sent.find((entry) => entry.path === path)?.encoding,
          'br',
          `${path} is sent compressed`,
        );
      }
      await context.close();
      await new Promise((done) => server.close(done));
    },
  );
});

test('the server sends what the browser takes: brotli, else gzip, else the file itself', () => {
  const page = join(SITE_DIR, 'index.html');
  const icon = join(SITE_DIR, 'icons', '141-16.png');
  for (const [accepted, file, expected] of [
    ['gzip, deflate, br, zstd', page, 'br'],
    ['gzip, deflate', page, 'gzip'],
    ['br;q=0, gzip;q=0.5', page, 'gzip'],
    ['BR', page, 'br'],
    ['*', page, 'br'],
    ['*;q=0', page, null],
    ['identity', page, null],
    ['', page, null],
    ['gzip, br', icon, null], // a PNG is compressed already
  ]) {
    assert.equal(chooseEncoding(accepted, file), expected, `${accepted}: ${file}`);
  }
});

describe('installable', () => {
  test(
    'the browser finds nothing against installing it; the manifest names the app and its icons',
    LIMIT,
    async () => {
      const page = await openPage(site, DESKTOP);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const session = await page.createCDPSession();
      const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      const manifest = await page.evaluate(async () =>
        (await fetch(document.querySelector('link[rel="manifest"]').href)).json(),
      );
      assert.equal(manifest.short_name, 'Kalvex');
      assert.equal(manifest.display, 'standalone');
      for (const icon of manifest.icons.filter((entry) => entry.type === 'image/png')) {
        const size = await page.evaluate(async (src) => {
          const image = new Image();
          image.src = src;
          await image.decode();
          return `${image.naturalWidth}x${image.naturalHeight}`;
        }, icon.src);
        assert.equal(size, icon.sizes, icon.src);
      }
      await page.close();
    },
  );
});

describe('phone and zoom', () => {
  test(
    'on a phone the windows are one column; a tap opens a branch, a double tap leaves it open, a double tap on a leaf opens its form with the focus where the form puts it; Back closes the form',
    LIMIT,
    async () => {
      const page = await openPage(site, PHONE);
      const frame = (template) =>
        page.$eval(`.window[data-template="${template}"]`, (shown) => {
          const box = shown.getBoundingClientRect();
          return [shown.classList.contains('reflowed'), box.left, box.top, box.width, box.height];
        });
      assert.deepEqual(await frame(102), [true, 0, 0, 390, 844], 'the main window is the page');
      const rowBox = async (label) => {
        const rows = await treeRows(page);
        return (await page.$$('.tree .row'))[
          rows.findIndex((row) => row.label === label)
        ].boundingBox();
      };
      const tapRow = async (label, taps) => {
        const box = await rowBox(label);
        for (let i = 0; i < taps; i++) {
          await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
          await sleep(60);
        }
        await sleep(DOUBLE_TAP_OVER);
      };
      const expanded = async (label) =>
        (await treeRows(page)).find((row) => row.label === label).expanded;
      const [category, group, leaf] = topicPath(179);
      await tapRow(category, 1);
      assert.equal(await expanded(category), true, 'one tap opens a branch');
      await tapRow(group, 2);
      assert.equal(await expanded(group), true, 'a double tap opens it once');
      await tapRow(leaf, 2);
      await page.waitForSelector('.window[data-template="179"]');
      assert.deepEqual(await frame(179), [true, 0, 0, 390, 844], 'the form is the page');
      assert.equal(
        await activeControl(page),
        1022,
        'the focus on "Calculate", where the form puts it',
      );
      for (const [id, text] of [
        [1048, '1000'],
        [1049, '800'],
        [1024, '50'],
      ]) {
        await page.tap(`.window[data-template="179"] [data-control="${id}"]`);
        await sleep(600); // keys sent within half a second of a tap get lost in the emulated touch screen
        await page.keyboard.type(text);
      }
      await page.tap('.window[data-template="179"] [data-control="1022"]');
      const shown = await page.$eval(
        '.window[data-template="179"] [data-control="1050"]',
        (field) => field.value,
      );
      assert.equal(
        shown,
        runNative(179, ['fc', 'fl', 'Z'], [{ fc: '1000', fl: '800', Z: '50' }])[0].outputs.fu,
      );
      await page.goBack();
      await page.waitForFunction(() => document.querySelectorAll('.window').length === 1);
      assert.equal(
        (await treeRows(page)).find((row) => row.selected).label,
        leaf,
        'Back closed the form; its leaf is still selected',
      );
      assert.deepEqual(page.faults, []);
      await page.close();
    },
  );

  test(
    'a narrower page (zooming in) lays a window out in one column only when it no longer fits as its template draws it, and back',
    LIMIT,
    async () => {
      const page = await openPage(site, DESKTOP);
      await openForm(page, 153);
      const natural = (await frameInViewport(page, 153)).natural;
      for (const width of [1280, 640, 320, 1280]) {
        await page.setViewport({ ...DESKTOP, width, height: 800 });
        await page.waitForFunction((w) => innerWidth === w, {}, width);
        await page.evaluate(
          () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
        );
        const form = await frameInViewport(page, 153);
        const main = await frameInViewport(page, 102);
        assert.ok(form.inside && main.inside, `${width} px: both windows on the page`);
        const reflowed = await page.$eval('.window[data-template="153"]', (shown) =>
          shown.classList.contains('reflowed'),
        );
        assert.equal(reflowed, width < natural + 8, `${width} px: one column`);
        assert.equal(Math.round(form.width), reflowed ? width : natural);
      }
      assert.deepEqual(
        (await openWindows(page)).map((shown) => shown.template),
        [102, 153],
      );
      await page.close();
    },
  );
});

describe('a start that fails', () => {
  test(
    'says why in plain words: "Try again" when the program could not be loaded, and "over http" when opened from a file',
    LIMIT,
    async () => {
      // A first visit: no service worker of an earlier test serves it.
      const context = await site.browser.createBrowserContext();
      const page = await context.newPage();
      await page.setRequestInterception(true);
      let blocked = true;
      page.on('request', (request) => {
        if (blocked && request.url().endsWith('/kalvex.wasm')) request.abort();
        else request.continue();
      });
      await page.goto(site.url);
      const note = await page.waitForSelector('.note[role="alert"]');
      assert.deepEqual(
        await note.evaluate((element) => [
          element.querySelector('p').textContent,
          document.activeElement.textContent,
        ]),
        ['Kalvex could not load its program. Check the connection, then try again.', 'Try again'],
      );
      blocked = false;
      await page.keyboard.press('Enter');
      await waitReady(page);
      assert.deepEqual(
        (await openWindows(page)).map((shown) => shown.template),
        [102],
      );
      await page.close();

      const file = await context.newPage();
      await file.goto(`file://${join(SITE_DIR, 'index.html')}`);
      const fromFile = await file.waitForSelector('.note[role="alert"]');
      const text = await fromFile.evaluate((element) => element.textContent);
      assert.match(text, /^Kalvex cannot start from a file: .* Serve the folder over http, /);
      assert.equal(await fromFile.$('button'), null, 'nothing to try again');
      await file.close();
      await context.close();
    },
  );
});

describe('security', () => {
  test(
    'a strict Content-Security-Policy, from the page and from the server; nothing loads from elsewhere',
    LIMIT,
    async () => {
      const page = await openPage(site, DESKTOP);
      const policy = await page.$eval(
        'meta[http-equiv="Content-Security-Policy"]',
        (meta) => meta.content,
      );
      const directives = Object.fromEntries(
        policy
          .split(';')
          .map((part) => part.trim().split(/\s+/))
          .map(([name, ...values]) => [name, values]),
      );
      // Only the page's own files, WebAssembly, and the one script and style
      // sheet in the page by their hashes.
      const hash = /^'sha256-[A-Za-z0-9+/]{43}='$/;
      assert.deepEqual(directives['default-src'], ["'none'"]);
      assert.deepEqual(directives['script-src'].slice(0, 2), ["'self'", "'wasm-unsafe-eval'"]);
      assert.equal(directives['script-src'].length, 3);
      assert.match(directives['script-src'][2], hash);
      assert.equal(directives['style-src'].length, 2);
      assert.match(directives['style-src'][1], hash);
      // Pictures also from blob: URLs, which the response chart's PNG
      // export draws its drawing from; nothing else.
      assert.deepEqual(directives['img-src'], ["'self'", 'blob:']);
      for (const [name, values] of Object.entries(directives)) {
        for (const value of values)
          assert.ok(
            ["'self'", "'none'", "'wasm-unsafe-eval'"].includes(value) ||
              hash.test(value) ||
              (name === 'img-src' && value === 'blob:'),
            `${name} ${value}`,
          );
      }
      const response = await page.goto(site.url);
      assert.equal(
        response.headers()['content-security-policy'],
        `${policy}; frame-ancestors 'none'`,
      );
      await waitReady(page);
      // A text typed stays text: markup in an input is never parsed.
      await openForm(page, 145);
      await calculate(page, 145, { 1021: '<img src=x onerror=alert(1)>', 1024: '2' });
      assert.equal(
        await page.$$eval(
          '.window img',
          (images) => images.filter((image) => image.getAttribute('src') === 'x').length,
        ),
        0,
      );
      assert.equal(
        await page.$eval(
          '#announcer',
          (region) => `${region.getAttribute('role')} ${region.getAttribute('aria-live')}`,
        ),
        'status polite',
      );
      assert.deepEqual(page.faults, []);
      await page.close();
    },
  );

  test("the service worker keeps exactly the page's own files", LIMIT, () => {
    const worker = readFileSync(join(SITE_DIR, 'sw.js'), 'utf8');
    const files = JSON.parse(worker.match(/const FILES = (\[[^\]]*\]);/)[1]);
    for (const file of files) assert.ok(file === './' || !/^[a-z]+:|^\/\//i.test(file), file);
    for (const needed of [
      './',
      'kalvex.wasm',
      'images/information.svg',
      'pictures/218.svg',
      'icons/141-16.png',
      'manifest.webmanifest',
    ]) {
      assert.ok(files.includes(needed), needed);
    }
  });
});
