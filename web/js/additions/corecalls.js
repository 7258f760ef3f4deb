// The module's calls for the additions beside the forms (kalvex_additions.cpp
// of web/module): how an input reads, a result's readout, its standard
// values, the response curve of a filter or band form. The page shows what
// they answer and computes none of it.
import { CoreError } from '../core.js';

const additionEncoder = new TextEncoder();

// Calls `call(pointer, size)` with `text` as UTF-8 bytes in the module's memory.
function withText(core, text, call) {
  const bytes = additionEncoder.encode(String(text));
  const pointer = core.module._malloc(Math.max(bytes.length, 1));
  try {
    core.module.HEAPU8.set(bytes, pointer);
    return core.answer(call(pointer, bytes.length));
  } finally {
    core.module._free(pointer);
  }
}

// Calls `call(pointer, size)` with [id, text] pairs in the module's memory as
// the core's texts are laid out (core.js withTexts), and answers what it
// returns, unread.
function withTextPairs(core, texts, call) {
  const encoded = texts.map(([id, text]) => [id, additionEncoder.encode(String(text))]);
  const size = encoded.reduce((sum, [, bytes]) => sum + 8 + bytes.length, 0);
  const pointer = core.module._malloc(Math.max(size, 1));
  try {
    const view = new DataView(core.module.HEAPU8.buffer, pointer, Math.max(size, 1));
    let at = 0;
    for (const [id, bytes] of encoded) {
      view.setInt32(at, id, true);
      view.setUint32(at + 4, bytes.length, true);
      core.module.HEAPU8.set(bytes, pointer + at + 8);
      at += 8 + bytes.length;
    }
    return call(pointer, size);
  } finally {
    core.module._free(pointer);
  }
}

// A number the module wrote as the shortest text that reads back exactly;
// null for none, -Infinity for "-inf" (an ideal notch).
export function numberOf(text) {
  if (text === null || text === undefined) return null;
  if (text === '-inf') return -Infinity;
  if (text === 'inf') return Infinity;
  return Number(text);
}

// {frequency, db, degrees, delay} of a point as the module writes one.
export function pointOf([frequency, db, degrees, delay]) {
  return {
    frequency: numberOf(frequency),
    db: numberOf(db),
    degrees: numberOf(degrees),
    delay: numberOf(delay),
  };
}

// The ids of the response curve's options in the module's texts.
export const RESPONSE_OPTIONS = {
  built: 1,
  inductorSeries: 2,
  capacitorSeries: 3,
  resistorSeries: 4,
  resistorTolerance: 5,
  capacitorTolerance: 6,
  inductorTolerance: 7,
  monteCarlo: 8,
  seed: 9,
  inductorQ: 10,
  capacitorLossTangent: 11,
  source: 12,
  load: 13,
};

export class AdditionCalls {
  constructor(core) {
    this.core = core;
  }

  // {marked, read, readLength, description, suggestion, useCommand}
  readField(form, id, text) {
    return withText(this.core, text, (pointer, size) =>
      this.core.module._kalvex_read_field(form, id, pointer, size),
    );
  }

  // {engineering, copyCommand, part, hasStandardValues}
  readResult(form, id, text) {
    return withText(this.core, text, (pointer, size) =>
      this.core.module._kalvex_read_result(form, id, pointer, size),
    );
  }

  // {name, unit, part, engineering, hasStandardValues, lines: [{series,
  // text, below, above, nearestIsAbove, isMember}]}
  standardValues(form, id, text) {
    return withText(this.core, text, (pointer, size) =>
      this.core.module._kalvex_standard_values(form, id, pointer, size),
    );
  }

  // The curve of a form from its field texts ([id, text] pairs); `range`
  // {from, to, points} or the default range; `options` as RESPONSE_OPTIONS
  // names them, each a text as kalvex-calc response reads its option
  // ({built: true, capacitorTolerance: '5', monteCarlo: '1000', seed: '1'}).
  // A bad option throws a CoreError naming it.
  response(form, texts, range = null, options = {}) {
    const optionTexts = Object.entries(options)
      .filter(([name, value]) => RESPONSE_OPTIONS[name] && value !== '' && value !== false)
      .map(([name, value]) => [RESPONSE_OPTIONS[name], value === true ? '1' : String(value)]);
    const answer = this.core.withTexts(texts, (pointer, size) =>
      withTextPairs(this.core, optionTexts, (optionPointer, optionSize) =>
        this.core.module._kalvex_response(
          form,
          pointer,
          size,
          range ? range.from : 0,
          range ? range.to : 0,
          range ? range.points : 0,
          optionPointer,
          optionSize,
        ),
      ),
    );
    if (answer.hasCurve) {
      if (answer.ideal) answer.ideal = answer.ideal.map(pointOf);
      if (answer.band) {
        answer.band.cornerMin = answer.band.cornerMin.map(numberOf);
        answer.band.cornerMax = answer.band.cornerMax.map(numberOf);
        answer.band.monteCarlo = answer.band.monteCarlo.map((spread) => spread.map(numberOf));
      }
      answer.range = answer.range.map(numberOf);
      answer.referenceDb = numberOf(answer.referenceDb);
      answer.halfPowerDb = numberOf(answer.halfPowerDb);
      answer.points = answer.points.map(pointOf);
      for (const mark of answer.marks) mark.point = pointOf(mark.point);
      for (const tick of answer.ticks) tick.frequency = numberOf(tick.frequency);
    }
    return answer;
  }

  // The form's circuit built with standard parts from its field texts;
  // `series` {inductor, capacitor, resistor} names of E6 to E192, each the
  // default where left out: {computesParts, valid, status, rule,
  // seriesNames, series, parts: [{name, ideal, built, deviation}], targets:
  // [{name, control, wanted, achieved, error}], csv}.
  build(form, texts, series = {}) {
    const names = ['E6', 'E12', 'E24', 'E48', 'E96', 'E192'];
    const index = (name) => (name ? names.indexOf(name) : -1);
    return this.core.withTexts(texts, (pointer, size) =>
      this.core.module._kalvex_build(
        form,
        pointer,
        size,
        index(series.inductor),
        index(series.capacitor),
        index(series.resistor),
      ),
    );
  }

  // Whether a form computes a part that can be built with standard parts.
  computesParts(form) {
    if (!this.computing) this.computing = new Map();
    if (!this.computing.has(form)) {
      // A form that is no filter or band form has nothing to build.
      let computes = false;
      try {
        computes = this.build(form, []).computesParts;
      } catch (error) {
        if (!(error instanceof CoreError)) throw error;
      }
      this.computing.set(form, computes);
    }
    return this.computing.get(form);
  }

  // The last curve's values at `frequency`: {point, readout}.
  responseAt(frequency) {
    const answer = this.core.answer(this.core.module._kalvex_response_at(frequency));
    answer.point = pointOf(answer.point);
    return answer;
  }

  // The module's ExactNumber of each double.
  exactNumbers(values) {
    const module = this.core.module;
    const pointer = module._malloc(Math.max(values.length * 8, 8));
    try {
      new Float64Array(module.HEAPU8.buffer, pointer, values.length).set(values);
      return this.core.answer(module._kalvex_exact_numbers(pointer, values.length));
    } finally {
      module._free(pointer);
    }
  }
}

// One set of calls per core.
const additionCalls = new WeakMap();
export function additionsOf(core) {
  if (!additionCalls.has(core)) additionCalls.set(core, new AdditionCalls(core));
  return additionCalls.get(core);
}
