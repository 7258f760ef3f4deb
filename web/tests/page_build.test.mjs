// "Build with standard parts..." and the response chart's tolerances on the
// page, in headless Chromium at desktop and phone size: the entry after
// "Response..." in the form's menus, greyed until a Calculate; the panel's
// tables as kalvex-calc build writes them, with the series chosen, its texts
// as the desktop's; "Copy as text"; the chart's band, built curve and marks'
// spread, its CSV as kalvex-calc response --tolerance ... --monte-carlo N
// --seed S --built writes it; a bad option said; the panels axe-core clean
// and, in one column, with 16 px texts, 44 px targets and nothing beyond the
// screen; Escape and Back close them.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { DESKTOP, PHONE } from '../tools/browser.mjs';
import { axeViolations, openAdditionsPage, phoneFaults } from './panel_checks.mjs';
import { KALVEX_CALC, SOURCE_DIR, loadNodeCore, openForm, servePage, sleep } from './support.mjs';

const LIMIT = { timeout: 240_000 };

function native(args) {
  const run = spawnSync(KALVEX_CALC, args, { maxBuffer: 1 << 28 });
  if (run.error) throw run.error;
  return { status: run.status, stdout: run.stdout.toString('utf8') };
}

const source = (path) => readFileSync(join(SOURCE_DIR, path), 'utf8');

let site;
let forms;
before(async () => {
  const core = await loadNodeCore();
  forms = new Map(core.forms().map((form) => [form.form, form]));
  site = await servePage();
});
after(async () => {
  if (site) await site.close();
});

const fieldSelector = (form, name, kind = 'inputs') =>
  `.window[data-template="${form}"] [data-control="${forms.get(form)[kind].find((field) => field.name === name).id}"]`;

async function calculate(page, form, inputs) {
  for (const [name, text] of Object.entries(inputs)) {
    await page.click(fieldSelector(form, name));
    await page.keyboard.type(text);
  }
  await page.keyboard.press('Enter');
  const first = forms.get(form).outputs[0].name;
  await page.waitForFunction(
    (selector) => document.querySelector(selector).value !== '',
    {},
    fieldSelector(form, first, 'outputs'),
  );
}

// The menu of a control (Shift+F10): its entries, and which are greyed.
async function menuOf(page, selector) {
  await page.focus(selector);
  await page.keyboard.down('Shift');
  await page.keyboard.press('F10');
  await page.keyboard.up('Shift');
  await page.waitForSelector('.menu');
  return page.$$eval('.menu .menuitem', (items) =>
    items.map((item) => ({
      text: item.querySelector('.text').textContent,
      grayed: item.getAttribute('aria-disabled') === 'true',
    })),
  );
}

async function choose(page, label) {
  for (const item of await page.$$('.menu .menuitem')) {
    if ((await item.$eval('.text', (text) => text.textContent)) === label) {
      await item.click();
      return;
    }
  }
  throw new Error(`no menu entry ${label}`);
}

async function openBuild(page, form) {
  await menuOf(page, fieldSelector(form, forms.get(form).outputs[0].name, 'outputs'));
  await choose(page, 'Build with standard parts...');
  await page.waitForSelector('.panel.build');
  await builtNow(page);
}

// Waits until the panel has built, and answers its rows as CSV lines.
async function builtNow(page) {
  await page.waitForFunction(() => {
    const status = document.querySelector('.panel.build .status');
    return status && !status.textContent.startsWith('Building');
  });
  return page.$$eval('.panel.build table', (tables) =>
    tables.map((table) =>
      [...table.tBodies[0].rows].map((row) =>
        [...row.cells].map((cell) => cell.textContent).join(','),
      ),
    ),
  );
}

// kalvex-calc build's rows as the panel shows them: parts, then targets.
function nativeRows(args) {
  const lines = native(['build', ...args])
    .stdout.trim()
    .split('\n')
    .slice(1);
  const rows = (kind) =>
    lines
      .filter((line) => line.startsWith(`${kind},`))
      .map((line) => {
        const cells = line.split(',').slice(1);
        if (kind === 'target' && cells[2] === '') cells[2] = 'not reached';
        return cells.join(',');
      });
  return [rows('part'), rows('target')];
}

describe('build with standard parts', () => {
  const inputs = { R: '1000', f: '1000' };
  const args = ['173', 'R=1000', 'f=1000'];
  for (const [name, viewport] of [
    ['desktop', DESKTOP],
    ['phone', PHONE],
  ]) {
    test(
      `${name}: the entry after "Response...", the tables as kalvex-calc build, the series, "Copy as text", Escape and Back`,
      LIMIT,
      async () => {
        const page = await openAdditionsPage(site, viewport);
        await openForm(page, 173);
        const result = fieldSelector(173, 'C', 'outputs');
        let entries = await menuOf(page, result);
        assert.deepEqual(entries.slice(-2), [
          { text: 'Response...', grayed: true },
          { text: 'Build with standard parts...', grayed: true },
        ]);
        await page.keyboard.press('Escape');
        // An input's menu has no such entry, as on the desktop.
        await calculate(page, 173, inputs);
        assert.ok(
          !(await menuOf(page, fieldSelector(173, 'R'))).some((entry) =>
            entry.text.startsWith('Build'),
          ),
        );
        await page.keyboard.press('Escape');
        entries = await menuOf(page, result);
        assert.deepEqual(entries.at(-1), { text: 'Build with standard parts...', grayed: false });
        assert.equal(entries.at(-2).text, 'Response...');
        await choose(page, 'Build with standard parts...');
        await page.waitForSelector('.panel.build');
        assert.deepEqual(await builtNow(page), nativeRows(args));
        const caption = await page.$eval('.panel .caption', (element) => element.textContent);
        const formCaption = await page.$eval(
          '.window[data-template="173"] .caption',
          (element) => element.textContent,
        );
        assert.equal(caption, `Build with standard parts - ${formCaption}`);
        // The desktop's texts.
        const desk = source('desk/buildwindow.cpp');
        const texts = await page.$eval('.panel.build', (panel) => ({
          labels: [...panel.querySelectorAll('label')].map((label) => label.textContent),
          headers: [...panel.querySelectorAll('thead th')].map((cell) => cell.textContent),
          rule: panel.querySelector('.rule').textContent,
          status: panel.querySelector('.status').textContent,
          buttons: [...panel.querySelectorAll('.pushbutton')].map((button) => button.textContent),
        }));
        assert.deepEqual(texts.labels, ['Inductors:', 'Capacitors:', 'Resistors:']);
        for (const label of ['"&Inductors:"', '"C&apacitors:"', '"&Resistors:"'])
          assert.ok(desk.includes(label), label);
        assert.deepEqual(texts.headers, [
          'Part',
          'Ideal',
          'Built',
          'Deviation (%)',
          'Target',
          'Wanted',
          'Achieved',
          'Error (%)',
        ]);
        assert.ok(desk.includes('{"Part", "Ideal", "Built", "Deviation (%)"}'));
        assert.ok(desk.includes('{"Target", "Wanted", "Achieved", "Error (%)"}'));
        assert.ok(desk.includes('"C&opy as text"'));
        assert.deepEqual(texts.buttons, ['Copy as text', 'Close']);
        const rule = source('response/build.h')
          .split('kBuildRule =')[1]
          .split('";')[0]
          .concat('"')
          .match(/"((?:[^"\\]|\\.)*)"/g)
          .map((part) => JSON.parse(part.replace(/\\u221A/g, '\u221a')))
          .join('');
        assert.equal(texts.rule, rule);
        assert.match(texts.status, /^Largest error of the targets: \d+\.\d\d %$/);
        // Another series builds again, as kalvex-calc build --series.
        await page.select('.panel.build select[aria-label="Series of the capacitors"]', 'E6');
        assert.deepEqual(
          await builtNow(page),
          nativeRows([...args, '--series', 'L=E12,C=E6,R=E24']),
        );
        await page.select('.panel.build select[aria-label="Series of the resistors"]', 'E96');
        assert.deepEqual(
          await builtNow(page),
          nativeRows([...args, '--series', 'L=E12,C=E6,R=E96']),
        );
        // "Copy as text" copies the table kalvex-calc build writes.
        for (const button of await page.$$('.panel.build .pushbutton'))
          if ((await button.evaluate((element) => element.textContent)) === 'Copy as text')
            await button.click();
        await page.waitForFunction(() => window.copied.length === 1);
        assert.equal(
          await page.evaluate(() => window.copied[0]),
          native(['build', ...args, '--series', 'L=E12,C=E6,R=E96']).stdout,
        );
        const reflowed = await page.$eval('.panel', (panel) =>
          panel.classList.contains('reflowed'),
        );
        assert.equal(reflowed, name !== 'desktop');
        if (reflowed) assert.deepEqual(await phoneFaults(page), []);
        else {
          // Drawn at its size, the whole panel on the screen.
          const box = await page.$eval('.panel', (panel) => {
            const { left, top, right, bottom } = panel.getBoundingClientRect();
            return { left, top, right, bottom };
          });
          assert.ok(box.left >= 0 && box.top >= 0 && box.right <= 1366 && box.bottom <= 768);
        }
        assert.deepEqual(await axeViolations(page, reflowed), []);
        if (name === 'desktop') {
          await page.screenshot({ path: '/tmp/wp_build_desktop.png' });
        } else {
          await page.screenshot({ path: '/tmp/wp_build_phone.png', fullPage: true });
        }
        // Escape closes it; opened again it keeps the series; Back closes it.
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => !document.querySelector('.panel'));
        await openBuild(page, 173);
        assert.equal(
          await page.$eval(
            '.panel.build select[aria-label="Series of the capacitors"]',
            (box) => box.value,
          ),
          'E6',
        );
        await page.goBack();
        await page.waitForFunction(() => !document.querySelector('.panel'));
        const top = await page.evaluate(
          () => [...document.querySelectorAll('.window')].at(-1).dataset.template,
        );
        assert.equal(top, '173', 'Back closes the panel, not the form');
        assert.deepEqual(page.faults, []);
        await page.close();
      },
    );
  }

  test('a form that computes no part has no entry', LIMIT, async () => {
    const page = await openAdditionsPage(site, DESKTOP);
    await openForm(page, 157);
    await calculate(page, 157, { L: '0.01', C: '1e-6' });
    const entries = await menuOf(page, fieldSelector(157, 'f', 'outputs'));
    assert.equal(entries.at(-1).text, 'Response...');
    assert.ok(!entries.some((entry) => entry.text.startsWith('Build')));
    assert.deepEqual(page.faults, []);
    await page.close();
  });
});

describe('the response chart with tolerances', () => {
  const inputs = { L: '0.01', f: '1000' };
  for (const [name, viewport] of [
    ['desktop', DESKTOP],
    ['phone', PHONE],
  ]) {
    test(
      `${name}: the band, the built curve and the marks' spread; the CSV as kalvex-calc response --tolerance --monte-carlo --seed --built`,
      LIMIT,
      async () => {
        const page = await openAdditionsPage(site, viewport);
        await openForm(page, 158);
        await calculate(page, 158, inputs);
        await menuOf(page, fieldSelector(158, 'C', 'outputs'));
        await choose(page, 'Response...');
        await page.waitForSelector('.panel.response svg');
        assert.equal(await page.$('.panel.response g.band path'), null);
        const set = async (field, text) => {
          const selector = `.panel.response input[id$="-${field}"]`;
          await page.click(selector, { clickCount: 3 });
          await page.keyboard.type(text);
          await page.keyboard.press('Tab');
        };
        await set('capacitorTolerance', '5');
        await set('inductorTolerance', '10');
        await set('monteCarlo', '200');
        await set('seed', '3');
        await page.click('.panel.response input[type="checkbox"]');
        await page.waitForFunction(
          () => document.querySelectorAll('.panel.response g.band path').length === 2,
        );
        const shown = await page.$eval('.panel.response', (panel) => ({
          legend: panel.querySelector('.legend').textContent,
          spreads: [...panel.querySelectorAll('.spreads li')].map((item) => item.textContent),
          labels: [...panel.querySelectorAll('svg text')].map((text) => text.textContent),
          curves: panel.querySelectorAll('svg path[stroke="#8a8a8a"]').length,
        }));
        assert.match(shown.legend, /^Grey: the ideal circuit; .* 200 circuits drawn within them/);
        assert.equal(shown.curves, 2, 'the ideal curve in both plots');
        const args = ['response', '158', 'L=0.01', 'f=1000'];
        const options = ['--tolerance', 'C=5%,L=10%', '--monte-carlo', '200', '--seed', '3'];
        const marks = native([...args, ...options, '--built', '--marks'])
          .stdout.trim()
          .split('\n')
          .slice(1);
        assert.equal(shown.spreads.length, marks.length);
        marks.forEach((line, i) => {
          const label = line.split(',')[0].replace('-3 dB', '\u22123 dB');
          assert.ok(shown.spreads[i].startsWith(`${label}: corners `), shown.spreads[i]);
          assert.match(shown.spreads[i], /; 200 circuits /);
        });
        for (const button of await page.$$('.panel.response .pushbutton'))
          if ((await button.evaluate((element) => element.textContent)) === 'Export CSV...')
            await button.click();
        await page.waitForFunction(() => window.downloads.length === 1);
        const csv = await page.evaluate(() => window.downloads[0].blob.text());
        assert.equal(csv, native([...args, ...options, '--built']).stdout);
        const reflowed = await page.$eval('.panel', (panel) =>
          panel.classList.contains('reflowed'),
        );
        assert.equal(reflowed, name !== 'desktop');
        if (reflowed) assert.deepEqual(await phoneFaults(page), []);
        else {
          // Drawn at its size, the whole window with its fields on the screen.
          const box = await page.$eval('.panel', (panel) => {
            const { left, top, right, bottom } = panel.getBoundingClientRect();
            return { left, top, right, bottom };
          });
          assert.ok(box.left >= 0 && box.top >= 0 && box.right <= 1366 && box.bottom <= 768);
        }
        assert.deepEqual(await axeViolations(page, reflowed), []);
        await page.screenshot({
          path: `/tmp/wp_band_${name}.png`,
          fullPage: name !== 'desktop',
        });
        // A bad tolerance is said, and the curve drawn without the options.
        await set('capacitorTolerance', '0');
        await page.waitForFunction(
          () => document.querySelectorAll('.panel.response g.band path').length === 0,
        );
        assert.equal(
          await page.$eval('.panel.response .status', (status) => status.textContent),
          "Not drawn with the options: Tolerance of C takes per cents above 0 and below 100, got '0'",
        );
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => !document.querySelector('.panel'));
        assert.deepEqual(page.faults, []);
        await sleep(10);
        await page.close();
      },
    );
  }
});
