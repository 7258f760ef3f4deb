// Every form in headless Chromium, as a user works it: opened from the
// tree, the focus where the form puts it, Tab round its tab stops, texts
// typed, Enter, every warning box read and closed with OK, the results
// read. The page must show kalvex-calc's texts for the same rows, run
// natively in the same test, to the last digit.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { DESKTOP } from '../tools/browser.mjs';
import {
  activeControl,
  loadNodeCore,
  openForm,
  openPage,
  openWindows,
  runNative,
  servePage,
  waitReady,
} from './support.mjs';

// No test may hang: each ends in failure after this long.
const LIMIT = { timeout: 90_000 };

const IDC_CALCULATE = 1022;
const IDCANCEL = 2;

// The rows of each family, inputs by name; a name that a form of the
// family does not have is not typed there. Every form also gets the rows of
// EVERY_FORM. Between them: warnings, "12,5", empty fields, and results that
// are infinite or not a number.
const FAMILIES = [
  {
    family: 'coils',
    forms: [142, 149],
    rows: [
      {
        name: 'a coil',
        texts: {
          D: '1',
          l: '2',
          N: '10',
          L: '246.74',
          f: '7.1',
          XL: '100',
          R: '2',
          d: '1.5',
          h: '0.3',
          a: '12',
          Ds: '6.5',
          A: '4',
          g: '0.5',
        },
      },
      {
        name: 'zeros: infinite and not-a-number results',
        texts: {
          D: '0',
          l: '0',
          N: '0',
          L: '0',
          f: '0',
          XL: '0',
          R: '0',
          d: '0',
          h: '0',
          a: '0',
          Ds: '0',
          A: '0',
          g: '0',
        },
      },
    ],
  },
  {
    family: 'capacitors',
    forms: [150, 154],
    rows: [
      {
        name: 'height below diameter, ratio 2, length below a diameter: each form warns',
        texts: {
          l: '1',
          d: '2',
          h: '1',
          er: '1',
          a: '4',
          f: '1000',
          C: '100',
          A: '10',
          n: '3',
          Ds: '5',
        },
      },
      {
        name: 'no warning: height, ratio and length as asked',
        texts: {
          l: '100',
          d: '0.2',
          h: '1',
          er: '2.2',
          a: '0.5',
          f: '1e6',
          C: '47',
          A: '10',
          n: '2',
          Ds: '0.7',
        },
      },
    ],
  },
  {
    family: 'resistors',
    forms: [155, 156],
    rows: [
      { name: 'copper wire', texts: { l: '10', d: '0.5', rho: '0.0155', k: '60' } },
      { name: 'negative diameter', texts: { l: '10', d: '-0.5', rho: '0.0155', k: '60' } },
    ],
  },
  {
    family: 'L-C, R-C and L-R highpasses and lowpasses',
    forms: [157, 166, 168, 177],
    rows: [
      {
        name: 'audio values',
        texts: { L: '0.01', C: '1e-6', f: '1000', Z: '600', R: '8.2' },
      },
      {
        name: 'a negative resistance and a zero',
        texts: { L: '0', C: '2.2e-9', f: '-50', Z: '0', R: '-47' },
      },
    ],
  },
  {
    family: 'doublefilters',
    forms: [167, 167, 178, 178],
    rows: [
      {
        name: 'frequency 1 above the border frequency',
        texts: { f1: '2000', fb: '1000', R: '50' },
      },
      {
        name: 'frequency 1 below the border frequency',
        texts: { f1: '500', fb: '1000', R: '50' },
      },
      {
        name: 'frequency 1 at the border frequency',
        texts: { f1: '1000', fb: '1000', R: '50' },
      },
    ],
  },
  {
    family: 'L-C bandfilters and bandpasses',
    forms: [179, 183, 189, 193],
    rows: [
      {
        name: 'lower border frequency above the centre and upper ones: warns',
        texts: {
          fc: '1000',
          fl: '1250',
          Z: '50',
          fu: '800',
          L1: '0.01',
          L2: '0.002',
          C1: '1e-6',
          C2: '4.7e-7',
        },
      },
      {
        name: 'a proper band',
        texts: {
          fc: '1000',
          fl: '800',
          Z: '50',
          fu: '1250',
          L1: '0.01',
          L2: '0.002',
          C1: '1e-6',
          C2: '4.7e-7',
        },
      },
    ],
  },
  {
    family: 'R-C bandfilters and bandpasses',
    forms: [184, 188, 194, 198],
    rows: [
      {
        name: 'a band at 1 kHz',
        texts: { fc: '1000', R1: '10000', R2: '22000', C1: '1e-8', C2: '4.7e-9' },
      },
      {
        name: 'a negative product under the root',
        texts: { fc: '1000', R1: '-10000', R2: '22000', C1: '1e-8', C2: '4.7e-9' },
      },
    ],
  },
];

const EVERY_FORM = [
  { name: 'all inputs empty', texts: () => ({}) },
  {
    name: '"12,5" in the first input, 3 in the others',
    texts: (names) => Object.fromEntries(names.map((name, i) => [name, i === 0 ? '12,5' : '3'])),
  },
  {
    name: 'texts in other scripts and numbers with units',
    texts: (names) =>
      Object.fromEntries(
        names.map((name, i) => [name, ['4,7 kΩ', '2 µF', ' 1e3 Hz', '€5'][i % 4]]),
      ),
  },
];

// The tab order and first focus of every form, written out here apart from
// the templates:
// "Calculate", "Close", then the inputs top to bottom, and the focus on
// "Calculate"; or the inputs, "Calculate", "Close", the focus on the first
// input.
const CALCULATE_FIRST = [
  142, 143, 144, 160, 161, 162, 163, 164, 165, 166, 167, 168, 170, 172, 173, 174, 175, 176, 179,
  180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 193, 194, 195, 197,
];

// Each field's label, found as the desktop's tests find it, apart from the
// page's own way: the labels (right-aligned texts without an id) top to
// bottom, paired with the fields (edits and results) top to bottom.
function labelsOfFields(template) {
  const byRow = (a, b) => a.y - b.y;
  const labels = template.items
    .filter((item) => item.kind === 'RTEXT' && item.id === -1)
    .sort(byRow);
  const fields = template.items
    .filter((item) => item.kind === 'EDITTEXT' || (item.kind === 'LTEXT' && item.id !== -1))
    .sort(byRow);
  assert.equal(labels.length, fields.length, `form ${template.id}: a label per field`);
  return new Map(fields.map((field, i) => [field.id, labels[i].text]));
}

const spaced = (text) => text.replace(/\s+/g, ' ').trim();

// Dialog units to pixels as the desktop maps them with its dialog font's
// base units, 6 x 13: x * 6 / 4 and y * 13 / 8, halves rounded up.
const mulDiv = (value, numerator, denominator) =>
  Math.floor((2 * value * numerator + denominator) / (2 * denominator));
const rectangleOf = (item) => [
  mulDiv(item.x, 6, 4),
  mulDiv(item.y, 13, 8),
  mulDiv(item.cx, 6, 4),
  mulDiv(item.cy, 13, 8),
];

// forms: pairs of first and last form numbers.
function familyForms(family) {
  const numbers = [];
  for (let i = 0; i < family.forms.length; i += 2) {
    for (let form = family.forms[i]; form <= family.forms[i + 1]; form++) numbers.push(form);
  }
  return numbers;
}

let site;
let page;
let core;
let forms;
before(async () => {
  core = await loadNodeCore();
  forms = new Map(core.forms().map((form) => [form.form, form]));
  site = await servePage();
  page = await openPage(site, DESKTOP);
});
after(async () => {
  if (site) await site.close();
});

async function typeInto(control, text) {
  const field = await page.$(`.window[data-template] input[data-control="${control}"]`);
  await field.click({ clickCount: 3 });
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  await page.keyboard.press('Backspace');
  if (text !== '') await page.keyboard.type(text);
}

// Enter in the last field; each warning box read and closed with OK.
async function calculate(form) {
  await page.keyboard.press('Enter');
  const warnings = [];
  for (let boxes = 0; ; boxes++) {
    assert.ok(boxes < 5, `form ${form}: a warning box that does not go`);
    const box = await page.waitForFunction(() => {
      const top = [...document.querySelectorAll('.window')].at(-1);
      return top && !top.inert ? top : null;
    });
    const shown = await box.evaluate((frame) =>
      frame.getAttribute('role') === 'alertdialog'
        ? {
            caption: frame.querySelector('.caption').textContent,
            text: frame.querySelector('.messagetext').textContent,
            focus: document.activeElement.textContent,
            modal: frame.getAttribute('aria-modal'),
          }
        : null,
    );
    if (!shown) break;
    assert.deepEqual(
      [shown.caption, shown.focus, shown.modal],
      ['kalvex', 'OK', 'true'],
      `form ${form}`,
    );
    warnings.push(shown.text);
    await page.keyboard.press('Enter');
  }
  return warnings;
}

function results(form) {
  return page.$$eval(`.window[data-template="${form}"] input`, (fields) =>
    Object.fromEntries(fields.map((field) => [field.dataset.control, field.value])),
  );
}

for (const family of FAMILIES) {
  describe(family.family, () => {
    for (const number of familyForms(family)) {
      test(`form ${number}`, LIMIT, async () => {
        const form = forms.get(number);
        const names = form.inputs.map((input) => input.name);
        const rows = [
          ...EVERY_FORM.map((row) => ({ name: row.name, texts: row.texts(names) })),
          ...family.rows.map((row) => ({
            name: row.name,
            texts: Object.fromEntries(
              Object.entries(row.texts).filter(([name]) => names.includes(name)),
            ),
          })),
        ];
        const native = runNative(
          number,
          names,
          rows.map((row) => row.texts),
        );
        if ((await openWindows(page)).length !== 1) {
          // An earlier form's failure left windows open: start afresh.
          await page.reload();
          await waitReady(page);
        }
        await openForm(page, number);

        // First focus, then Tab round the tab stops and back.
        const inputs = form.inputs.map((input) => input.id);
        const order = CALCULATE_FIRST.includes(number)
          ? [IDC_CALCULATE, IDCANCEL, ...inputs]
          : [...inputs, IDC_CALCULATE, IDCANCEL];
        const reached = [await activeControl(page)];
        for (let i = 0; i < order.length; i++) {
          await page.keyboard.press('Tab');
          reached.push(await activeControl(page));
        }
        assert.deepEqual(reached, [...order, order[0]], 'first focus and Tab order');
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
        assert.equal(await activeControl(page), order.at(-1), 'Shift+Tab from the first tab stop');

        // Every control at its template rectangle at the desktop's scale, the
        // client area the template's size, the pictures the desktop's own.
        const template = core.template(number);
        const drawn = await page.$eval(`.window[data-template="${number}"] .client`, (client) => {
          const origin = client.getBoundingClientRect();
          return {
            size: [client.offsetWidth, client.offsetHeight],
            controls: [...client.querySelectorAll('[data-kind]')].map((element) => {
              const box = element.getBoundingClientRect();
              return {
                kind: element.dataset.kind,
                box: [box.left - origin.left, box.top - origin.top, box.width, box.height].map(
                  Math.round,
                ),
                picture:
                  element.tagName === 'IMG'
                    ? [element.getAttribute('src'), element.complete && element.naturalWidth > 0]
                    : null,
              };
            }),
          };
        });
        assert.deepEqual(
          drawn.size,
          [mulDiv(template.cx, 6, 4), mulDiv(template.cy, 13, 8)],
          'client area',
        );
        const expected = template.items.map((item) => ({
          kind: item.kind,
          box: rectangleOf(item),
        }));
        const byPlace = (a, b) =>
          a.box.join().localeCompare(b.box.join()) || a.kind.localeCompare(b.kind);
        assert.deepEqual(
          drawn.controls.map(({ kind, box }) => ({ kind, box })).sort(byPlace),
          expected.sort(byPlace),
          'control rectangles',
        );
        // Every text whole in its rectangle, as the desktop fits it (a
        // note's lines condensed until they fit): nothing cut off.
        const cut = await page.$$eval(
          `.window[data-template="${number}"] .static > span`,
          (texts) =>
            texts
              .filter((text) => {
                const room = text.parentElement.getBoundingClientRect();
                const shown = text.getBoundingClientRect();
                return (
                  shown.right > room.right + 0.5 ||
                  shown.bottom > room.bottom + 0.5 ||
                  shown.left < room.left - 0.5
                );
              })
              .map((text) => text.textContent),
        );
        assert.deepEqual(cut, [], 'texts cut off');
        const pictures = template.items
          .filter((item) => item.kind === 'BITMAP')
          .map((item) => `pictures/${item.image}.svg`);
        await page.waitForFunction(
          (form) =>
            [...document.querySelectorAll(`.window[data-template="${form}"] img.picture`)].every(
              (image) => image.complete && image.naturalWidth > 0,
            ),
          {},
          number,
        );
        assert.deepEqual(
          drawn.controls
            .filter((control) => control.kind === 'BITMAP')
            .map((control) => control.picture[0])
            .sort(),
          pictures.sort(),
        );

        // Every field is named by its label; a result is a read-only text field.
        const labels = labelsOfFields(core.template(number));
        for (const [id, label] of labels) {
          const field = await page.$(
            `.window[data-template="${number}"] input[data-control="${id}"]`,
          );
          const node = await page.accessibility.snapshot({ root: field });
          const output = form.outputs.some((entry) => entry.id === id);
          assert.deepEqual(
            [node.role, node.name, Boolean(node.readonly)],
            ['textbox', spaced(label), output],
            `field ${id}`,
          );
        }

        for (const [i, row] of rows.entries()) {
          for (const input of form.inputs) await typeInto(input.id, row.texts[input.name] ?? '');
          const warnings = await calculate(number);
          const shown = await results(number);
          const where = `${row.name}: ${JSON.stringify(row.texts)}`;
          assert.equal(warnings.join('\n'), native[i].warning, where);
          for (const output of form.outputs)
            assert.equal(
              shown[output.id],
              native[i].outputs[output.name],
              `${output.name}, ${where}`,
            );
          for (const input of form.inputs)
            assert.equal(
              shown[input.id],
              row.texts[input.name] ?? '',
              `input ${input.name} as typed, ${where}`,
            );
          // The results are announced, each with its label.
          const announced = form.outputs
            .map((output) => `${labels.get(output.id).trim()} ${native[i].outputs[output.name]}`)
            .join('\n');
          await page
            .waitForFunction(
              (text) => document.getElementById('announcer').textContent === text,
              { timeout: 2000 },
              announced,
            )
            .catch(async () =>
              assert.fail(
                `announced ${JSON.stringify(await page.$eval('#announcer', (region) => region.textContent))}, not ${JSON.stringify(announced)}`,
              ),
            );
        }

        await page.keyboard.press('Escape');
        await page.waitForFunction(
          (form) => !document.querySelector(`.window[data-template="${form}"]`),
          {},
          number,
        );
        assert.deepEqual(page.faults, []);
      });
    }
  });
}

test('the table reaches every form', LIMIT, () => {
  const reached = new Set(FAMILIES.flatMap(familyForms));
  assert.deepEqual(
    [...reached].sort((a, b) => a - b),
    [...forms.keys()].sort((a, b) => a - b),
  );
});
