// The module's circuits built with standard parts, tolerance bands, Monte
// Carlo samples and real parts, in node against the native build: each
// answer byte for byte as kalvex-calc build and kalvex-calc response
// --tolerance ... write it, the same seed giving the same bytes in both.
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
// Forms also built with E6 inductors, E96 capacitors and E192 resistors.
const OTHER_SERIES = [158, 165, 173, 178];
const FILTER_FORMS = Array.from({ length: 42 }, (_, i) => 157 + i);
// The filter and band forms whose results are no part.
const NO_PARTS = [157, 161, 164, 168, 172, 175, 184, 194];

let core;
let calls;
let forms;
before(async () => {
  core = await loadNodeCore();
  calls = additionsOf(core);
  forms = new Map(core.forms().map((form) => [form.form, form]));
});

// Rows that the typical one does not fit: form 178 wants Frequency 1 above
// its border frequency.
const ROWS = { 178: { f1: '3000', fb: '1000', R: '1000' } };
const inputsOf = (number) =>
  ROWS[number] ??
  Object.fromEntries(forms.get(number).inputs.map(({ name }) => [name, TYPICAL[name]]));

// The field texts after a Calculate of `inputs`, inputs and outputs.
function calculatedTexts(number, inputs) {
  const form = forms.get(number);
  const typed = form.inputs.map(({ id, name }) => [id, inputs[name] ?? '']);
  const { outputs } = core.calculate(number, typed);
  return [...typed, ...form.outputs.map(({ id }, i) => [id, outputs[i]])];
}

const argsOf = (inputs) => Object.entries(inputs).map(([name, text]) => `${name}=${text}`);

describe('build with standard parts', () => {
  test('34 forms compute parts, as kalvex-calc build says', () => {
    const computing = FILTER_FORMS.filter((number) => calls.computesParts(number));
    assert.deepEqual(
      computing,
      FILTER_FORMS.filter((number) => !NO_PARTS.includes(number)),
    );
    assert.equal(computing.length, 34);
  });

  for (const number of FILTER_FORMS.filter((form) => !NO_PARTS.includes(form))) {
    test(`form ${number}: the table equal to kalvex-calc build`, () => {
      const inputs = inputsOf(number);
      const texts = calculatedTexts(number, inputs);
      const built = calls.build(number, texts);
      const run = native(['build', String(number), ...argsOf(inputs)]);
      assert.equal(run.status, 0, run.stderr);
      assert.equal(built.valid, true, built.status);
      assert.equal(built.csv, run.stdout);
      assert.deepEqual(built.series, ['E12', 'E12', 'E24']);
      // The table's rows are the CSV's.
      const rows = run.stdout.trim().split('\n').slice(1);
      assert.deepEqual(
        [
          ...built.parts.map(
            (part) => `part,${part.name},${part.ideal},${part.built},${part.deviation}`,
          ),
          ...built.targets.map(
            (target) =>
              `target,${target.name},${target.wanted},${target.achieved === 'not reached' ? '' : target.achieved},${target.error}`,
          ),
        ],
        rows,
      );
      assert.match(
        built.status,
        /^Largest error of the targets: (\d+\.\d\d %|a target is not reached)$/,
      );
      if (!OTHER_SERIES.includes(number)) return;
      const other = calls.build(number, texts, {
        inductor: 'E6',
        capacitor: 'E96',
        resistor: 'E192',
      });
      const otherRun = native([
        'build',
        String(number),
        ...argsOf(inputs),
        '--series',
        'L=E6,C=E96,R=E192',
      ]);
      assert.equal(other.csv, otherRun.stdout);
      assert.deepEqual(other.series, ['E6', 'E96', 'E192']);
    });
  }

  test('a form that computes no part, and one not yet calculated, have nothing to build', () => {
    for (const number of NO_PARTS) {
      const inputs = inputsOf(number);
      const built = calls.build(number, calculatedTexts(number, inputs));
      assert.equal(built.computesParts, false);
      assert.equal(built.valid, false);
      const run = native(['build', String(number), ...argsOf(inputs)]);
      assert.equal(run.status, 2);
      assert.equal(built.status, `Nothing to build: ${built.reason}`);
      assert.ok(run.stderr.trim().endsWith(built.reason), `${run.stderr} / ${built.reason}`);
    }
    const empty = calls.build(173, []);
    assert.equal(empty.computesParts, true);
    assert.equal(empty.valid, false);
    assert.match(empty.status, /^Nothing to build: /);
    assert.throws(() => calls.build(142, []), CoreError);
    assert.equal(calls.computesParts(142), false);
  });

  test('the rule is the one kalvex-calc --help and the desktop state', () => {
    const { rule } = calls.build(173, []);
    assert.match(
      rule,
      /^Each computed part's candidates are the two standard values nearest below/,
    );
    assert.match(rule, /both floored 120 dB below the ideal peak\)\.$/);
  });
});

describe('tolerances and Monte Carlo', () => {
  // A first-order form, an L-C section, a band form, a four-part circuit.
  const cases = [
    {
      form: 173,
      tolerance: 'R=1%,C=5%',
      options: { resistorTolerance: '1', capacitorTolerance: '5' },
    },
    {
      form: 158,
      tolerance: 'C=5%,L=10%',
      options: { capacitorTolerance: '5%', inductorTolerance: '10' },
    },
    {
      form: 179,
      tolerance: 'R=1%,C=5%,L=10%',
      options: { resistorTolerance: '1', capacitorTolerance: '5', inductorTolerance: '10' },
      built: false,
    },
    {
      form: 189,
      tolerance: 'C=2%,L=3%',
      options: { capacitorTolerance: '2', inductorTolerance: '3' },
      built: false,
    },
  ];
  // Built (4^k combinations, each a curve) only where k is small, for time.
  for (const { form: number, tolerance, options, built: buildIt = true } of cases) {
    test(`form ${number}: --tolerance ${tolerance} --monte-carlo 300 --seed 7, with and without --built`, () => {
      const inputs = inputsOf(number);
      const texts = calculatedTexts(number, inputs);
      const base = ['response', String(number), ...argsOf(inputs), '--tolerance', tolerance];
      const corners = calls.response(number, texts, null, options);
      assert.equal(corners.csv, native(base).stdout);
      assert.equal(corners.band.monteCarlo.length, 0);
      assert.equal(corners.band.cornerMin.length, corners.points.length);
      const sampled = { ...options, monteCarlo: '300', seed: '7' };
      const mc = calls.response(number, texts, null, sampled);
      const mcArgs = [...base, '--monte-carlo', '300', '--seed', '7'];
      assert.equal(mc.csv, native(mcArgs).stdout);
      assert.equal(mc.marksCsv, native([...mcArgs, '--marks']).stdout);
      assert.equal(mc.markSpreads.length, mc.marks.length);
      // The same seed again gives the same bytes; another seed others.
      assert.equal(calls.response(number, texts, null, sampled).csv, mc.csv);
      assert.notEqual(calls.response(number, texts, null, { ...sampled, seed: '8' }).csv, mc.csv);
      if (buildIt) {
        const built = calls.response(number, texts, null, { ...sampled, built: true });
        assert.equal(built.nominal, 'built');
        assert.equal(built.ideal.length, built.points.length);
        assert.equal(built.csv, native([...mcArgs, '--built']).stdout);
        const series = calls.response(number, texts, null, {
          ...sampled,
          built: true,
          inductorSeries: 'E6',
          capacitorSeries: 'E6',
        });
        assert.equal(
          series.csv,
          native([...mcArgs, '--built', '--series', 'L=E6,C=E6,R=E24']).stdout,
        );
      }
    });
  }

  test('the default seed is 1, and a range of points is kept', () => {
    const inputs = inputsOf(165);
    const texts = calculatedTexts(165, inputs);
    const range = { from: 10, to: 1e5, points: 101 };
    const answer = calls.response(165, texts, range, { resistorTolerance: '5', monteCarlo: '50' });
    const args = ['response', '165', ...argsOf(inputs), '--from', '10', '--to', '100000'];
    assert.equal(
      answer.csv,
      native([
        ...args,
        '--points',
        '101',
        '--tolerance',
        'R=5%',
        '--monte-carlo',
        '50',
        '--seed',
        '1',
      ]).stdout,
    );
  });

  test('real parts and terminations as kalvex-calc --q-l --tan-c --source --load', () => {
    const inputs = inputsOf(179);
    const texts = calculatedTexts(179, inputs);
    const answer = calls.response(179, texts, null, {
      inductorQ: '100',
      capacitorLossTangent: '0.001',
      source: '50',
      load: '75',
    });
    const run = native([
      'response',
      '179',
      ...argsOf(inputs),
      '--q-l',
      '100',
      '--tan-c',
      '0.001',
      '--source',
      '50',
      '--load',
      '75',
    ]);
    assert.equal(answer.csv, run.stdout);
    assert.match(answer.title, /, source of 50 Ω, load of 75 Ω$/);
  });

  test('bad options name the problem and draw nothing', () => {
    const texts = calculatedTexts(173, inputsOf(173));
    const table = [
      [
        { capacitorTolerance: '0' },
        "Tolerance of C takes per cents above 0 and below 100, got '0'",
      ],
      [
        { capacitorTolerance: '100' },
        "Tolerance of C takes per cents above 0 and below 100, got '100'",
      ],
      [
        { resistorTolerance: '-1' },
        "Tolerance of R takes per cents above 0 and below 100, got '-1'",
      ],
      [{ inductorTolerance: 'x' }, "Tolerance of L takes per cents above 0 and below 100, got 'x'"],
      [
        { capacitorTolerance: '5', monteCarlo: '0' },
        "N takes a whole number from 1 to 1000000, got '0'",
      ],
      [
        { capacitorTolerance: '5', monteCarlo: '1000001' },
        "N takes a whole number from 1 to 1000000, got '1000001'",
      ],
      [{ monteCarlo: '10' }, 'N needs a tolerance'],
      [
        { capacitorTolerance: '5', monteCarlo: '10', seed: '-1' },
        "Seed takes a whole number from 0 to 18446744073709551615, got '-1'",
      ],
      [{ inductorQ: '0' }, "Q of L takes a number above 0, got '0'"],
      [{ capacitorLossTangent: '-0.1' }, "tan δ of C takes a number of 0 or above, got '-0.1'"],
      [{ load: '0' }, "Load takes a number above 0, got '0'"],
      [
        { built: true, capacitorSeries: 'E7' },
        "unknown series 'E7' (E6, E12, E24, E48, E96 or E192)",
      ],
    ];
    for (const [options, message] of table) {
      assert.throws(
        () => calls.response(173, texts, null, options),
        (error) => {
          assert.ok(error instanceof CoreError);
          assert.equal(error.message, message);
          return true;
        },
      );
    }
  });
});
