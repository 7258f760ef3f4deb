// What the web edition's tests share: where the builds are, the native
// kalvex-calc to hold the page and the module against, CSV both ways, the
// topic tree as the desktop's tests write it out, and the page served to
// a headless Chromium.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { loadCore } from '../js/core.js';
import { launchBrowser } from '../tools/browser.mjs';
import { startServer } from '../tools/serve.mjs';

export const SOURCE_DIR = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const fromSource = (path) => resolve(SOURCE_DIR, path);
export const WEB_BUILD_DIR = fromSource(process.env.KALVEX_WEB_BUILD_DIR || 'build-web');
export const SITE_DIR = join(WEB_BUILD_DIR, 'web', 'site');
export const MODULE_DIR = join(WEB_BUILD_DIR, 'web', 'module');
export const KALVEX_CALC = fromSource(
  process.env.KALVEX_CALC || join(process.env.KALVEX_BUILD_DIR || 'build', 'cli', 'kalvex-calc'),
);

// The module in node, given its bytes, so that it fetches nothing.
export async function loadNodeCore() {
  const factory = createRequire(import.meta.url)(join(MODULE_DIR, 'kalvex.js'));
  return loadCore(factory, {
    wasmBinary: readFileSync(join(MODULE_DIR, 'kalvex.wasm')),
    printErr: () => {},
  });
}

// --- CSV (RFC 4180), as kalvex-calc reads and writes it -------------------

export function toCsv(rows) {
  const field = (text) => (/[",\r\n]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text);
  return rows.map((row) => `${row.map(field).join(',')}\n`).join('');
}

export function parseCsv(text) {
  const rows = [];
  let row = [];
  let fieldText = '';
  let quoted = false;
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') {
        fieldText += '"';
        i++;
      } else if (c === '"') quoted = false;
      else fieldText += c;
    } else if (c === '"') {
      quoted = true;
    } else if (c === ',') {
      row.push(fieldText);
      fieldText = '';
    } else if (c === '\n') {
      row.push(fieldText);
      rows.push(row);
      row = [];
      fieldText = '';
    } else {
      fieldText += c;
    }
  }
  if (fieldText !== '' || row.length > 0) rows.push([...row, fieldText]);
  return rows;
}

// The native kalvex-calc on rows of one form: each row {name: text}. Answers
// per row {inputs: [texts as echoed], outputs: {name: text}, warning}, where
// warning is the CSV's warning column: the warnings shown, one after the
// other with a line break between them, '' for none.
export function runNative(form, names, rows) {
  const csv = toCsv([names, ...rows.map((row) => names.map((name) => row[name] ?? ''))]);
  const run = spawnSync(KALVEX_CALC, [String(form), '--csv'], {
    input: Buffer.from(csv, 'utf8'),
    maxBuffer: 1 << 28,
  });
  if (run.error) throw run.error;
  if (run.status !== 0)
    throw new Error(`kalvex-calc ${form} --csv: status ${run.status}: ${run.stderr}`);
  const [header, ...answers] = parseCsv(run.stdout.toString('utf8'));
  const outputNames = header.slice(names.length, -1);
  return answers.map((answer) => ({
    inputs: answer.slice(0, names.length),
    outputs: Object.fromEntries(outputNames.map((name, i) => [name, answer[names.length + i]])),
    warning: answer.at(-1),
  }));
}

// --- the topic tree as the desktop's tests write it out -------------------

// [{level, label, form}] in display order, form 0 for a category or group.
export function topicDisplayOrder() {
  const header = readFileSync(join(SOURCE_DIR, 'tests', 'shell', 'topic_display_order.h'), 'utf8');
  const text = header.slice(header.indexOf('R"(') + 3, header.lastIndexOf(')"'));
  return text
    .split('\n')
    .filter((line) => line !== '')
    .map((line) => {
      const level = (line.length - line.trimStart().length) / 2;
      const leaf = line.lastIndexOf(' -> ');
      return leaf < 0
        ? { level, label: line.trimStart(), form: 0 }
        : { level, label: line.slice(level * 2, leaf), form: Number(line.slice(leaf + 4)) };
    });
}

// The labels from the top level down to the leaf of a form.
export function topicPath(form) {
  const path = [];
  for (const topic of topicDisplayOrder()) {
    path.length = topic.level;
    path.push(topic.label);
    if (topic.form === form) return path;
  }
  throw new Error(`no leaf opens form ${form}`);
}

// --- the page in Chromium ----------------------------------------------------

// The page assembled from another entry module (tests/pages/NAME.js, which
// imports main.js) into a folder of its own; answers that folder.
export function assembleTestPage(name) {
  const out = join(WEB_BUILD_DIR, 'web', `site-${name}`);
  const run = spawnSync(
    process.execPath,
    [
      fromSource('web/tools/assemble.mjs'),
      SOURCE_DIR,
      MODULE_DIR,
      out,
      fromSource(`web/tests/pages/${name}.js`),
    ],
    { encoding: 'utf8' },
  );
  if (run.status !== 0) throw new Error(`assembling ${name}: ${run.stderr}`);
  return out;
}

// A server for the assembled page (or the site in `siteDir`) and a
// browser; close() ends both.
export async function servePage(siteDir = SITE_DIR) {
  const server = await startServer(siteDir, 0);
  const browser = await launchBrowser();
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url,
    browser,
    async close() {
      await browser.close();
      await new Promise((done) => server.close(done));
    },
  };
}

// A new tab on the page, its tree ready. Every request that leaves the
// page's origin, every page error and every console error is kept in
// `page.faults`, for the tests to find empty.
export async function openPage(site, viewport) {
  const page = await site.browser.newPage();
  page.faults = [];
  page.on('pageerror', (error) => page.faults.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') page.faults.push(`console: ${message.text()}`);
  });
  page.on('request', (request) => {
    if (!request.url().startsWith(site.url)) page.faults.push(`request: ${request.url()}`);
  });
  if (viewport) await page.setViewport(viewport);
  await page.goto(site.url);
  await waitReady(page);
  return page;
}

export function waitReady(page) {
  return page.waitForFunction(() => document.documentElement.dataset.state === 'ready', {
    timeout: 20000,
  });
}

// --- driving the page as a user does ---------------------------------------

// The windows open on the page, bottom first: {template, caption, role}.
export function openWindows(page) {
  return page.$$eval('.window', (frames) =>
    frames.map((frame) => ({
      template: frame.dataset.template ? Number(frame.dataset.template) : null,
      caption: frame.querySelector('.titlebar .caption').textContent,
      role: frame.getAttribute('role'),
    })),
  );
}

// The tree's rows as shown: {level, label, expanded, selected}.
export function treeRows(page) {
  return page.$$eval('.tree .row', (rows) =>
    rows.map((row) => ({
      level: Number(row.getAttribute('aria-level')) - 1,
      label: row.querySelector('.label').textContent,
      expanded: row.hasAttribute('aria-expanded')
        ? row.getAttribute('aria-expanded') === 'true'
        : null,
      selected: row.getAttribute('aria-selected') === 'true',
      bold: row.querySelector('.label').classList.contains('bold'),
      image: row.querySelector('.image').getAttribute('src'),
    })),
  );
}

// The row of the tree for a path of labels, opening the items above it
// with their expand buttons; answers the row's element handle.
export async function showTopic(page, path) {
  let from = 0;
  for (let level = 0; level < path.length; level++) {
    const rows = await treeRows(page);
    const index = rows.findIndex(
      (row, i) => i >= from && row.level === level && row.label === path[level],
    );
    if (index < 0) throw new Error(`no tree row ${JSON.stringify(path[level])} at level ${level}`);
    if (level + 1 < path.length && rows[index].expanded === false) {
      await (
        await page.$$('.tree .row')
      )[index].$eval('.expander', (button) => {
        const box = button.getBoundingClientRect();
        button.dispatchEvent(
          new MouseEvent('mousedown', {
            bubbles: true,
            button: 0,
            clientX: box.x + 4,
            clientY: box.y + 4,
          }),
        );
      });
    }
    from = index + 1;
    if (level + 1 === path.length) return (await page.$$('.tree .row'))[index];
  }
  return null;
}

// Opens a form from the tree: its leaf clicked, then Enter (GO TO SELECTION).
export async function openForm(page, form) {
  const row = await showTopic(page, topicPath(form));
  await row.evaluate((element) => element.scrollIntoView({ block: 'nearest', inline: 'start' }));
  await row.click();
  await page.keyboard.press('Enter');
  await page.waitForSelector(`.window[data-template="${form}"]`);
}

// The control ids of the form window's fields, and so on.
export function activeControl(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    return element && element.dataset.control ? Number(element.dataset.control) : null;
  });
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
