// The module's calls for the additions beside the forms (kalvex_additions.cpp
// of web/module): how an input reads, a result's readout, its standard
// values, the response curve of a filter or band form. The page shows what
// they answer and computes none of it.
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
  // {from, to, points} or the default range.
  response(form, texts, range = null) {
    const answer = this.core.withTexts(texts, (pointer, size) =>
      this.core.module._kalvex_response(
        form,
        pointer,
        size,
        range ? range.from : 0,
        range ? range.to : 0,
        range ? range.points : 0,
      ),
    );
    if (answer.hasCurve) {
      answer.range = answer.range.map(numberOf);
      answer.referenceDb = numberOf(answer.referenceDb);
      answer.halfPowerDb = numberOf(answer.halfPowerDb);
      answer.points = answer.points.map(pointOf);
      for (const mark of answer.marks) mark.point = pointOf(mark.point);
      for (const tick of answer.ticks) tick.frequency = numberOf(tick.frequency);
    }
    return answer;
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
