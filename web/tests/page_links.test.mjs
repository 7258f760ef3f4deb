// Links that share a calculation, in headless Chromium: good links open
// their form with their texts and calculate it once, bad ones open the
// main window with a one-line notice and change nothing else; a row of
// every form through a link gives kalvex-calc's results; the history
// holds the calculation (reload, Back), and "Copy link" copies a link that
// reads back the same.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { DESKTOP } from '../tools/browser.mjs';
import {
  loadNodeCore,
  openForm,
  openPage,
  openWindows,
  runNative,
  servePage,
  treeRows,
  waitReady,
} from './support.mjs';

// No test may hang: each ends in failure after this long.
const LIMIT = { timeout: 120_000 };

let site;
let core;
let forms;
before(async () => {
  core = await loadNodeCore();
  forms = new Map(core.forms().map((form) => [form.form, form]));
  site = await servePage();
});
after(async () => {
  if (site) await site.close();
});

const windows = async (page) => (await openWindows(page)).map((shown) => shown.template);
const fields = (page, form) =>
  page.$$eval(`.window[data-template="${form}"] input`, (inputs) =>
    Object.fromEntries(inputs.map((input) => [input.dataset.control, input.value])),
  );
// The warning boxes shown until the form is on top again, each closed with OK.
async function warnings(page) {
  const shown = [];
  for (;;) {
    await page.evaluate(() => new Promise((done) => setTimeout(done, 50)));
    const text = await page.evaluate(() => {
      const box = document.querySelector('.window[role="alertdialog"]');
      return box ? box.querySelector('.messagetext').textContent : null;
    });
    if (text === null) return shown;
    shown.push(text);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.querySelector('.window[role="alertdialog"]'));
  }
}
// Opens the page at a fragment, in a tab of its own; answers the tab.
async function openAt(fragment) {
  const page = await site.browser.newPage();
  page.faults = [];
  page.on('pageerror', (error) => page.faults.push(error.message));
  await page.setViewport(DESKTOP);
  await page.goto(`${site.url}${fragment}`);
  await waitReady(page);
  return page;
}
const byName = (form, texts) =>
  Object.fromEntries(
    Object.entries(texts).map(([name, text]) => [
      forms.get(form).inputs.find((input) => input.name === name).id,
      text,
    ]),
  );

// Good links: the fragment, its form, the texts (by input name) that its
// fields must show, and whether it is calculated.
const GOOD = [
  {
    name: 'three inputs',
    link: '#/179?fc=10000&fl=8000&Z=50',
    form: 179,
    texts: { fc: '10000', fl: '8000', Z: '50' },
  },
  {
    name: 'the form alone, empty and not calculated',
    link: '#/179',
    form: 179,
    texts: {},
    calculated: false,
  },
  {
    name: '"+" a space, "%2B" a plus, "%26" and "%3D" in a text',
    link: '#/152?l=1%2B2&d=+3&h=a%26b%3Dc',
    form: 152,
    texts: { l: '1+2', d: ' 3', h: 'a&b=c' },
    warned: 1,
  },
  {
    name: 'UTF-8 texts',
    link: '#/142?D=4,7%20k%CE%A9&l=%C2%B5&N=%F0%9D%84%9E',
    form: 142,
    texts: { D: '4,7 kΩ', l: 'µ', N: '𝄞' },
  },
  {
    name: 'markup stays text',
    link: '#/145?XL=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E&R=2',
    form: 145,
    texts: { XL: '<img src=x onerror=alert(1)>', R: '2' },
  },
  {
    name: 'an empty text, a name alone, an empty part',
    link: '#/142?D=&&l',
    form: 142,
    texts: { D: '', l: '' },
  },
  {
    name: 'some inputs only, in any order',
    link: '#/152?h=1&l=100',
    form: 152,
    texts: { l: '100', h: '1' },
  },
  {
    name: 'a warning, shown once',
    link: '#/152?l=100&d=2&h=1',
    form: 152,
    texts: { l: '100', d: '2', h: '1' },
    warned: 1,
  },
  {
    name: 'a text of 1,000 bytes',
    link: `#/142?D=${'9'.repeat(1000)}`,
    form: 142,
    texts: { D: '9'.repeat(1000) },
  },
];

// Bad links: the fragment and the notice.
const BAD = [
  ['an unknown form', '#/141?D=1', 'This link cannot be opened: Kalvex has no form "141".'],
  ['a form past the last', '#/199', 'This link cannot be opened: Kalvex has no form "199".'],
  ['no number', '#/coils', 'This link cannot be opened: Kalvex has no form "coils".'],
  ['no form at all', '#179', 'This link cannot be opened: it names no form.'],
  ['an unknown name', '#/142?D=1&x=2', 'This link cannot be opened: form 142 has no input "x".'],
  ['a name in another case', '#/142?d=1', 'This link cannot be opened: form 142 has no input "d".'],
  ['a name twice', '#/142?D=1&D=2', 'This link cannot be opened: it gives "D" twice.'],
  [
    "an output's name",
    '#/142?L=1',
    'This link cannot be opened: "L" is a result of form 142, not one of its inputs.',
  ],
  ['a broken %-escape', '#/142?D=1%2', 'This link cannot be opened: it has a broken %-escape.'],
  [
    'a %-escape of no hex digits',
    '#/142?D=%zz',
    'This link cannot be opened: it has a broken %-escape.',
  ],
  [
    'bytes that are no UTF-8',
    '#/142?D=%FF',
    'This link cannot be opened: it holds bytes that are no UTF-8 text.',
  ],
  [
    'a lone continuation byte',
    '#/142?D=%C2',
    'This link cannot be opened: it holds bytes that are no UTF-8 text.',
  ],
  [
    'a text over 1,000 bytes',
    `#/142?D=${'é'.repeat(501)}`,
    'This link cannot be opened: its text for "D" is over 1000 bytes.',
  ],
];

describe('good links', () => {
  for (const row of GOOD) {
    test(row.name, LIMIT, async () => {
      const page = await openAt(row.link);
      await page.waitForSelector(`.window[data-template="${row.form}"]`);
      const calculated = row.calculated !== false;
      const shownWarnings = await warnings(page);
      assert.equal(shownWarnings.length, row.warned ?? 0, 'warnings');
      const shown = await fields(page, row.form);
      const form = forms.get(row.form);
      const texts = byName(row.form, row.texts);
      for (const input of form.inputs)
        assert.equal(shown[input.id], texts[input.id] ?? '', input.name);
      const names = form.inputs.map((input) => input.name);
      const native = runNative(row.form, names, [row.texts])[0];
      for (const output of form.outputs) {
        assert.equal(shown[output.id], calculated ? native.outputs[output.name] : '', output.name);
      }
      assert.equal(
        await page.$$eval(
          'img',
          (images) => images.filter((image) => image.getAttribute('src') === 'x').length,
        ),
        0,
      );
      assert.equal(await page.$('.notice'), null);
      assert.deepEqual(page.faults, []);
      await page.close();
    });
  }
});

describe('bad links', () => {
  for (const [name, link, notice] of BAD) {
    test(name, LIMIT, async () => {
      const page = await openAt(link);
      await page.waitForSelector('.notice');
      assert.equal(await page.$eval('.notice > span', (text) => text.textContent), notice);
      assert.deepEqual(await windows(page), [102]);
      const rows = await treeRows(page);
      assert.ok(
        rows.every((row, i) => row.expanded === false && row.selected === (i === 0)),
        'the tree as it starts',
      );
      assert.equal(await page.evaluate(() => location.hash), '');
      await page.click('.notice .pushbutton');
      assert.equal(await page.$('.notice'), null, 'OK takes the notice away');
      assert.deepEqual(page.faults, []);
      await page.close();
    });
  }
});

test("a row of every form through its link gives kalvex-calc's results", LIMIT, async () => {
  const page = await openPage(site, DESKTOP);
  for (const form of forms.values()) {
    // Each input a different number, some of them with a text after it.
    const texts = Object.fromEntries(
      form.inputs.map((input, i) => [
        input.name,
        i % 3 === 2 ? `${i + 2},5` : String((i + 2) * 1.5),
      ]),
    );
    await page.evaluate(
      (fragment) => (location.hash = fragment),
      `#/${form.form}?${new URLSearchParams(texts)}`,
    );
    await page.waitForSelector(`.window[data-template="${form.form}"]`);
    const shownWarnings = await warnings(page);
    const native = runNative(
      form.form,
      form.inputs.map((input) => input.name),
      [texts],
    )[0];
    assert.equal(shownWarnings.join('\n'), native.warning, `form ${form.form}: warnings`);
    const shown = await fields(page, form.form);
    for (const output of form.outputs)
      assert.equal(
        shown[output.id],
        native.outputs[output.name],
        `form ${form.form}: ${output.name}`,
      );
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.querySelectorAll('.window').length === 1);
    assert.equal(
      await page.evaluate(() => location.hash),
      '',
      `form ${form.form}: closing it left its entry`,
    );
  }
  await page.close();
});

test(
  'opening a form adds one history entry, Calculate replaces it with the link of what it calculated; reload shows it again, Back closes the form, "Copy link" copies it',
  LIMIT,
  async () => {
    const context = await site.browser.createBrowserContext();
    await context.overridePermissions(site.url, [
      'clipboard-read',
      'clipboard-write',
      'clipboard-sanitized-write',
    ]);
    const page = await context.newPage();
    await page.setViewport(DESKTOP);
    await page.goto(site.url);
    await waitReady(page);
    const length = () => page.evaluate(() => history.length);
    const before = await length();
    await openForm(page, 152);
    assert.deepEqual(
      [await length(), await page.evaluate(() => location.hash)],
      [before + 1, '#/152'],
    );
    const odd = { l: '1 + 2 & 3 = 4 % µ', d: '2', h: '5' };
    for (const [name, text] of Object.entries(odd)) {
      const id = forms.get(152).inputs.find((input) => input.name === name).id;
      await page.click(`.window[data-template="152"] [data-control="${id}"]`);
      await page.keyboard.type(text);
    }
    for (let press = 0; press < 2; press++) {
      await page.keyboard.press('Enter');
      await warnings(page);
      assert.equal(await length(), before + 1, 'Calculate replaces the entry');
    }
    const link = await page.evaluate(() => location.href);
    assert.equal(new URL(link).hash, `#/152?${new URLSearchParams(odd)}`);
    const shown = await fields(page, 152);

    // "Copy link" in the form's menu, by keyboard: the Menu key, then its letter.
    await page.keyboard.press('ContextMenu');
    await page.waitForSelector('.menu');
    await page.keyboard.press('l');
    await page.waitForFunction(() => !document.querySelector('.menu'));
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);

    await page.reload();
    await waitReady(page);
    await page.waitForSelector('.window[data-template="152"]');
    await warnings(page);
    assert.deepEqual(await fields(page, 152), shown, 'reloaded: the same calculation');
    await page.goBack();
    await page.waitForFunction(() => document.querySelectorAll('.window').length === 1);
    assert.equal(await page.evaluate(() => location.hash), '');
    await context.close();
  },
);
