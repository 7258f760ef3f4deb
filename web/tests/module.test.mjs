// The module in node against the native kalvex-calc: every form on random
// rows, through both of the module's ways to calculate (kalvex-calc's and
// the dialog the page runs), texts compared exactly; typed texts of any
// kind kept byte for byte; the catalogue and the main window's tree as the
// desktop shows them; and requests the module must refuse without harm.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { CoreError } from '../js/core.js';
import { loadNodeCore, runNative, topicDisplayOrder } from './support.mjs';

const ROWS_PER_FORM = Number(process.env.KALVEX_ROWS_PER_FORM || 360);
const IDC_CALCULATE = 1022;
const IDCANCEL = 2;

// A small deterministic generator (xorshift32), so that a failing row can
// be found again by its seed.
function generator(seed) {
  let state = seed >>> 0 || 1;
  const next = () => {
    state ^= state << 13;
    state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5;
    state >>>= 0;
    return state / 4294967296;
  };
  const pick = (list) => list[Math.floor(next() * list.length)];
  return { next, pick };
}

// Texts a user might type: plain and odd numbers of every size, what
// TextToNumber reads only in part or not at all, and other scripts.
function randomText(random) {
  const digits = (count) =>
    Array.from({ length: count }, () => Math.floor(random.next() * 10)).join('');
  const number = () => {
    const sign = random.pick(['', '', '', '-', '+']);
    const whole = digits(1 + Math.floor(random.next() * 6));
    const fraction = random.next() < 0.6 ? `.${digits(1 + Math.floor(random.next() * 12))}` : '';
    const exponent =
      random.next() < 0.3
        ? `${random.pick(['e', 'E', 'd', 'D'])}${random.pick(['', '-', '+'])}${Math.floor(random.next() * 40)}`
        : '';
    return `${sign}${whole}${fraction}${exponent}`;
  };
  switch (Math.floor(random.next() * 10)) {
    case 0:
      return '';
    case 1:
      return random.pick([
        '0',
        '-0',
        '1',
        '2.5',
        '1000',
        '50',
        '1e308',
        '1e400',
        '-1e400',
        '1e-320',
        '4.9e-324',
      ]);
    case 2:
      return random.pick([
        '12,5',
        '  7.5',
        '7.5  ',
        '\t-3e2',
        'abc',
        '-',
        '.',
        '+.',
        '0x1A',
        'inf',
        'nan',
        '1 000',
        '1e',
        '1e+x',
        '3.3.3',
        '12.5 mH',
      ]);
    case 3:
      return random.pick(['5µ', '１２', '4.7 kΩ', '€2', '𝄞9', 'é1', '2\u00003', '1\r\n2']);
    default:
      return number();
  }
}

function randomRows(form, seed) {
  const random = generator(seed);
  const rows = [];
  for (let i = 0; i < ROWS_PER_FORM; i++) {
    const row = {};
    for (const input of form.inputs) row[input.name] = randomText(random);
    rows.push(row);
  }
  return rows;
}

let core;
let forms;
before(async () => {
  core = await loadNodeCore();
  forms = core.forms();
});

describe('every form against the native kalvex-calc on random rows', () => {
  test('57 forms, 142 to 198', () => {
    assert.deepEqual(
      forms.map((form) => form.form),
      Array.from({ length: 57 }, (_, i) => 142 + i),
    );
  });

  // One test per form, so that a failure names its form; the seed is the
  // form number.
  for (let number = 142; number <= 198; number++) {
    test(`form ${number}`, () => {
      const form = forms.find((entry) => entry.form === number);
      const names = form.inputs.map((input) => input.name);
      const rows = randomRows(form, number);
      const native = runNative(number, names, rows);
      assert.equal(native.length, rows.length);
      const dialog = core.open(number);
      rows.forEach((row, i) => {
        const texts = form.inputs.map((input) => [input.id, row[input.name]]);
        const expected = native[i];
        const where = `row ${i}: ${JSON.stringify(row)}`;
        assert.deepEqual(
          expected.inputs,
          names.map((name) => row[name]),
          `kalvex-calc echoes the typed texts, ${where}`,
        );

        const calculated = core.calculate(number, texts);
        assert.deepEqual(
          calculated.outputs,
          form.outputs.map((output) => expected.outputs[output.name]),
          where,
        );
        assert.equal(calculated.warnings.join('\n'), expected.warning, where);

        // The dialog of the page, as the user presses "Calculate" in it.
        const state = core.command(dialog.dialog, IDC_CALCULATE, texts);
        const shown = new Map(state.texts);
        for (const output of form.outputs)
          assert.equal(
            shown.get(output.id),
            expected.outputs[output.name],
            `${output.name}, ${where}`,
          );
        for (const [id, text] of texts)
          assert.equal(shown.get(id), text, `input ${id} keeps its text, ${where}`);
        assert.equal(
          state.messages.map((message) => message.text).join('\n'),
          expected.warning,
          where,
        );
        for (const message of state.messages) {
          assert.equal(message.caption, 'kalvex');
          assert.equal(message.type, 0x40); // MB_OK | MB_ICONINFORMATION
        }
        assert.equal(state.ended, false);
      });
      assert.equal(core.command(dialog.dialog, IDCANCEL).ended, true);
      core.release(dialog.dialog);
    });
  }
});

describe('typed texts cross the module byte for byte', () => {
  const texts = [
    ['two-byte UTF-8', 'µH 12,5'],
    ['three-byte UTF-8', '4,7 kΩ €'],
    ['four-byte UTF-8', '𝄞 😀 1e3'],
    ['combining mark', 'e\u0301 5'],
    ['other scripts', '日本語 ١٢٣ Ελλάδα'],
    ['embedded NUL', '4\u00002'],
    ['line breaks', '1\r\n2\n3'],
    ['quote and backslash', '"1" \\ 2'],
    ['control characters', '\u0001\u001f\u007f'],
    ['a long text', `${'9'.repeat(50000)}µ`],
  ];
  for (const [name, text] of texts) {
    test(name, () => {
      const dialog = core.open(142);
      const state = core.command(dialog.dialog, IDC_CALCULATE, [
        [1017, text],
        [1018, text],
        [1019, '1'],
      ]);
      const shown = new Map(state.texts);
      assert.equal(shown.get(1017), text);
      assert.equal(shown.get(1018), text);
      core.release(dialog.dialog);
      // And kalvex-calc reads it as the page's dialog does.
      const native = runNative(142, ['D', 'l', 'N'], [{ D: text, l: text, N: '1' }])[0];
      assert.equal(native.inputs[0], text);
      assert.equal(shown.get(1020), native.outputs.L);
      assert.deepEqual(
        core.calculate(142, [
          [1017, text],
          [1018, text],
          [1019, '1'],
        ]).outputs,
        [native.outputs.L],
      );
    });
  }
});

describe('the catalogue and the main window', () => {
  test('the catalogue walk is the tree as the desktop shows it', () => {
    const expected = topicDisplayOrder();
    const walk = core.catalogue();
    assert.deepEqual(
      walk.map(({ level, label, form }) => ({ level, label, form })),
      expected,
    );
    for (const entry of walk)
      assert.equal(entry.kind, entry.form ? 'leaf' : entry.level === 0 ? 'category' : 'group');
  });

  test('the main window builds its tree from the catalogue, with bold branches and the images of their kinds', () => {
    const main = core.open(102);
    const shown = [];
    const walk = (items) =>
      items.forEach((item) => {
        shown.push(item);
        walk(item.children);
      });
    walk(main.tree.items);
    assert.deepEqual(
      shown.map(({ level, text, form }) => ({ level, label: text, form })),
      topicDisplayOrder(),
    );
    for (const item of shown) {
      const kind = item.form ? 'leaf' : item.level === 0 ? 'category' : 'group';
      const image = { category: 139, group: 140, leaf: 141 }[kind];
      assert.equal(item.bold, kind !== 'leaf', item.text);
      assert.equal(item.button, kind !== 'leaf', item.text);
      assert.equal(item.expanded, false, item.text);
      assert.equal(item.image, image, item.text);
      assert.equal(item.selectedImage, image, item.text);
    }
    assert.equal(main.tree.caret, -1); // nothing selected
    assert.deepEqual(main.icons, [128, 128]);
    assert.deepEqual(
      main.menu.map((item) => (item.separator ? '-' : `${item.id}:${item.text}`)),
      ['61536:&Close\tAlt+F4', '-', '16:&About Kalvex...'],
    );
    core.release(main.dialog);
  });

  test('activation: a leaf runs its form, a branch is toggled by the button and left to the tree by a double-click', () => {
    const main = core.open(102);
    const category = main.tree.items.find((item) => item.text === 'C O I L S');
    const leaf = category.children.find((item) => item.text === 'Inductance of a coax line');
    let state = core.command(main.dialog, 1015);
    assert.deepEqual(state.run, [], 'nothing selected, nothing happens');
    core.treeSelect(main.dialog, category.item);
    state = core.command(main.dialog, 1015);
    assert.equal(state.tree.items.find((item) => item.item === category.item).expanded, true);
    state = core.command(main.dialog, 1015);
    assert.equal(state.tree.items.find((item) => item.item === category.item).expanded, false);
    assert.deepEqual(state.run, []);
    state = core.treeDoubleClick(main.dialog);
    assert.deepEqual([state.run, state.lresult], [[], 0], 'the tree toggles a branch itself');
    core.treeSelect(main.dialog, leaf.item);
    assert.deepEqual(core.command(main.dialog, 1015).run, [148]);
    state = core.treeDoubleClick(main.dialog);
    assert.deepEqual([state.run, state.lresult], [[148], 0]);
    assert.deepEqual(core.command(main.dialog, 0xe140).run, [100], 'About');
    assert.deepEqual(core.sysCommand(main.dialog, 16).run, [100], 'About from the window menu');
    assert.equal(core.sysCommand(main.dialog, 0xf060).ended, true, 'Close from the window menu');
    core.release(main.dialog);
    const again = core.open(102);
    assert.equal(core.command(again.dialog, 0xe141).ended, true, 'EXIT PROGRAM');
    core.release(again.dialog);
  });

  test("context menus are the class library's, greyed as it greys them; their commands ask the page to edit and to copy", () => {
    const shown = (state) =>
      state.popup.items.map((item) =>
        item.separator ? '-' : `${item.text}${item.grayed ? ' (greyed)' : ''}`,
      );
    const form = core.open(142);
    const typed = [
      [1017, '12.5'],
      [1018, '3'],
      [1019, ''],
    ];
    let state = core.contextMenu(form.dialog, 1017, typed, {
      start: 0,
      end: 0,
      canUndo: false,
      clipboard: false,
    });
    assert.equal(state.popup.system, false);
    assert.deepEqual(shown(state), [
      '&Undo\tCtrl+Z (greyed)',
      '-',
      'Cu&t\tCtrl+X (greyed)',
      '&Copy\tCtrl+C (greyed)',
      '&Paste\tCtrl+V (greyed)',
      '&Delete\tDel (greyed)',
      '-',
      'Select &All\tCtrl+A',
      '-',
      'Copy &results (greyed)',
      // The dialog's menu ends with a submenu per result, greyed while empty.
      '-',
      '&Inductance (nH) (greyed)',
    ]);
    state = core.contextMenu(form.dialog, 1017, typed, {
      start: 1,
      end: 3,
      canUndo: true,
      clipboard: true,
    });
    assert.deepEqual(
      shown(state).filter((text) => text.endsWith('(greyed)')),
      ['Copy &results (greyed)', '&Inductance (nH) (greyed)'],
    );
    assert.deepEqual(core.command(form.dialog, 0xe122, typed).edits, [
      { id: 1017, edit: 'copy', start: 0, end: 0 },
    ]);
    assert.deepEqual(core.command(form.dialog, 0xe12a, typed).edits, [
      { id: 1017, edit: 'select', start: 0, end: -1 },
    ]);
    core.command(form.dialog, IDC_CALCULATE, typed);
    state = core.contextMenu(form.dialog, 0, typed, { clipboard: true });
    assert.deepEqual(shown(state), ['Copy &results', '-', '&Inductance (nH)']);
    const results = core.command(form.dialog, 0xe12f, typed);
    assert.equal(
      results.clipboard,
      `Inductance (nH)\t${results.texts.find(([id]) => id === 1020)[1]}\n`,
    );
    state = core.contextMenu(form.dialog, 1020, typed, { start: 0, end: 2 });
    assert.deepEqual(shown(state), ['&Copy\tCtrl+C', '-', 'Select &All\tCtrl+A']);
    core.release(form.dialog);
    const main = core.open(102);
    state = core.contextMenu(main.dialog, 0, [], {});
    assert.deepEqual(
      [state.popup.system, shown(state)],
      [true, ['&Close\tAlt+F4', '-', '&About Kalvex...']],
      'nothing of its own: the window menu',
    );
    core.release(main.dialog);
    assert.throws(() => core.contextMenu(12345, 0, [], {}), CoreError);
  });

  test("a form's menu ends with each result's menu as a submenu, named by its label; a command there acts on its result", () => {
    const form = core.open(179);
    const inputs = core.template(179).items.filter((item) => item.kind === 'EDITTEXT');
    const typed = inputs.map((item, i) => [item.id, ['10', '9', '50'][i]]);
    const before = core.contextMenu(form.dialog, 0, typed, {}).popup.items;
    assert.ok(
      before.filter((item) => item.submenu).every((item) => item.grayed),
      'greyed while the results are empty',
    );
    const state = core.command(form.dialog, IDC_CALCULATE, typed);
    const texts = new Map(state.texts);
    const results = core
      .template(179)
      .items.filter(
        (item) => /^[LRC]TEXT$/.test(item.kind) && item.id !== core.constants.IDC_STATIC,
      );
    const items = core.contextMenu(form.dialog, 0, typed, {}).popup.items;
    const submenus = items.filter((item) => item.submenu);
    // Each result once, in template order, named by its label, with its own
    // menu (Copy, without Select All).
    assert.deepEqual(
      submenus.map((item) => item.control),
      [...new Set(results.map((item) => item.id))],
    );
    for (const item of submenus) {
      const label = core.template(179).items[results.find(({ id }) => id === item.control).label];
      assert.equal(item.text.replace('&', ''), label.text.replace(/ :$/, ''));
      assert.equal(item.id, 0);
      assert.equal(item.grayed, false);
      assert.deepEqual(
        item.submenu.map((entry) => [entry.text, entry.id & 0xffff]),
        [['&Copy\tCtrl+C', core.constants.ID_EDIT_COPY]],
      );
    }
    assert.equal(items[items.indexOf(submenus[0]) - 1].separator, true);
    // Copy in a result's submenu, whatever the menu was opened on, copies
    // that whole result.
    for (const [opened, at] of [
      [0, 0],
      [inputs[2].id, 5],
    ]) {
      const menu = core.contextMenu(form.dialog, opened, typed, { start: 0, end: 2 }).popup;
      const submenu = menu.items.filter((item) => item.submenu)[at];
      const copied = core.command(form.dialog, submenu.submenu[0].id, typed);
      assert.equal(copied.clipboard, texts.get(submenu.control), `result ${at} from ${opened}`);
      assert.deepEqual(copied.edits, []);
    }
    // A place no result has is refused.
    assert.throws(
      () => core.command(form.dialog, (7 << 16) | core.constants.ID_EDIT_COPY, typed),
      CoreError,
    );
    core.release(form.dialog);
  });

  test("the codes the page takes from the module are the class library's", () => {
    assert.deepEqual(core.constants, {
      IDC_STATIC: -1,
      IDOK: 1,
      IDCANCEL: 2,
      IDC_CALCULATE: 1022,
      ID_EDIT_COPY: 0xe122,
      ID_EDIT_COPY_RESULTS: 0xe12f,
      ID_EDIT_SELECT_ALL: 0xe12a,
      ID_EDIT_UNDO: 0xe12b,
      SC_CLOSE: 0xf060,
      MB_ICONINFORMATION: 0x40,
      TVE_COLLAPSE: 1,
      TVE_EXPAND: 2,
      TVE_TOGGLE: 3,
    });
  });

  test('the About box ends with OK and with Escape', () => {
    for (const id of [1, IDCANCEL]) {
      const about = core.open(100);
      assert.equal(about.focus, true);
      const state = core.command(about.dialog, id);
      assert.deepEqual([state.ended, state.result], [true, id]);
      core.release(about.dialog);
    }
  });
});

describe('requests the module refuses, and works on after', () => {
  const refusals = [
    ['an unknown form', () => core.calculate(141, [])],
    ['a text for an output', () => core.calculate(142, [[1020, '1']])],
    [
      'one input twice',
      () =>
        core.calculate(142, [
          [1017, '1'],
          [1017, '2'],
        ]),
    ],
    ['an unknown template', () => core.template(99)],
    // one past the last form
    ['an unknown dialog to open', () => core.open(forms.at(-1).form + 1)],
    ['a dialog that is not open', () => core.command(12345, 1)],
    [
      'a text for a control that is no edit',
      () => {
        const d = core.open(142);
        try {
          core.command(d.dialog, 1022, [[1020, 'x']]);
        } finally {
          core.release(d.dialog);
        }
      },
    ],
    [
      'a tree where there is none',
      () => {
        const d = core.open(142);
        try {
          core.treeSelect(d.dialog, 0);
        } finally {
          core.release(d.dialog);
        }
      },
    ],
    [
      'a tree item that is none',
      () => {
        const d = core.open(102);
        try {
          core.treeSelect(d.dialog, core.catalogue().length);
        } finally {
          core.release(d.dialog);
        }
      },
    ],
    [
      'an expand code that is none',
      () => {
        const d = core.open(102);
        try {
          core.treeExpand(d.dialog, 0, 7);
        } finally {
          core.release(d.dialog);
        }
      },
    ],
    [
      'releasing twice',
      () => {
        const d = core.open(100);
        core.release(d.dialog);
        core.release(d.dialog);
      },
    ],
  ];
  for (const [name, request] of refusals) {
    test(name, () => {
      assert.throws(request, CoreError);
      assert.deepEqual(
        core.calculate(142, [
          [1017, '1'],
          [1018, '2'],
          [1019, '10'],
        ]).outputs,
        [runNative(142, ['D', 'l', 'N'], [{ D: '1', l: '2', N: '10' }])[0].outputs.L],
      );
    });
  }

  test('a block of texts that is cut short', () => {
    const module = core.module;
    for (const size of [1, 7, 9, 20]) {
      const pointer = module._malloc(32);
      module.HEAPU8.fill(0, pointer, pointer + 32);
      new DataView(module.HEAPU8.buffer, pointer, 32).setInt32(0, 1017, true);
      new DataView(module.HEAPU8.buffer, pointer, 32).setUint32(4, 100, true); // longer than the block
      assert.throws(
        () => core.answer(module._kalvex_calculate(142, pointer, size)),
        /malformed texts/,
      );
      module._free(pointer);
    }
  });
});
