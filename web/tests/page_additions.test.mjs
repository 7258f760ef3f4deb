// The additions beside the forms on the page, in headless Chromium at
// desktop and phone size: the marker of a partly read input with its
// description and "Use 4700" (one edit, Ctrl+Z takes it back); each
// result's engineering readout and "Copy as"; the standard-values panel and
// the response chart, their texts held against the desktop's sources and
// kalvex-calc (--strict, --standard, response), their exports, Back and
// Escape; the panels axe-core clean and, in one column, with 16 px texts,
// 44 px targets and nothing beyond the screen.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { DESKTOP, PHONE, PHONE_ON_ITS_SIDE } from '../tools/browser.mjs';
import { axeViolations, openAdditionsPage, phoneFaults } from './panel_checks.mjs';
import { KALVEX_CALC, SOURCE_DIR, loadNodeCore, openForm, servePage, sleep } from './support.mjs';

const LIMIT = { timeout: 180_000 };

function native(args) {
  const run = spawnSync(KALVEX_CALC, args, { maxBuffer: 1 << 28 });
  if (run.error) throw run.error;
  return {
    status: run.status,
    stdout: run.stdout.toString('utf8'),
    stderr: run.stderr.toString('utf8'),
  };
}

// The texts that a desktop source gives its window, between quotes.
const deskSource = (name) => readFileSync(join(SOURCE_DIR, 'desk', name), 'utf8');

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

async function typeInto(page, form, texts) {
  for (const [name, text] of Object.entries(texts)) {
    await page.click(fieldSelector(form, name));
    await page.keyboard.type(text);
  }
}

// The open menu's entries as shown: label, and whether greyed.
const menuEntries = (page) =>
  page.$$eval('.menu .menuitem', (items) =>
    items.map((item) => item.querySelector('.text').textContent),
  );

async function contextMenuOf(page, selector) {
  await page.focus(selector);
  await page.keyboard.down('Shift');
  await page.keyboard.press('F10');
  await page.keyboard.up('Shift');
  await page.waitForSelector('.menu');
  return menuEntries(page);
}

async function choose(page, label) {
  const items = await page.$$('.menu .menuitem');
  for (const item of items) {
    if ((await item.$eval('.text', (text) => text.textContent)) === label) {
      await item.click();
      return;
    }
  }
  throw new Error(`no menu entry ${label}`);
}

const topTemplate = (page) =>
  page.evaluate(() => {
    const frames = [...document.querySelectorAll('.window')];
    const top = frames.at(-1);
    return top.dataset.template ? Number(top.dataset.template) : top.className;
  });

describe('the input marker and "Use ..."', () => {
  for (const [name, viewport] of [
    ['desktop', DESKTOP],
    ['phone', PHONE],
  ]) {
    test(
      `${name}: "4k7" is marked as kalvex-calc --strict reads it; "Use 4700" is one edit that Ctrl+Z takes back`,
      LIMIT,
      async () => {
        const page = await openAdditionsPage(site, viewport);
        await openForm(page, 157);
        const input = fieldSelector(157, 'L');
        await typeInto(page, 157, { L: '4k7' });
        const marked = () =>
          page.$eval(input, (element) => ({
            marked: element.classList.contains('marked'),
            title: element.title,
            description: element.getAttribute('aria-description'),
            value: element.value,
          }));
        const strict = native(['--strict', '157', 'L=4k7']).stderr.trim();
        const shown = await marked();
        assert.equal(shown.marked, true);
        assert.equal(shown.description, shown.title);
        assert.equal(
          strict,
          `kalvex-calc: input 'L' is not a plain number: '4k7'. ${shown.description} Use 4700 instead.`,
        );
        const entries = await contextMenuOf(page, input);
        assert.deepEqual(entries.slice(0, 2), ['Use 4700', 'Undo']);
        assert.equal(
          await page.$eval('.menu .menuitem u', (letter) => letter.textContent),
          's',
          'its mnemonic, as on the desktop',
        );
        await choose(page, 'Use 4700');
        assert.deepEqual(await marked(), {
          marked: false,
          title: '',
          description: null,
          value: '4700',
        });
        await page.keyboard.down('Control');
        await page.keyboard.press('z');
        await page.keyboard.up('Control');
        assert.equal((await marked()).value, '4k7');
        assert.equal((await marked()).marked, true);
        // A plain number has no marker and no "Use".
        await page.click(input, { clickCount: 3 });
        await page.keyboard.type('0.01');
        assert.equal((await marked()).marked, false);
        assert.equal((await contextMenuOf(page, input))[0], 'Undo');
        await page.keyboard.press('Escape');
        assert.deepEqual(page.faults, []);
        await page.close();
      },
    );
  }
});

describe('results', () => {
  test(
    'every result shows its engineering readout; "Copy as" copies it; the menus hold the desktop\'s entries in its order',
    LIMIT,
    async () => {
      const page = await openAdditionsPage(site, DESKTOP);
      await openForm(page, 173);
      await typeInto(page, 173, { R: '1000', f: '1000' });
      await page.keyboard.press('Enter');
      const result = fieldSelector(173, 'C', 'outputs');
      await page.waitForFunction(
        (selector) => document.querySelector(selector).value !== '',
        {},
        result,
      );
      assert.equal(
        await page.$eval(result, (element) => element.getAttribute('aria-description')),
        '159.2 nF',
      );
      assert.equal(await page.$eval(result, (element) => element.title), '159.2 nF');
      const entries = await contextMenuOf(page, result);
      assert.deepEqual(entries, [
        'Copy',
        'Copy as 159.2 nF',
        'Select All',
        'Standard values...',
        'Response...',
        'Build with standard parts...',
      ]);
      await choose(page, 'Copy as 159.2 nF');
      assert.deepEqual(await page.evaluate(() => window.copied), ['159.2 nF']);
      // The desktop's own texts for these entries.
      assert.ok(deskSource('responseextension.cpp').includes('"Respo&nse..."'));
      assert.ok(deskSource('valuesextension.cpp').includes('MenuText(readout.copyCommand, 1)'));
      // The form's menu: "Standard values..." and "Response..." after the program's.
      await page.focus('.window[data-template="173"] .client');
      const formMenu = await contextMenuOf(
        page,
        `.window[data-template="173"] [data-control="1022"]`,
      );
      assert.ok(formMenu.indexOf('Copy results') < formMenu.indexOf('Standard values...'));
      // then "Build with standard parts..." and the results' submenus.
      assert.equal(formMenu[formMenu.indexOf('Response...') + 1], 'Build with standard parts...');
      assert.deepEqual(
        formMenu.slice(formMenu.indexOf('Build with standard parts...') + 1),
        await page.$$eval('.menu .menuitem.submenu .text', (texts) =>
          texts.map((text) => text.textContent),
        ),
      );
      assert.equal(formMenu.at(-1), 'Capacitance (F)');
      await page.keyboard.press('Escape');
      // A form of no curve has no "Response...".
      await page.keyboard.press('Escape');
      await openForm(page, 142);
      await typeInto(page, 142, { D: '1', l: '2', N: '10' });
      await page.keyboard.press('Enter');
      const coil = fieldSelector(142, 'L', 'outputs');
      await page.waitForFunction(
        (selector) => document.querySelector(selector).value !== '',
        {},
        coil,
      );
      assert.deepEqual(await contextMenuOf(page, coil), [
        'Copy',
        'Copy as 246.7 nH',
        'Select All',
        'Standard values...',
      ]);
      assert.deepEqual(page.faults, []);
      await page.close();
    },
  );
});

// The desktop's expectations of its menus (tests/e2e/desktop_test.cpp): a
// text constant, a list of them, or a submenu's entries as its test holds
// them, each text with its "&" and shortcut.
const DESKTOP_TEST = readFileSync(join(SOURCE_DIR, 'tests', 'e2e', 'desktop_test.cpp'), 'utf8');
const cppString = (literal) => JSON.parse(`"${literal}"`);
function desktopTexts(body) {
  const texts = [];
  for (const [, literal, name] of body.matchAll(/"((?:[^"\\]|\\.)*)"|\b(k[A-Za-z]+)\b/g)) {
    if (literal !== undefined) texts.push(cppString(literal));
    else texts.push(...desktopConstant(name));
  }
  return texts;
}
function desktopConstant(name) {
  const single = DESKTOP_TEST.match(
    new RegExp(`const std::string ${name} = "((?:[^"\\\\]|\\\\.)*)";`),
  );
  if (single) return [cppString(single[1])];
  const list = DESKTOP_TEST.match(
    new RegExp(`const std::vector<std::string> ${name} = \\{([^;]*)\\};`),
  );
  assert.ok(list, `the desktop's test has ${name}`);
  return desktopTexts(list[1]);
}
function desktopSubmenu(title) {
  const at = DESKTOP_TEST.indexOf(`Submenu(${JSON.stringify(title)},`);
  assert.ok(at >= 0, `the desktop's test opens ${title}`);
  const body = DESKTOP_TEST.slice(DESKTOP_TEST.indexOf('{', at) + 1, DESKTOP_TEST.indexOf('}', at));
  return desktopTexts(body);
}

// The open menus' entries as shown, each level's: text with its "&" before
// the underlined letter and a tab before its shortcut.
const openMenus = (page) =>
  page.$$eval('.menu', (menus) =>
    menus.map((menu) =>
      [...menu.querySelectorAll('.menuitem')].map((item) => {
        const text = [...item.querySelector('.text').childNodes]
          .map((node) => (node.nodeName === 'U' ? `&${node.textContent}` : node.textContent))
          .join('');
        const shortcut = item.querySelector('.shortcut').textContent;
        return shortcut ? `${text}\t${shortcut}` : text;
      }),
    ),
  );

describe("the results' submenus in the form's menu", () => {
  // Form 179 as the desktop's test calculates it.
  const link = '#/179?fc=10&fl=9&Z=50';
  const COPY_LINK = 'Copy &link'; // the page's own, which the desktop has not
  const BUILD = desktopConstant('kBuild')[0];
  // The page's entries with the desktop's, the desktop's mnemonics where the
  // page offers all the desktop's entries; until it offers "Build with
  // standard parts...", "b" is free for "Bandwidth".
  const expected = (desktop, page) => {
    if (page.includes(BUILD)) return desktop;
    return desktop
      .filter((text) => text !== BUILD)
      .map(
        (text) =>
          ({ 'B&andwidth (Hz)': '&Bandwidth (Hz)', 'Band&width (Hz)': '&Bandwidth (Hz)' })[text] ??
          text,
      )
      .map((text) =>
        text === 'Ca&pacitance 2 (F)' && page.includes('&Bandwidth (Hz)')
          ? 'C&apacitance 2 (F)'
          : text,
      );
  };
  const withoutPageOnly = (texts) => texts.filter((text) => text !== COPY_LINK);
  const shownLabel = (text) => text.replace(/&(.)/g, '$1');

  test(
    'desktop: the same entries and mnemonics as the desktop; the keyboard goes in and out; Copy copies the whole result',
    LIMIT,
    async () => {
      const page = await openAdditionsPage(site, DESKTOP);
      await page.goto(`${site.url}${link}`);
      const z = fieldSelector(179, 'Z');
      await page.waitForFunction(
        (selector) => document.querySelector(selector).value !== '',
        {},
        fieldSelector(179, 'C1', 'outputs'),
      );
      // The form's menu from its face and from an input.
      const face = await (await page.$('.window[data-template="179"] .client')).boundingBox();
      await page.mouse.click(face.x + face.width - 10, face.y + face.height - 6, {
        button: 'right',
      });
      await page.waitForSelector('.menu');
      const formMenu = withoutPageOnly((await openMenus(page))[0]);
      const desktopFormMenu = [
        'Copy &results',
        ...desktopConstant('kStandardValues'),
        ...desktopConstant('kResponse'),
        BUILD,
        ...desktopConstant('kBandfilterSubmenus'),
      ];
      assert.deepEqual(
        formMenu.map(shownLabel),
        desktopFormMenu
          .filter((text) => text !== BUILD || formMenu.includes(BUILD))
          .map(shownLabel),
      );
      assert.deepEqual(formMenu, expected(desktopFormMenu, formMenu));
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.querySelector('.menu'));

      await page.focus(z);
      await page.keyboard.press('ContextMenu');
      await page.waitForSelector('.menu');
      const inputMenu = withoutPageOnly((await openMenus(page))[0]);
      const desktopInputMenu = [
        ...desktopConstant('kInputMenu'),
        ...desktopConstant('kResponse'),
        BUILD,
        ...desktopConstant('kBandfilterInputSubmenus'),
      ];
      assert.deepEqual(inputMenu, expected(desktopInputMenu, inputMenu));
      const mnemonics = inputMenu.map((text) => text.match(/&(.)/)[1].toLowerCase());
      assert.equal(new Set(mnemonics).size, mnemonics.length, 'each letter once');
      // The digit opens "Capacitance &1 (F)", its first entry focused.
      await page.keyboard.press('1');
      await page.waitForFunction(() => document.querySelectorAll('.menu').length === 2);
      const [, submenu] = await openMenus(page);
      const desktopSubmenuEntries = desktopSubmenu('Capacitance &1 (F)');
      assert.deepEqual(
        submenu,
        desktopSubmenuEntries.filter((text) => text !== BUILD || submenu.includes(BUILD)),
      );
      const focus = () =>
        page.evaluate(() => ({
          text: document.activeElement.querySelector('.text')?.textContent,
          menus: document.querySelectorAll('.menu').length,
          expanded: [...document.querySelectorAll('.menuitem[aria-expanded="true"]')].map(
            (item) => item.querySelector('.text').textContent,
          ),
          labelled: document.querySelectorAll('.menu')[1]
            ? document.getElementById(
                document.querySelectorAll('.menu')[1].getAttribute('aria-labelledby'),
              )?.textContent
            : null,
        }));
      assert.deepEqual(await focus(), {
        text: 'Copy',
        menus: 2,
        expanded: ['Capacitance 1 (F)'],
        labelled: 'Capacitance 1 (F)',
      });
      // Escape goes back one level, to the submenu's entry; Right opens it again.
      await page.keyboard.press('Escape');
      assert.deepEqual(await focus(), {
        text: 'Capacitance 1 (F)',
        menus: 1,
        expanded: [],
        labelled: null,
      });
      await page.keyboard.press('ArrowRight');
      assert.equal((await focus()).text, 'Copy');
      await page.keyboard.press('ArrowLeft');
      await page.keyboard.press('ArrowUp');
      assert.equal((await focus()).text, 'Inductance 2 (H)');
      await page.keyboard.press('Enter');
      assert.equal((await focus()).menus, 2);
      await page.keyboard.press('Escape');
      await page.keyboard.press('ArrowDown');
      // Nothing is selected in the result: Copy copies all of it, and the
      // focus is back in the input.
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('c');
      await page.waitForFunction(() => !document.querySelector('.menu'));
      const c1 = await page.$eval(fieldSelector(179, 'C1', 'outputs'), (element) => element.value);
      assert.equal(c1, '1.50778366574836e-003');
      assert.deepEqual(await page.evaluate(() => window.copied), [c1]);
      assert.equal(
        await page.evaluate(() => document.activeElement.dataset.control),
        await page.$eval(z, (element) => element.dataset.control),
      );
      // "Copy as" of another result, and its standard values.
      await page.keyboard.press('ContextMenu');
      await page.waitForSelector('.menu');
      await page.keyboard.press('2');
      await page.keyboard.press('o');
      await page.waitForFunction(() => !document.querySelector('.menu'));
      assert.deepEqual(await page.evaluate(() => window.copied), [c1, '3.769 H']);
      await page.keyboard.press('ContextMenu');
      await page.waitForSelector('.menu');
      await page.keyboard.press('1');
      await page.keyboard.press('v');
      await page.waitForSelector('.panel.standardvalues');
      assert.equal(
        await page.$eval('.panel.standardvalues .valuetext', (element) => element.textContent),
        `${c1} = 1.508 mF`,
      );
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.querySelector('.panel'));
      // A greyed submenu (no results yet) opens nothing.
      await page.keyboard.press('Escape');
      await openForm(page, 179);
      await page.keyboard.press('ContextMenu');
      await page.waitForSelector('.menu');
      assert.deepEqual(
        await page.$$eval('.menu .menuitem.submenu', (items) =>
          items.map((item) => item.getAttribute('aria-disabled')),
        ),
        ['true', 'true', 'true', 'true', 'true', 'true'],
      );
      await page.keyboard.press('c');
      assert.equal(await page.$$eval('.menu', (menus) => menus.length), 1);
      assert.deepEqual(page.faults, []);
      await page.close();
    },
  );

  test(
    'phone: a tap opens a submenu under its entry and a second tap closes it; large entries, axe-core clean',
    LIMIT,
    async () => {
      const page = await openAdditionsPage(site, PHONE);
      await page.goto(`${site.url}${link}`);
      await page.waitForFunction(
        (selector) => document.querySelector(selector).value !== '',
        {},
        fieldSelector(179, 'C1', 'outputs'),
      );
      const box = await (await page.$(fieldSelector(179, 'Z'))).boundingBox();
      await page.touchscreen.touchStart(box.x + box.width / 2, box.y + box.height / 2);
      await sleep(800);
      await page.touchscreen.touchEnd();
      await page.waitForSelector('.menu.large');
      const entry = async (text) => {
        // The innermost level first.
        for (const item of (await page.$$('.menu .menuitem')).reverse())
          if ((await item.$eval('.text', (element) => element.textContent)) === text) return item;
        throw new Error(`no menu entry ${text}`);
      };
      const tap = async (text) => {
        const at = await (await entry(text)).boundingBox();
        await page.touchscreen.tap(at.x + at.width / 2, at.y + at.height / 2);
      };
      await tap('Capacitance 1 (F)');
      await page.waitForFunction(() => document.querySelectorAll('.menu.large').length === 2);
      const [, submenu] = await openMenus(page);
      assert.deepEqual(
        submenu,
        desktopSubmenu('Capacitance &1 (F)').filter(
          (text) => text !== BUILD || submenu.includes(BUILD),
        ),
      );
      // The entry it belongs to stays in sight.
      const opener = await (await entry('Capacitance 1 (F)')).boundingBox();
      const shown = await (await page.$$('.menu'))[1].boundingBox();
      assert.ok(
        shown.y >= opener.y + opener.height - 0.5 || shown.y + shown.height <= opener.y + 0.5,
        `submenu ${JSON.stringify(shown)} over its entry ${JSON.stringify(opener)}`,
      );
      assert.deepEqual(await phoneFaults(page, '.menu'), []);
      assert.deepEqual(await axeViolations(page, true, '.menu'), []);
      // A second tap on its entry closes it; another entry's opens instead.
      await tap('Capacitance 1 (F)');
      await page.waitForFunction(() => document.querySelectorAll('.menu').length === 1);
      await tap('Inductance 2 (H)');
      await page.waitForFunction(() => document.querySelectorAll('.menu').length === 2);
      await sleep(400); // no pointer rests: nothing else opens or closes
      assert.equal(await page.$$eval('.menu', (menus) => menus.length), 2);
      await tap('Copy');
      await page.waitForFunction(() => !document.querySelector('.menu'));
      const l2 = await page.$eval(fieldSelector(179, 'L2', 'outputs'), (element) => element.value);
      assert.deepEqual(await page.evaluate(() => window.copied), [l2]);
      assert.deepEqual(page.faults, []);
      await page.close();
    },
  );
});

describe('the standard values', () => {
  const DESK_TEXTS = [
    'Standard values',
    '&Result:',
    'No result yet: press Calculate in the form.',
    'Not a finite positive value: no standard values.',
    'The nearer of the two values is in bold.',
    'Series',
    'Engineering',
    'Deviation',
    'Below ',
    'Above ',
  ];
  for (const [name, viewport] of [
    ['desktop', DESKTOP],
    ['phone', PHONE],
    ['phone on its side', PHONE_ON_ITS_SIDE],
  ]) {
    test(
      `${name}: E6 to E192 as kalvex-calc --standard gives them; Escape and Back close the panel`,
      LIMIT,
      async () => {
        const source = deskSource('standardvalueswindow.cpp');
        for (const text of DESK_TEXTS) assert.ok(source.includes(`"${text}`), text);
        const page = await openAdditionsPage(site, viewport);
        await openForm(page, 173);
        await typeInto(page, 173, { R: '1000', f: '1000' });
        await page.keyboard.press('Enter');
        const result = fieldSelector(173, 'C', 'outputs');
        await page.waitForFunction(
          (selector) => document.querySelector(selector).value !== '',
          {},
          result,
        );
        await contextMenuOf(page, result);
        await choose(page, 'Standard values...');
        await page.waitForSelector('.panel.standardvalues');
        const shown = await page.evaluate(() => {
          const panel = document.querySelector('.panel.standardvalues');
          return {
            caption: panel.querySelector('.caption').textContent,
            value: panel.querySelector('.valuetext').textContent,
            headers: [...panel.querySelectorAll('thead th')].map((cell) => cell.textContent),
            rows: [...panel.querySelectorAll('tbody tr')].map((row) => ({
              series: row.querySelector('th').textContent,
              nearer: [...row.querySelectorAll('td.nearer')].map((cell) => cell.textContent),
            })),
            focused: document.activeElement.className,
            note: panel.querySelector('.note-bold').textContent,
          };
        });
        assert.equal(shown.caption, 'Standard values');
        assert.equal(shown.value, '1.5915494249566e-007 = 159.2 nF');
        assert.deepEqual(shown.headers, [
          'Series',
          'Below (F)',
          'Engineering',
          'Deviation',
          'Above (F)',
          'Engineering',
          'Deviation',
        ]);
        assert.equal(shown.focused, 'valuestable');
        assert.deepEqual(
          shown.rows.map((row) => row.series),
          ['E6', 'E12', 'E24', 'E48', 'E96', 'E192'],
        );
        for (const row of shown.rows) {
          const answer = Object.fromEntries(
            native(['--standard', row.series, '173', 'R=1000', 'f=1000'])
              .stdout.trim()
              .split('\n')
              .map((line) => line.split(' = ')),
          );
          assert.equal(row.nearer[0], answer[`C_${row.series}`], row.series);
          assert.equal(row.nearer[2], `${answer[`C_${row.series}_deviation`]} %`, row.series);
        }
        // Ctrl+C copies the row as the core writes its line.
        await page.keyboard.press('ArrowDown');
        await page.keyboard.down('Control');
        await page.keyboard.press('c');
        await page.keyboard.up('Control');
        assert.deepEqual(await page.evaluate(() => window.copied), [
          'E12: 150 nF (-5.75 %), 180 nF (+13.10 %)',
        ]);
        // In one column where the panel does not fit (as its form), as drawn where it does.
        const reflowed = await page.$eval('.panel', (panel) =>
          panel.classList.contains('reflowed'),
        );
        assert.equal(reflowed, name === 'phone');
        if (reflowed) assert.deepEqual(await phoneFaults(page), []);
        assert.deepEqual(await axeViolations(page, reflowed), []);
        await page.goBack();
        await page.waitForFunction(() => !document.querySelector('.panel'));
        assert.equal(await topTemplate(page), 173, 'Back closes the panel, not the form');
        await contextMenuOf(page, result);
        await choose(page, 'Standard values...');
        await page.waitForSelector('.panel.standardvalues');
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => !document.querySelector('.panel'));
        assert.equal(await topTemplate(page), 173);
        assert.deepEqual(page.faults, []);
        await page.close();
      },
    );
  }
});

describe('the response chart', () => {
  const inputs = { fc: '1000', fl: '800', Z: '50' };
  for (const [name, viewport] of [
    ['desktop', DESKTOP],
    ['phone', PHONE],
    ['phone on its side', PHONE_ON_ITS_SIDE],
  ]) {
    test(
      `${name}: marks and readouts as kalvex-calc response; keys move the cursor; SVG, PNG and CSV export; Back closes it`,
      LIMIT,
      async () => {
        const page = await openAdditionsPage(site, viewport);
        await openForm(page, 179);
        const field = fieldSelector(179, 'fc');
        // Before a Calculate the entry is greyed.
        await contextMenuOf(page, field);
        assert.equal(
          await page.$$eval('.menu .menuitem', (items) =>
            items.find((item) => item.textContent === 'Response...').getAttribute('aria-disabled'),
          ),
          'true',
        );
        await page.keyboard.press('Escape');
        await typeInto(page, 179, inputs);
        await page.keyboard.press('Enter');
        await sleep(200);
        await contextMenuOf(page, field);
        await choose(page, 'Response...');
        await page.waitForSelector('.panel.response svg');
        const args = [
          'response',
          '179',
          ...Object.entries(inputs).map(([key, text]) => `${key}=${text}`),
        ];
        const marks = native([...args, '--marks'])
          .stdout.trim()
          .split('\n')
          .slice(1)
          .map((line) => line.split(',')[0].replace('-3 dB', '\u22123 dB'));
        const labels = await page.$$eval('.panel.response svg text', (texts) =>
          texts.map((text) => text.textContent),
        );
        for (const mark of marks) assert.ok(labels.includes(mark), mark);
        assert.ok(labels.includes('L-C bandfilter, source and load of 50 \u03a9'));
        assert.equal(
          await page.$eval('.panel .caption', (caption) => caption.textContent),
          'Response - Calculate L - C bandfilter',
        );
        const readout = () => page.$eval('.panel .readout', (element) => element.textContent);
        // The chart has the focus, its cursor on the lowest mark.
        assert.equal(await page.evaluate(() => document.activeElement.className), 'chart');
        assert.match(await readout(), /^800 Hz: /);
        await page.keyboard.press('Home');
        assert.match(await readout(), /^8 Hz: \d+\.\d\d dB, /);
        await page.keyboard.press('End');
        assert.match(await readout(), /^125 kHz: /);
        await page.keyboard.press('Home');
        await page.keyboard.down('Control');
        await page.keyboard.press('ArrowRight');
        await page.keyboard.up('Control');
        assert.match(await readout(), /^800 Hz: −0\.97 dB, /);
        assert.match(
          await page.$eval('.panel .chart', (chart) => chart.getAttribute('aria-description')),
          /^At the cursor 800 Hz: .*Magnitude and phase from 8 Hz to 125 kHz; Lower borderfrequency: 800 Hz; .*Home and End to the ends\.$/,
        );
        // The pointer reads the curve where it is.
        const plot = await page.$eval('.panel .chart svg', (svg) => {
          const box = svg.getBoundingClientRect();
          return { x: box.left + box.width * 0.5, y: box.top + box.height * 0.5 };
        });
        await page.mouse.move(plot.x, plot.y);
        assert.match(await readout(), /^\d[\d.]* k?Hz: /);
        // The exports.
        for (const label of ['Export CSV...', 'Export SVG...', 'Export PNG...']) {
          const buttons = await page.$$('.panel .pushbutton');
          for (const button of buttons)
            if ((await button.evaluate((element) => element.textContent)) === label)
              await button.click();
        }
        await page.waitForFunction(() => window.downloads.length === 3);
        const downloads = await page.evaluate(async () =>
          Promise.all(
            window.downloads.map(async ({ name: file, blob }) => ({
              name: file,
              type: blob.type,
              text: blob.type === 'image/png' ? '' : await blob.text(),
              head: [...new Uint8Array(await blob.slice(0, 8).arrayBuffer())],
            })),
          ),
        );
        assert.deepEqual(
          downloads.map((file) => file.name),
          ['response-179.csv', 'response-179.svg', 'response-179.png'],
        );
        assert.equal(
          downloads[0].text,
          native(args).stdout,
          'the CSV is kalvex-calc response, byte for byte',
        );
        assert.match(
          downloads[1].text,
          /^<\?xml [^\n]*\n<svg [^>]*xmlns="http:\/\/www\.w3\.org\/2000\/svg"/,
        );
        assert.ok(
          downloads[1].text.includes('<title>Response - Calculate L - C bandfilter</title>'),
        );
        assert.deepEqual(downloads[2].head, [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
        assert.equal(
          await page.$eval('.panel .status', (status) => status.textContent),
          'Saved response-179.png',
        );
        // In one column where the panel does not fit (as its form), as drawn where it does.
        const reflowed = await page.$eval('.panel', (panel) =>
          panel.classList.contains('reflowed'),
        );
        assert.equal(reflowed, name !== 'desktop');
        if (reflowed) assert.deepEqual(await phoneFaults(page), []);
        assert.deepEqual(await axeViolations(page, reflowed), []);
        await page.goBack();
        await page.waitForFunction(() => !document.querySelector('.panel'));
        assert.equal(await topTemplate(page), 179, 'Back closes the chart, not the form');
        assert.deepEqual(page.faults, []);
        await page.close();
      },
    );
  }
});
