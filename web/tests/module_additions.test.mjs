// The additions' calls of the module in node against the native build: the
// shortest texts that read back (ExactNumber) for doubles of every kind,
// the response curves' CSV byte for byte as kalvex-calc response writes it,
// the standard values as kalvex-calc --standard gives them, and how an input
// reads as kalvex-calc --strict says it.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { before, describe, test } from 'node:test';
import { CoreError } from '../js/core.js';
import { additionsOf } from '../js/additions/corecalls.js';
import { KALVEX_CALC, loadNodeCore } from './support.mjs';

function native(args) {
  const run = spawnSync(KALVEX_CALC, args, { maxBuffer: 1 << 28 });
  if (run.error) throw run.error;
  return {
    status: run.status,
    stdout: run.stdout.toString('utf8'),
    stderr: run.stderr.toString('utf8'),
  };
}

// One row of plain inputs per filter and band form, by the inputs' names.
const TYPICAL = {
  L: '0.01',
  L1: '0.01',
  L2: '0.022',
  C: '1e-6',
  C1: '1e-7',
  C2: '2.2e-7',
  R: '1000',
  R1: '1000',
  R2: '2200',
  Z: '50',
  f: '1000',
  fc: '1000',
  fl: '800',
  fu: '1250',
  f1: '1000',
  fb: '2000',
};

let core;
let calls;
let forms;
before(async () => {
  core = await loadNodeCore();
  calls = additionsOf(core);
  forms = new Map(core.forms().map((form) => [form.form, form]));
});

// The field texts of a form after a Calculate of `inputs` ({name: text}),
// as [id, text] pairs, inputs and outputs.
function calculatedTexts(number, inputs) {
  const form = forms.get(number);
  const typed = form.inputs.map(({ id, name }) => [id, inputs[name] ?? '']);
  const { outputs } = core.calculate(number, typed);
  return [...typed, ...form.outputs.map(({ id }, i) => [id, outputs[i]])];
}

const argsOf = (inputs) => Object.entries(inputs).map(([name, text]) => `${name}=${text}`);

describe('ExactNumber in the module', () => {
  // An independent check: JavaScript writes the shortest digits that read
  // back too (ECMAScript Number::toString); both must name the same decimal.
  const decimalOf = (text) => {
    const match = /^(-?)(\d*)\.?(\d*)(?:e([+-]?\d+))?$/.exec(text);
    assert.ok(match, `a decimal: ${text}`);
    const [, sign, whole, fraction, exponent = '0'] = match;
    let digits = (whole + fraction).replace(/^0+/, '');
    let power = Number(exponent) - fraction.length;
    if (digits === '') return `${sign}0`;
    while (digits.endsWith('0')) {
      digits = digits.slice(0, -1);
      power += 1;
    }
    return `${sign}${digits}e${power}`;
  };

  test('special and edge values write as the native build documents', () => {
    const table = [
      [0.1, '0.1'],
      [1000, '1000'],
      [1e6, '1e+06'],
      [1e-5, '1e-05'],
      [0.001, '0.001'],
      [-0, '-0'],
      [1e300, '1e+300'],
      [2 ** 60, '1152921504606846976'],
      [Infinity, 'inf'],
      [-Infinity, '-inf'],
      [NaN, 'nan'],
      [5e-324, '5e-324'],
      [Number.MAX_VALUE, '1.7976931348623157e+308'],
      [2.2250738585072014e-308, '2.2250738585072014e-308'],
    ];
    assert.deepEqual(
      calls.exactNumbers(table.map(([value]) => value)),
      table.map(([, text]) => text),
    );
  });

  test('random doubles of every exponent read back exactly, with the shortest digits', () => {
    let state = 0x9e3779b9;
    const next = () => {
      state ^= state << 13;
      state >>>= 0;
      state ^= state >>> 17;
      state ^= state << 5;
      state >>>= 0;
      return state;
    };
    const bits = new DataView(new ArrayBuffer(8));
    const values = [];
    while (values.length < 20000) {
      bits.setUint32(0, next());
      bits.setUint32(4, next());
      const value = bits.getFloat64(0);
      if (Number.isFinite(value)) values.push(value);
    }
    const texts = calls.exactNumbers(values);
    values.forEach((value, i) => {
      assert.equal(Number(texts[i]), value, `reads back: ${texts[i]}`);
      if (/^-?\d+$/.test(texts[i])) {
        // A whole number in the fixed form has its exact digits.
        assert.equal(BigInt(texts[i]), BigInt(value), `exact: ${texts[i]}`);
      } else {
        assert.equal(decimalOf(texts[i]), decimalOf(String(value)), `shortest: ${texts[i]}`);
      }
    });
  });
});

describe('response curves', () => {
  for (let number = 157; number <= 198; number++) {
    test(`form ${number}: CSV equal to kalvex-calc response, default range and another`, () => {
      const form = forms.get(number);
      const inputs = Object.fromEntries(form.inputs.map(({ name }) => [name, TYPICAL[name]]));
      const texts = calculatedTexts(number, inputs);
      const curve = calls.response(number, texts);
      const run = native(['response', String(number), ...argsOf(inputs)]);
      assert.equal(curve.hasCurve, run.status === 0, run.stderr);
      if (!curve.hasCurve) {
        assert.match(curve.noCurveText, /^No curve to draw: /);
        return;
      }
      assert.equal(curve.csv, run.stdout);
      assert.equal(curve.points.length, 1000);
      const other = calls.response(number, texts, { from: 3.3, to: 123456.7, points: 257 });
      const otherRun = native([
        'response',
        String(number),
        ...argsOf(inputs),
        '--from',
        '3.3',
        '--to',
        '123456.7',
        '--points',
        '257',
      ]);
      assert.equal(other.csv, otherRun.stdout);
      // The marks as kalvex-calc --marks lists them, in the same order.
      const marks = native(['response', String(number), ...argsOf(inputs), '--marks']).stdout;
      const listed = marks
        .trim()
        .split('\n')
        .slice(1)
        .map((line) => line.split(',')[0]);
      assert.deepEqual(
        curve.marks.map((mark) => mark.label.replace('\u2212', '-')),
        listed,
      );
      // The value at a mark's frequency is the mark's own.
      const at = calls.responseAt(curve.marks[0].point.frequency);
      assert.deepEqual(at.point, curve.marks[0].point);
      assert.equal(at.readout, curve.marks[0].readout);
    });
  }

  test('a form without results has no curve, and says why', () => {
    const curve = calls.response(179, []);
    assert.equal(curve.hasCurve, false);
    assert.equal(curve.noCurveText, 'No curve to draw: the form has no results yet');
    assert.throws(() => calls.response(157, [], { from: 10, to: 1, points: -1 }), CoreError);
    assert.throws(() => calls.response(142, []), CoreError);
  });

  test('the readout writes a true minus and the group delay', () => {
    const texts = calculatedTexts(157, { L: '0.01', C: '1e-6' });
    calls.response(157, texts);
    const { readout } = calls.responseAt(1591.5494249566);
    assert.equal(readout, '1.592 kHz: \u22120.97 dB, 63.43\u00b0, group delay 120 \u00b5s');
  });
});

describe('standard values', () => {
  const cases = [
    { form: 173, inputs: { R: '1000', f: '1000' }, output: 'C' },
    { form: 142, inputs: { D: '1', l: '2', N: '10' }, output: 'L' },
    { form: 164, inputs: { R: '4700', L: '0.033' }, output: null },
    { form: 161, inputs: { R: '1000', C: '4.7e-9' }, output: null },
  ];
  for (const { form: number, inputs, output } of cases) {
    test(`form ${number}: every series as kalvex-calc --standard gives it`, () => {
      const form = forms.get(number);
      const texts = calculatedTexts(number, inputs);
      for (const { id, name } of form.outputs) {
        const text = texts.find(([field]) => field === id)[1];
        const values = calls.standardValues(number, id, text);
        if (output !== null && name !== output) continue;
        if (values.part === '') {
          assert.equal(values.lines.length, 0);
          continue;
        }
        assert.equal(values.lines.length, 6);
        for (const line of values.lines) {
          const run = native(['--standard', line.series, String(number), ...argsOf(inputs)]);
          const answer = Object.fromEntries(
            run.stdout
              .trim()
              .split('\n')
              .map((row) => row.split(' = ')),
          );
          const nearest = line.nearestIsAbove ? line.above : line.below;
          assert.equal(nearest.text, answer[`${name}_${line.series}`], line.text);
          assert.equal(nearest.deviation, answer[`${name}_${line.series}_deviation`], line.text);
          assert.match(line.text, new RegExp(`^${line.series}: `));
        }
      }
    });
  }

  test('a member of a series, and a result that has none', () => {
    const capacitance = forms.get(173).outputs[0].id;
    const member = calls.standardValues(173, capacitance, '4.7e-009');
    assert.equal(member.lines.find((line) => line.series === 'E12').text, 'E12: 4.7 nF (0.00 %)');
    const none = calls.standardValues(173, capacitance, '1.#INF');
    assert.equal(none.hasStandardValues, false);
    assert.deepEqual(none.lines, []);
  });
});

describe('how a field reads', () => {
  const cases = [
    { form: 157, name: 'L', text: '4k7' },
    { form: 157, name: 'C', text: '2,5' },
    { form: 157, name: 'C', text: '100n' },
    { form: 142, name: 'D', text: '5 mm' },
    { form: 157, name: 'L', text: 'abc' },
  ];
  for (const { form: number, name, text } of cases) {
    test(`form ${number} ${name}="${text}": as kalvex-calc --strict says`, () => {
      const field = forms.get(number).inputs.find((input) => input.name === name);
      const reading = calls.readField(number, field.id, text);
      assert.equal(reading.marked, true);
      const run = native(['--strict', String(number), `${name}=${text}`]);
      assert.equal(run.status, 2);
      const quoted = `kalvex-calc: input '${name}' is not a plain number: '${text}'. ${reading.description}`;
      assert.equal(
        run.stderr.trim(),
        reading.suggestion ? `${quoted} ${reading.useCommand} instead.` : quoted,
      );
    });
  }

  test('a plain number and an empty field have no marker', () => {
    for (const text of ['', '   ', ' 7 ', '1e5', '-0']) {
      const reading = calls.readField(157, forms.get(157).inputs[0].id, text);
      assert.equal(reading.marked, false, text);
      assert.equal(reading.description, '');
    }
  });

  test('a result in engineering notation, and the copy command', () => {
    const result = calls.readResult(173, forms.get(173).outputs[0].id, '1.5915494249566e-007');
    assert.equal(result.engineering, '159.2 nF');
    assert.equal(result.copyCommand, 'Copy as 159.2 nF');
    assert.equal(result.part, 'capacitance');
    assert.equal(calls.readResult(173, forms.get(173).outputs[0].id, '1.#INF').engineering, '');
    assert.throws(() => calls.readField(157, 4242, 'x'), CoreError);
  });
});
