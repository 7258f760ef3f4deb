// The main window in headless Chromium: the tree as the desktop shows it,
// every way to activate an entry, the About box from its button and from
// the window menu, the warning box, keyboard alone, and the ways the
// program ends.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { additionsOf } from '../js/additions/corecalls.js';
import { DESKTOP, PHONE } from '../tools/browser.mjs';
import {
  activeControl,
  loadNodeCore,
  openForm,
  openPage,
  openWindows,
  servePage,
  showTopic,
  sleep,
  topicDisplayOrder,
  topicPath,
  treeRows,
  waitReady,
} from './support.mjs';

// No test may hang: each ends in failure after this long.
const LIMIT = { timeout: 180_000 };

const GO_TO_SELECTION = 1015;
const ID_APP_ABOUT = 0xe140;
const ID_APP_EXIT = 0xe141;

let site;
let core;
before(async () => {
  core = await loadNodeCore();
  site = await servePage();
});
after(async () => {
  if (site) await site.close();
});

const click = (page, control) =>
  page.click(`.window[data-template="102"] [data-control="${control}"]`);
const focusedLabel = (page) => page.evaluate(() => document.activeElement.textContent);
const selectedRow = async (page) =>
  (await treeRows(page)).find((row) => row.selected)?.label ?? null;
const windowTemplates = async (page) => (await openWindows(page)).map((shown) => shown.template);

describe('the tree', () => {
  test(
    'shows the catalogue as the desktop does: order, levels, bold branches, images; nothing open, the focus on the first item, selected and framed',
    LIMIT,
    async () => {
      const page = await openPage(site, DESKTOP);
      const first = await treeRows(page);
      assert.deepEqual(
        first.map((row) => row.label),
        topicDisplayOrder()
          .filter((topic) => topic.level === 0)
          .map((topic) => topic.label),
      );
      assert.ok(first.every((row) => row.expanded === false));
      // The tree has the focus, so its caret item shows: the first one,
      // selected, framed by the dotted focus rectangle, and named to
      // assistive tools as the active item.
      assert.deepEqual(
        first.map((row) => row.selected),
        first.map((row, i) => i === 0),
      );
      assert.deepEqual(
        await page.evaluate(() => {
          const tree = document.activeElement;
          const active = document.getElementById(tree.getAttribute('aria-activedescendant'));
          const label = getComputedStyle(active.querySelector('.label'));
          return [
            active.querySelector('.label').textContent,
            label.outlineStyle,
            label.outlineWidth,
          ];
        }),
        ['B A N D F I L T E R S', 'dotted', '1px'],
      );
      assert.equal(
        await page.evaluate(() => document.activeElement.getAttribute('role')),
        'tree',
        'the focus starts in the tree',
      );

      // Open every branch with its expand button, from the top down.
      for (;;) {
        const rows = await treeRows(page);
        const index = rows.findIndex((row) => row.expanded === false);
        if (index < 0) break;
        const button = await (await page.$$('.tree .row'))[index].$('.expander');
        await button.click();
      }
      const rows = await treeRows(page);
      const expected = topicDisplayOrder();
      assert.deepEqual(
        rows.map(({ level, label }) => ({ level, label })),
        expected.map(({ level, label }) => ({ level, label })),
      );
      rows.forEach((row, i) => {
        const kind = expected[i].form ? 'leaf' : expected[i].level === 0 ? 'category' : 'group';
        assert.equal(row.bold, kind !== 'leaf', row.label);
        assert.equal(
          row.expanded === null,
          kind === 'leaf',
          `${row.label}: an expand button for branches only`,
        );
        assert.equal(
          row.image,
          `icons/${{ category: 139, group: 140, leaf: 141 }[kind]}-16.png`,
          row.label,
        );
      });
      assert.equal(
        await selectedRow(page),
        'B A N D F I L T E R S',
        'expand buttons leave the selection where it was',
      );
      assert.deepEqual(page.faults, []);
      await page.close();
    },
  );

  test(
    'every leaf opens its own form, by Enter, by "GO TO SELECTION", by double-click; after it, the same leaf is selected',
    LIMIT,
    async () => {
      const page = await openPage(site, DESKTOP);
      const leaves = topicDisplayOrder().filter((topic) => topic.form);
      for (const [i, leaf] of leaves.entries()) {
        const row = await showTopic(page, topicPath(leaf.form));
        await row.evaluate((element) =>
          element.scrollIntoView({ block: 'nearest', inline: 'start' }),
        );
        const way = ['Enter', 'button', 'double-click'][i % 3];
        if (way === 'double-click') {
          await row.click({ count: 2 });
        } else {
          await row.click();
          if (way === 'Enter') await page.keyboard.press('Enter');
          else await click(page, GO_TO_SELECTION);
        }
        await page.waitForSelector(`.window[data-template="${leaf.form}"]`);
        const shown = await openWindows(page);
        assert.deepEqual(
          shown.map((entry) => entry.template),
          [102, leaf.form],
          `${leaf.label} by ${way}`,
        );
        assert.equal(shown[1].caption, core.template(leaf.form).caption);
        assert.equal(shown[1].role, 'dialog');
        assert.equal(
          await page.$eval('.window[data-template="102"]', (frame) => frame.inert),
          true,
          'the main window waits',
        );
        await page.click(`.window[data-template="${leaf.form}"] [data-control="2"]`); // "Close"
        await page.waitForFunction(() => document.querySelectorAll('.window').length === 1);
        assert.equal(await selectedRow(page), leaf.label);
        // The focus is back on the control that had it: the tree, or the button.
        assert.equal(
          await activeControl(page),
          way === 'button' ? GO_TO_SELECTION : 1011,
          `focus after ${leaf.label} by ${way}`,
        );
      }
      assert.deepEqual(page.faults, []);
      await page.close();
    },
  );

  test(
    'a branch: "GO TO SELECTION" opens and closes it, a double-click too, and no form opens',
    LIMIT,
    async () => {
      const page = await openPage(site, DESKTOP);
      const expanded = async (label) =>
        (await treeRows(page)).find((row) => row.label === label).expanded;
      await click(page, GO_TO_SELECTION); // the first item, which the focus selected
      assert.deepEqual(await windowTemplates(page), [102]);
      assert.equal(await expanded('B A N D F I L T E R S'), true);
      const row = await showTopic(page, ['H I G H P A S S E S']);
      await row.click();
      for (const want of [true, false]) {
        await page.keyboard.press('Enter');
        assert.equal(await expanded('H I G H P A S S E S'), want);
      }
      for (const want of [true, false]) {
        await (await showTopic(page, ['H I G H P A S S E S'])).click({ count: 2 });
        assert.equal(await expanded('H I G H P A S S E S'), want);
      }
      await click(page, GO_TO_SELECTION);
      assert.equal(await expanded('H I G H P A S S E S'), true);
      assert.deepEqual(await windowTemplates(page), [102]);
      await page.close();
    },
  );

  test(
    'works by keyboard alone: arrows, keypad plus and minus, typing a label, Enter on a leaf',
    LIMIT,
    async () => {
      const page = await openPage(site, DESKTOP);
      assert.equal(await selectedRow(page), 'B A N D F I L T E R S');
      await page.keyboard.press('ArrowDown');
      assert.equal(await selectedRow(page), 'B A N D P A S S E S');
      await page.keyboard.press('End');
      assert.equal(await selectedRow(page), 'R E S I S T O R S');
      await page.keyboard.press('ArrowRight');
      assert.deepEqual(
        (await treeRows(page)).slice(-3).map((row) => row.label),
        [
          'R E S I S T O R S',
          'INPUT: Diameter of wire - OUTPUT: Max. Current',
          'INPUT: Length,diameter - OUTPUT: Resistance',
        ],
      );
      await page.keyboard.press('ArrowRight');
      assert.equal(await selectedRow(page), 'INPUT: Diameter of wire - OUTPUT: Max. Current');
      await page.keyboard.press('ArrowLeft');
      assert.equal(await selectedRow(page), 'R E S I S T O R S');
      await page.keyboard.press('-');
      assert.equal((await treeRows(page)).length, 7);
      await page.keyboard.type('c');
      assert.equal(await selectedRow(page), 'C A P A C I T O R S');
      await page.keyboard.type('c');
      assert.equal(
        await selectedRow(page),
        'C O I L S',
        'the same letter again: the next label with it',
      );
      await sleep(1100); // a pause: a new search
      await page.keyboard.type('h i', { delay: 20 });
      assert.equal(
        await selectedRow(page),
        'H I G H P A S S E S',
        'letters typed together: the label that starts with them',
      );
      await page.keyboard.press('ArrowUp');
      await page.keyboard.press('+');
      await page.keyboard.press('ArrowDown');
      assert.equal(await selectedRow(page), 'Inductance of a coax line');
      await page.keyboard.press('Enter');
      await page.waitForSelector('.window[data-template="148"]');
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => document.querySelectorAll('.window').length === 1);
      // Tab goes round the tree and the three buttons.
      const stops = [];
      for (let i = 0; i < 4; i++) {
        await page.keyboard.press('Tab');
        stops.push(await activeControl(page));
      }
      assert.deepEqual(stops, [GO_TO_SELECTION, ID_APP_ABOUT, ID_APP_EXIT, 1011]);
      await page.close();
    },
  );
});

describe('the About box', () => {
  test(
    'from its button and from the window menu, by mouse and by keyboard; the focus comes back',
    LIMIT,
    async () => {
      const page = await openPage(site, DESKTOP);
      const about = core.template(100);
      const aboutOpen = async () => {
        await page.waitForSelector('.window[data-template="100"]');
        const shown = await openWindows(page);
        assert.deepEqual(
          shown.map((entry) => [entry.template, entry.caption]),
          [
            [102, 'Kalvex - Electronic calculations'],
            [100, 'About Kalvex'],
          ],
        );
        const texts = await page.$$eval(
          '.window[data-template="100"] .static, .window[data-template="100"] .groupcaption',
          (elements) => elements.map((element) => element.textContent),
        );
        for (const item of about.items.filter(
          (entry) => entry.kind === 'CTEXT' || entry.kind === 'GROUPBOX',
        ))
          assert.ok(texts.includes(item.text), item.text);
        assert.equal(await focusedLabel(page), 'OK');
      };
      const closed = () =>
        page.waitForFunction(() => document.querySelectorAll('.window').length === 1);

      await click(page, ID_APP_ABOUT);
      await aboutOpen();
      await page.keyboard.press('Enter');
      await closed();
      assert.equal(await focusedLabel(page), 'About', 'the focus is back on "About"');

      // The window menu: its items, then "About Kalvex..." by its letter.
      await page.click('.window[data-template="102"] .menubutton');
      const items = await page.$$eval(
        '.menu [role="menuitem"], .menu [role="separator"]',
        (entries) =>
          entries.map((entry) =>
            entry.getAttribute('role') === 'separator' ? '-' : entry.textContent,
          ),
      );
      assert.deepEqual(
        items,
        ['Close', '-', 'About Kalvex...'],
        'no Alt+F4, which a browser keeps for itself',
      );
      await page.keyboard.press('a');
      await aboutOpen();
      await page.keyboard.press('Escape');
      await closed();

      // By keyboard: Alt+Space and Shift+F10 open the menu, Down and Enter choose.
      for (const keys of [
        ['Alt', ' '],
        ['Shift', 'F10'],
      ]) {
        const before = await activeControl(page);
        await page.keyboard.down(keys[0]);
        await page.keyboard.press(keys[1]);
        await page.keyboard.up(keys[0]);
        await page.waitForSelector('.menu');
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('Enter');
        await aboutOpen();
        await page.click('.window[data-template="100"] [data-control="1"]');
        await closed();
        assert.equal(await activeControl(page), before, 'the focus is back where it was');
      }
      // Opened by a click on the window's icon and closed by a click on
      // OK: the focus is where it was before, in the tree.
      await page.focus('.tree');
      await page.click('.window[data-template="102"] .menubutton');
      await page.keyboard.press('a');
      await aboutOpen();
      await page.click('.window[data-template="100"] [data-control="1"]');
      await closed();
      assert.equal(await activeControl(page), 1011, 'the focus is back in the tree');
      assert.deepEqual(page.faults, []);
      await page.close();
    },
  );
});

describe('the warning box', () => {
  test(
    'a modal alert captioned "kalvex" with the warning\'s lines and OK; results after it; the focus back where it was',
    LIMIT,
    async () => {
      const page = await openPage(site, DESKTOP);
      await openForm(page, 152);
      const type = async (control, text) => {
        await page.click(`.window[data-template="152"] [data-control="${control}"]`, {
          clickCount: 3,
        });
        await page.keyboard.type(text);
      };
      // Form 152: length l (1018), diameter d (1017), height h (1026); C (1033).
      const result = () =>
        page.$eval('.window[data-template="152"] [data-control="1033"]', (field) => field.value);
      await type(1018, '100');
      await type(1017, '2');
      await type(1026, '5');
      await page.keyboard.press('Enter');
      let last = await result();
      assert.notEqual(last, '');
      assert.deepEqual(
        await windowTemplates(page),
        [102, 152],
        'no warning with the height above the diameter',
      );

      await type(1026, '1'); // height below diameter
      for (const close of ['Enter', 'Escape', 'click']) {
        await page.keyboard.press('Enter');
        const box = await page.waitForSelector('.window[role="alertdialog"]');
        const shown = await box.evaluate((frame) => ({
          caption: frame.querySelector('.caption').textContent,
          text: document.getElementById(frame.getAttribute('aria-describedby')).textContent,
          label: document.getElementById(frame.getAttribute('aria-labelledby')).textContent,
          modal: frame.getAttribute('aria-modal'),
          icon: frame.querySelector('.messageicon')?.getAttribute('alt'),
          buttons: [...frame.querySelectorAll('button')].map((button) => button.textContent),
          focus: document.activeElement.textContent,
          linesShown: frame.querySelector('.messagetext').getClientRects()[0].height > 30,
        }));
        assert.deepEqual(shown, {
          caption: 'kalvex',
          label: 'kalvex',
          modal: 'true',
          icon: 'Information',
          buttons: ['OK'],
          focus: 'OK',
          linesShown: true,
          text: 'Calculation will only be reliable if\n Height > Diameter\n Currently Height < Diameter',
        });
        assert.equal(await result(), last, 'while the box is open the result is the last one');
        assert.equal(
          await page.$eval('.window[data-template="152"]', (frame) => frame.inert),
          true,
        );
        await page.keyboard.type('9'); // goes nowhere: the form waits
        if (close === 'click') await box.$eval('button', (button) => button.click());
        else await page.keyboard.press(close);
        await page.waitForFunction(() => !document.querySelector('.window[role="alertdialog"]'));
        assert.equal(await activeControl(page), 1026, 'the focus is back in the field that had it');
        assert.equal(
          await page.$eval(
            '.window[data-template="152"] [data-control="1026"]',
            (field) => field.value,
          ),
          '1',
        );
        if (close === 'Enter')
          assert.notEqual(
            await result(),
            last,
            'the result of the warned calculation is written after the box',
          );
        last = await result();
      }
      assert.deepEqual(page.faults, []);
      await page.close();
    },
  );
});

describe('a form', () => {
  test(
    'Calculate twice: the same texts and the warning again; results can be selected, not typed over; opened again, it is empty',
    LIMIT,
    async () => {
      const page = await openPage(site, DESKTOP);
      const form = core.forms().find((entry) => entry.form === 153);
      const id = (name) => form.inputs.find((input) => input.name === name).id;
      const texts = { l: '100', d: '0.2', h: '1', er: '1', a: '0.4' }; // ratio 2: warns
      await openForm(page, 153);
      for (const [name, text] of Object.entries(texts)) {
        await page.click(`.window[data-template="153"] [data-control="${id(name)}"]`);
        await page.keyboard.type(text);
      }
      const result = `.window[data-template="153"] [data-control="${form.outputs[0].id}"]`;
      const shown = [];
      for (let press = 0; press < 2; press++) {
        await page.keyboard.press('Enter');
        const box = await page.waitForSelector('.window[role="alertdialog"] .messagetext');
        const warning = await box.evaluate((text) => text.textContent);
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => !document.querySelector('.window[role="alertdialog"]'));
        shown.push([warning, await page.$eval(result, (field) => field.value)]);
      }
      assert.deepEqual(shown[1], shown[0]);
      assert.equal(
        shown[0][0],
        'Calculation will only be reliable if\n ratio of distance : diameter > 2.5\n Current ratio=2.',
      );

      await page.click(result, { clickCount: 3 });
      const selection = await page.$eval(result, (field) => [
        field.readOnly,
        field.selectionStart,
        field.selectionEnd,
        field.value.length,
      ]);
      assert.deepEqual(selection.slice(0, 3), [true, 0, selection[3]]);
      await page.keyboard.type('9');
      assert.equal(await page.$eval(result, (field) => field.value), shown[0][1]);

      await page.click('.window[data-template="153"] [data-control="2"]');
      await page.waitForFunction(() => document.querySelectorAll('.window').length === 1);
      await page.keyboard.press('Enter'); // the same leaf, still selected
      await page.waitForSelector('.window[data-template="153"]');
      const fields = await page.$$eval('.window[data-template="153"] input', (inputs) =>
        inputs.map((input) => input.value),
      );
      assert.deepEqual(
        fields,
        fields.map(() => ''),
      );
      assert.deepEqual(page.faults, []);
      await page.close();
    },
  );
});

describe('the end of the program', () => {
  test(
    'Escape, "EXIT PROGRAM", the close box and the window menu\'s Close end it; it starts again with a fresh tree',
    LIMIT,
    async () => {
      const page = await openPage(site, DESKTOP);
      const ways = {
        Escape: () => page.keyboard.press('Escape'),
        'EXIT PROGRAM': () => click(page, ID_APP_EXIT),
        'the close box': () => page.click('.window[data-template="102"] .closebox'),
        'Close in the window menu': async () => {
          await page.click('.window[data-template="102"] .menubutton');
          await page.keyboard.press('c');
        },
      };
      for (const [way, end] of Object.entries(ways)) {
        await (await showTopic(page, ['C O I L S'])).click();
        await page.keyboard.press('Enter');
        await end();
        await page.waitForFunction(() => document.documentElement.dataset.state === 'ended');
        assert.deepEqual(await windowTemplates(page), [], way);
        assert.equal(
          await page.$eval('.note', (note) => note.textContent),
          'Kalvex has ended.Start Kalvex again',
        );
        await page.keyboard.press('Enter'); // the focused "Start Kalvex again"
        await waitReady(page);
        assert.ok(
          (await treeRows(page)).every(
            (row, i) => row.expanded === false && row.selected === (i === 0),
          ),
          `fresh after ${way}`,
        );
      }
      assert.deepEqual(page.faults, []);
      await page.close();
    },
  );
});

describe('context menus', () => {
  // The entries as shown: text and shortcut, "(greyed)" for a greyed one.
  const shownMenu = (page) =>
    page.$$eval('.menu .menuitem, .menu .separator', (entries) =>
      entries.map((entry) =>
        entry.classList.contains('separator')
          ? '-'
          : `${entry.querySelector('.text').textContent}|${entry.querySelector('.shortcut').textContent}${entry.getAttribute('aria-disabled') ? ' (greyed)' : ''}`,
      ),
    );
  const EDIT_MENU = (greyed) => [
    `Undo|Ctrl+Z${greyed.undo ? ' (greyed)' : ''}`,
    '-',
    `Cut|Ctrl+X${greyed.selection ? ' (greyed)' : ''}`,
    `Copy|Ctrl+C${greyed.selection ? ' (greyed)' : ''}`,
    'Paste|Ctrl+V',
    `Delete|Del${greyed.selection ? ' (greyed)' : ''}`,
    '-',
    `Select All|Ctrl+A${greyed.empty ? ' (greyed)' : ''}`,
    '-',
    `Copy results|${greyed.results ? ' (greyed)' : ''}`,
    `Standard values...|${greyed.results ? ' (greyed)' : ''}`,
    'Copy link|',
    '-',
    // The result's own menu, as a submenu named by its label.
    `Capacitance of wire (pF)|${greyed.results ? ' (greyed)' : ''}`,
  ];

  test(
    "an edit's, a result's and a form's, by right click, Shift+F10, the Menu key and a long press, as the desktop has them; their commands work",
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
      await openForm(page, 152);
      const field = (id) => `.window[data-template="152"] [data-control="${id}"]`;
      const value = (id) => page.$eval(field(id), (input) => input.value);
      const choose = async (letter) => {
        await page.keyboard.press(letter);
        await page.waitForFunction(() => !document.querySelector('.menu'));
      };

      // A right click on an empty edit: nothing to undo, cut, copy or select.
      await page.click(field(1018), { button: 'right' });
      await page.waitForSelector('.menu');
      assert.deepEqual(
        await shownMenu(page),
        EDIT_MENU({ undo: true, selection: true, empty: true, results: true }),
      );
      await page.keyboard.press('Escape');
      await page.keyboard.type('100');
      // Shift+F10: the focused edit's menu; Select All, then Copy, by keyboard.
      await page.keyboard.down('Shift');
      await page.keyboard.press('F10');
      await page.keyboard.up('Shift');
      await page.waitForSelector('.menu');
      assert.deepEqual(
        await shownMenu(page),
        EDIT_MENU({ undo: false, selection: true, empty: false, results: true }),
      );
      await page.keyboard.press('End');
      // over the result's submenu, "Copy link", "Standard values..." and
      // "Copy results", to "Select All"
      await page.keyboard.press('ArrowUp');
      await page.keyboard.press('ArrowUp');
      await page.keyboard.press('ArrowUp');
      await page.keyboard.press('ArrowUp');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => !document.querySelector('.menu'));
      assert.deepEqual(
        await page.$eval(field(1018), (input) => [input.selectionStart, input.selectionEnd]),
        [0, 3],
      );
      await page.keyboard.press('ContextMenu');
      await page.waitForSelector('.menu');
      await choose('c');
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '100');
      // Paste into the next edit, then Undo takes it back.
      await page.click(field(1017));
      await page.keyboard.press('ContextMenu');
      await page.waitForSelector('.menu');
      await choose('p');
      await page.waitForFunction(
        (selector) => document.querySelector(selector).value === '100',
        {},
        field(1017),
      );
      await page.keyboard.press('ContextMenu');
      await page.waitForSelector('.menu');
      await choose('u');
      assert.equal(await value(1017), '');

      // The form's face and a result, after a calculation.
      await page.keyboard.type('2');
      await page.click(field(1026));
      await page.keyboard.type('5');
      await page.keyboard.press('Enter');
      const result = await value(1033);
      const face = await (await page.$('.window[data-template="152"] .client')).boundingBox();
      await page.mouse.click(face.x + face.width - 20, face.y + face.height - 8, {
        button: 'right',
      });
      await page.waitForSelector('.menu');
      assert.deepEqual(await shownMenu(page), [
        'Copy results|',
        'Standard values...|',
        'Copy link|',
        '-',
        'Capacitance of wire (pF)|',
      ]);
      // The result's submenu ("&Capacitance of wire (pF)"): its Copy copies
      // the whole result.
      await page.keyboard.press('c');
      await page.waitForFunction(() => document.querySelectorAll('.menu').length === 2);
      await choose('c');
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), result);
      await page.mouse.click(face.x + face.width - 20, face.y + face.height - 8, {
        button: 'right',
      });
      await page.waitForSelector('.menu');
      await choose('r');
      const label = core
        .template(152)
        .items.find(
          (item) =>
            item.kind === 'RTEXT' &&
            item.y === core.template(152).items.find((entry) => entry.id === 1033).y,
        );
      assert.equal(
        await page.evaluate(() => navigator.clipboard.readText()),
        `${label.text.replace(/ :$/, '')}\t${result}\n`,
      );
      await page.click(field(1033), { button: 'right' });
      await page.waitForSelector('.menu');
      const readout = additionsOf(core).readResult(152, 1033, result);
      // A result's Copy copies the whole result while nothing is selected.
      assert.deepEqual(await shownMenu(page), [
        'Copy|Ctrl+C',
        `${readout.copyCommand}|`,
        '-',
        'Select All|Ctrl+A',
        '-',
        'Standard values...|',
      ]);
      // Nothing selected: Copy copies the whole result.
      await choose('c');
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), result);
      await page.click(field(1033), { button: 'right' });
      await page.waitForSelector('.menu');
      await choose('a');
      assert.deepEqual(
        await page.$eval(field(1033), (input) => [input.selectionStart, input.selectionEnd]),
        [0, result.length],
      );
      await page.close();

      // A long press on a phone, in the one-column layout: the same menu, large.
      const phone = await context.newPage();
      await phone.setViewport(PHONE);
      await phone.goto(`${site.url}#/152?l=100&d=2&h=5`);
      await phone.waitForSelector('.window[data-template="152"]');
      const box = await (await phone.$(field(1018))).boundingBox();
      const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
      await phone.touchscreen.touchStart(at.x, at.y);
      await sleep(800);
      await phone.touchscreen.touchEnd();
      await phone.waitForSelector('.menu.large');
      assert.deepEqual(
        await shownMenu(phone),
        EDIT_MENU({ undo: true, selection: true, empty: false, results: false }),
      );
      const entry = await (await phone.$('.menu .menuitem')).boundingBox();
      assert.ok(entry.height >= 44, `entries a finger can hit: ${entry.height} px`);
      await phone.keyboard.press('Escape');
      await context.close();
    },
  );
});
