// The response chart as SVG, laid out as the desktop lays out its chart:
// the magnitude (dB) over the phase (degrees) on one log frequency axis,
// grid lines at 1, 2 and 5 times each power of ten with their labels where
// they fit, the pass band's −3 dB level faintly, and every mark (the
// form's own frequencies, the −3 dB points, the peak or notch) as a line
// through both plots, dots where it meets the curves, and a label of its
// name and frequency above the plots in as few rows as keep the labels
// apart. Everything it shows comes from the module's curve; it only places
// it. Its texts are at least 12 px.
// With a tolerance band the band is a shaded area along the magnitude
// curve (lighter over all the corners and the sample, darker between the
// sample's 5th and 95th percentiles), each mark's label has a third line,
// the spread of its frequency, and beside a circuit built with standard
// parts the ideal circuit's curve is drawn in grey.
const SVG = 'http://www.w3.org/2000/svg';
export const CHART_FONT_SIZE = 12;
const CHART_FONT = `${CHART_FONT_SIZE}px "Liberation Sans", Arial, Helvetica, sans-serif`;
const PHASE_JUMP = 90; // degrees between two points where the phase line breaks

const COLOURS = {
  sheet: '#ffffff',
  ink: '#000000',
  frame: '#606060',
  majorGrid: '#c8c8c8',
  minorGrid: '#e6e6e6',
  magnitude: '#1f4e9e',
  phase: '#007a3c',
  form: '#a85400',
  halfPower: '#c0001a',
  extremum: '#7a2d9c',
  caption: '#5a5a5a',
  band: '#1f4e9e',
  ideal: '#8a8a8a',
};
const MARK_COLOUR = {
  form: COLOURS.form,
  halfPower: COLOURS.halfPower,
  extremum: COLOURS.extremum,
};
const MARK_DASH = { form: '6 3', halfPower: '1.5 2.5', extremum: '7 3 1.5 3' };
const KIND_ORDER = { form: 0, halfPower: 1, extremum: 2 };

let measureContext = null;
function textWidth(text) {
  if (!measureContext) {
    measureContext = document.createElement('canvas').getContext('2d');
    measureContext.font = CHART_FONT;
  }
  return measureContext.measureText(text).width;
}

// A number with `decimals` decimals, a true minus, no sign where it is 0.
function signedText(value, decimals) {
  const text = value.toFixed(decimals);
  if (!text.startsWith('-')) return text;
  return /^-[0.]*$/.test(text) ? text.slice(1) : `\u2212${text.slice(1)}`;
}

function niceScale(low, high, maxSteps, steps, limit) {
  const span = high - low;
  let step = steps.at(-1);
  for (const candidate of steps) {
    if (span / candidate <= maxSteps) {
      step = candidate;
      break;
    }
  }
  let scaleLow = Math.floor(low / step) * step;
  let scaleHigh = Math.ceil(high / step) * step;
  scaleHigh = Math.max(scaleHigh, high + 0.06 * (high - scaleLow));
  scaleLow = Math.max(scaleLow, -limit);
  scaleHigh = Math.min(scaleHigh, limit);
  if (!(scaleHigh > scaleLow)) scaleHigh = scaleLow + step;
  return { low: scaleLow, high: scaleHigh, step };
}

// Where everything goes in a chart `width` x `height` of `curve`.
export function layoutChart(curve, width, height) {
  const lineHeight = Math.round(CHART_FONT_SIZE * 1.15);
  const margin = lineHeight * 0.75;
  const layout = { curve, width, height, lineHeight, margin, ticks: [], marks: [] };
  layout.title = curve.title;
  if (!curve.hasCurve) return layout;

  const roughHeight = Math.max(height - 7 * lineHeight, 4 * lineHeight);
  let dbHigh = curve.referenceDb;
  let dbLow = curve.referenceDb;
  let degreesHigh = -Infinity;
  let degreesLow = Infinity;
  for (const point of [...curve.points, ...(curve.ideal || [])]) {
    if (Number.isFinite(point.db)) {
      dbHigh = Math.max(dbHigh, point.db);
      dbLow = Math.min(dbLow, point.db);
    }
    if (point.degrees !== null) {
      degreesHigh = Math.max(degreesHigh, point.degrees);
      degreesLow = Math.min(degreesLow, point.degrees);
    }
  }
  dbLow = Math.min(Math.max(dbLow, dbHigh - 100), dbHigh - 10);
  layout.magnitudeScale = niceScale(
    dbLow,
    dbHigh,
    Math.max(2, (roughHeight * 0.6) / (2 * lineHeight)),
    [1, 2, 5, 10, 20, 50, 100],
    Number.MAX_VALUE,
  );
  if (!(degreesHigh >= degreesLow)) degreesHigh = degreesLow = 0;
  if (degreesHigh - degreesLow < 30) {
    const middle = (degreesHigh + degreesLow) / 2;
    degreesLow = middle - 15;
    degreesHigh = middle + 15;
  }
  layout.phaseScale = niceScale(
    degreesLow,
    degreesHigh,
    Math.max(2, (roughHeight * 0.4) / (2 * lineHeight)),
    [5, 10, 15, 30, 45, 90],
    180,
  );
  let axisWidth = 0;
  for (const [scale, unit] of [
    [layout.magnitudeScale, ' dB'],
    [layout.phaseScale, '\u00b0'],
  ]) {
    for (let value = scale.low; value <= scale.high + 1e-9; value += scale.step)
      axisWidth = Math.max(axisWidth, textWidth(signedText(value, 0) + unit));
  }
  layout.left = margin + lineHeight * 1.3 + axisWidth + lineHeight * 0.4;
  layout.right = width - margin - textWidth('500 MHz') / 2;
  if (layout.right - layout.left < 4 * lineHeight) layout.right = layout.left + 4 * lineHeight;
  const [from, to] = curve.range;
  layout.xOf = (frequency) =>
    to > from
      ? layout.left +
        ((Math.log(frequency) - Math.log(from)) / (Math.log(to) - Math.log(from))) *
          (layout.right - layout.left)
      : (layout.left + layout.right) / 2;
  layout.frequencyAt = (x) => {
    const share = Math.min(Math.max((x - layout.left) / (layout.right - layout.left), 0), 1);
    const frequency = Math.exp(Math.log(from) + share * (Math.log(to) - Math.log(from)));
    return Math.min(Math.max(frequency, from), to);
  };

  // The powers of ten first, then the others where they fit.
  const taken = [];
  const gap = lineHeight * 0.6;
  layout.ticks = curve.ticks.map((tick) => ({ ...tick, x: layout.xOf(tick.frequency), shown: '' }));
  for (const major of [true, false]) {
    for (const tick of layout.ticks) {
      if (tick.major !== major) continue;
      const labelWidth = textWidth(tick.label);
      const box = {
        left: tick.x - labelWidth / 2 - gap / 2,
        right: tick.x + labelWidth / 2 + gap / 2,
      };
      if (box.left < layout.left - lineHeight || box.right > width) continue;
      if (taken.some((other) => other.left < box.right && box.left < other.right)) continue;
      taken.push(box);
      tick.shown = tick.label;
    }
  }

  let top = margin;
  if (layout.title) top += lineHeight * 1.5;
  top = placeMarks(layout, top);
  const bottom = height - margin - lineHeight * 1.2;
  const plotsGap = lineHeight * 1.5;
  const plots = Math.max(bottom - top - plotsGap, 4 * lineHeight);
  const magnitudeHeight = plots * 0.6;
  layout.magnitudePlot = {
    left: layout.left,
    right: layout.right,
    top,
    bottom: top + magnitudeHeight,
  };
  layout.phasePlot = {
    left: layout.left,
    right: layout.right,
    top: top + magnitudeHeight + plotsGap,
    bottom: top + plotsGap + plots,
  };
  const yOf = (plot, scale) => (value) =>
    plot.bottom - ((value - scale.low) / (scale.high - scale.low)) * (plot.bottom - plot.top);
  layout.yOfDb = yOf(layout.magnitudePlot, layout.magnitudeScale);
  layout.yOfDegrees = yOf(layout.phasePlot, layout.phaseScale);
  return layout;
}

function placeMarks(layout, top) {
  const { lineHeight, width } = layout;
  const spreads = layout.curve.markSpreads || [];
  layout.marks = layout.curve.marks
    .map((mark, i) => {
      const name = mark.label;
      const frequency = mark.frequencyText;
      const spread = spreads[i] ? spreads[i].frequencyRange : '';
      const boxWidth =
        Math.max(textWidth(name), textWidth(frequency), textWidth(spread)) + lineHeight * 0.5;
      return {
        ...mark,
        name,
        frequency,
        spread,
        x: layout.xOf(mark.point.frequency),
        box: { width: boxWidth },
      };
    })
    .sort(
      (a, b) => a.point.frequency - b.point.frequency || KIND_ORDER[a.kind] - KIND_ORDER[b.kind],
    );
  const marks = layout.marks;
  if (marks.length === 0) {
    layout.leaderTop = top;
    return top;
  }
  const gap = lineHeight * 0.6;
  const left = lineHeight * 0.5;
  const right = width - lineHeight * 0.5;
  let rows = 1;
  for (; rows < marks.length; rows++) {
    let fits = true;
    for (let row = 0; row < rows && fits; row++) {
      let used = -gap;
      for (let i = row; i < marks.length; i += rows) used += marks[i].box.width + gap;
      fits = used <= right - left;
    }
    if (fits) break;
  }
  const lines = spreads.length > 0 ? 3 : 2;
  const rowHeight = lineHeight * (lines + 0.3);
  const boxHeight = lineHeight * (lines + 0.1);
  for (let row = 0; row < rows; row++) {
    const boxes = [];
    for (let i = row; i < marks.length; i += rows) {
      const box = marks[i].box;
      box.height = boxHeight;
      box.left = marks[i].x - box.width / 2;
      box.top = top + (rows - 1 - row) * rowHeight;
      boxes.push(box);
    }
    for (let i = 0; i < boxes.length; i++) {
      let least = left;
      if (i > 0) least = Math.max(least, boxes[i - 1].left + boxes[i - 1].width + gap);
      if (boxes[i].left < least) boxes[i].left = least;
    }
    for (let i = boxes.length - 1; i >= 0; i--) {
      let most = right;
      if (i + 1 < boxes.length) most = Math.min(most, boxes[i + 1].left - gap);
      if (boxes[i].left + boxes[i].width > most) boxes[i].left = most - boxes[i].width;
    }
    for (const box of boxes) if (box.left < left) box.left = left;
  }
  layout.leaderTop = top + rows * rowHeight;
  return layout.leaderTop + lineHeight * 1.2;
}

function element(name, attributes = {}, text = null) {
  const node = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
  if (text !== null) node.textContent = text;
  return node;
}

const round = (value) => Math.round(value * 100) / 100;

function drawGrid(group, layout, plot, scale, unit) {
  for (const tick of layout.ticks) {
    group.append(
      element('line', {
        x1: round(tick.x),
        x2: round(tick.x),
        y1: round(plot.top),
        y2: round(plot.bottom),
        stroke: tick.major ? COLOURS.majorGrid : COLOURS.minorGrid,
        'stroke-width': 1,
      }),
    );
  }
  for (let value = scale.low; value <= scale.high + scale.step * 1e-9; value += scale.step) {
    const y =
      plot.bottom - ((value - scale.low) / (scale.high - scale.low)) * (plot.bottom - plot.top);
    const zero = Math.abs(value) < scale.step * 1e-9;
    group.append(
      element('line', {
        x1: round(plot.left),
        x2: round(plot.right),
        y1: round(y),
        y2: round(y),
        stroke: zero ? COLOURS.frame : COLOURS.majorGrid,
        'stroke-width': 1,
      }),
      element(
        'text',
        {
          x: round(plot.left - layout.lineHeight * 0.4),
          y: round(y),
          'text-anchor': 'end',
          'dominant-baseline': 'central',
        },
        signedText(value, 0) + unit,
      ),
    );
  }
}

function drawCurve(group, layout, plot, colour, valueOf, yOf, jump, points = layout.curve.points) {
  let path = '';
  let previous = null;
  let open = false;
  for (const point of points) {
    const value = valueOf(point);
    const drawn = value !== null && Number.isFinite(value);
    if (!drawn || (jump > 0 && previous !== null && Math.abs(value - previous) > jump))
      open = false;
    previous = drawn ? value : null;
    if (!drawn) continue;
    const y = Math.min(Math.max(yOf(value), plot.top - 2), plot.bottom + 2);
    path += `${open ? 'L' : 'M'}${round(layout.xOf(point.frequency))} ${round(y)}`;
    open = true;
  }
  group.append(
    element('path', {
      d: path,
      fill: 'none',
      stroke: colour,
      'stroke-width': 1.6,
      'stroke-linejoin': 'round',
    }),
  );
}

// The band's areas between two rows of levels, clamped to the plot.
function bandPath(layout, lows, highs) {
  const plot = layout.magnitudePlot;
  const clamp = (db) => Math.min(Math.max(layout.yOfDb(Math.max(db, -1e6)), plot.top), plot.bottom);
  const points = layout.curve.points;
  let path = '';
  let run = [];
  const close = () => {
    if (run.length > 0) {
      const upper = run.map(
        (i) => `${round(layout.xOf(points[i].frequency))} ${round(clamp(highs[i]))}`,
      );
      const lower = run
        .slice()
        .reverse()
        .map((i) => `${round(layout.xOf(points[i].frequency))} ${round(clamp(lows[i]))}`);
      path += `M${[...upper, ...lower].join('L')}Z`;
    }
    run = [];
  };
  for (let i = 0; i < points.length; i++) {
    if (lows[i] === null || highs[i] === null || Number.isNaN(lows[i]) || Number.isNaN(highs[i]))
      close();
    else run.push(i);
  }
  close();
  return path;
}

function drawBand(svg, layout) {
  const band = layout.curve.band;
  if (!band) return;
  const samples = band.monteCarlo;
  const lows = band.cornerMin.map((db, i) => (samples.length ? Math.min(db, samples[i][0]) : db));
  const highs = band.cornerMax.map((db, i) => (samples.length ? Math.max(db, samples[i][3]) : db));
  const group = element('g', { class: 'band' });
  group.append(
    element('path', { d: bandPath(layout, lows, highs), fill: COLOURS.band, 'fill-opacity': 0.16 }),
  );
  if (samples.length) {
    group.append(
      element('path', {
        d: bandPath(
          layout,
          samples.map((spread) => spread[1]),
          samples.map((spread) => spread[2]),
        ),
        fill: COLOURS.band,
        'fill-opacity': 0.3,
      }),
    );
  }
  svg.append(group);
}

function dot(group, plot, x, y, colour, hollow, radius) {
  if (!Number.isFinite(y) || y < plot.top - 0.5 || y > plot.bottom + 0.5) return;
  group.append(
    element('circle', {
      cx: round(x),
      cy: round(y),
      r: radius,
      fill: hollow ? COLOURS.sheet : colour,
      stroke: colour,
      'stroke-width': 1.4,
    }),
  );
}

// The chart as an <svg> element: the drawing, then a group for the cursor.
export function drawChart(layout, { title = '', description = '' } = {}) {
  const { width, height, lineHeight, margin } = layout;
  const svg = element('svg', {
    xmlns: SVG,
    width,
    height,
    viewBox: `0 0 ${width} ${height}`,
    'font-family': '"Liberation Sans", Arial, Helvetica, sans-serif',
    'font-size': CHART_FONT_SIZE,
  });
  if (title) svg.append(element('title', {}, title));
  if (description) svg.append(element('desc', {}, description));
  svg.append(element('rect', { x: 0, y: 0, width, height, fill: COLOURS.sheet }));
  if (layout.title) {
    svg.append(
      element(
        'text',
        {
          x: round(margin),
          y: round(margin + lineHeight / 2),
          'dominant-baseline': 'central',
          'font-weight': 'bold',
        },
        layout.title,
      ),
    );
  }
  if (!layout.curve.hasCurve) {
    svg.append(
      element(
        'text',
        { x: width / 2, y: height / 2, 'text-anchor': 'middle', 'dominant-baseline': 'central' },
        layout.curve.noCurveText,
      ),
    );
    return svg;
  }
  const magnitude = layout.magnitudePlot;
  const phase = layout.phasePlot;
  const grid = element('g', { 'shape-rendering': 'crispEdges' });
  drawGrid(grid, layout, magnitude, layout.magnitudeScale, ' dB');
  drawGrid(grid, layout, phase, layout.phaseScale, '\u00b0');
  svg.append(grid);
  for (const tick of layout.ticks) {
    if (!tick.shown) continue;
    svg.append(
      element(
        'text',
        {
          x: round(tick.x),
          y: round(phase.bottom + lineHeight * 0.2),
          'text-anchor': 'middle',
          'dominant-baseline': 'hanging',
        },
        tick.shown,
      ),
    );
  }
  const halfPowerY = layout.yOfDb(layout.curve.halfPowerDb);
  if (halfPowerY > magnitude.top && halfPowerY < magnitude.bottom) {
    svg.append(
      element('line', {
        x1: round(magnitude.left),
        x2: round(magnitude.right),
        y1: round(halfPowerY),
        y2: round(halfPowerY),
        stroke: COLOURS.halfPower,
        'stroke-opacity': 0.35,
        'stroke-dasharray': '4 2',
      }),
    );
  }
  for (const mark of layout.marks) {
    const colour = MARK_COLOUR[mark.kind];
    const labelX = mark.box.left + mark.box.width / 2;
    svg.append(
      element('line', {
        x1: round(mark.x),
        x2: round(mark.x),
        y1: round(magnitude.top),
        y2: round(phase.bottom),
        stroke: colour,
        'stroke-width': 1.2,
        'stroke-dasharray': MARK_DASH[mark.kind],
      }),
      element('polyline', {
        points: [
          [labelX, mark.box.top + mark.box.height],
          [labelX, layout.leaderTop],
          [mark.x, magnitude.top - lineHeight * 0.3],
          [mark.x, magnitude.top],
        ]
          .map(([x, y]) => `${round(x)},${round(y)}`)
          .join(' '),
        fill: 'none',
        stroke: colour,
        'stroke-width': 1,
      }),
    );
  }
  drawBand(svg, layout);
  const curves = element('g', { 'clip-path': 'none' });
  if (layout.curve.ideal) {
    drawCurve(
      curves,
      layout,
      magnitude,
      COLOURS.ideal,
      (point) => point.db,
      layout.yOfDb,
      0,
      layout.curve.ideal,
    );
    drawCurve(
      curves,
      layout,
      phase,
      COLOURS.ideal,
      (point) => point.degrees,
      layout.yOfDegrees,
      PHASE_JUMP,
      layout.curve.ideal,
    );
  }
  drawCurve(curves, layout, magnitude, COLOURS.magnitude, (point) => point.db, layout.yOfDb, 0);
  drawCurve(
    curves,
    layout,
    phase,
    COLOURS.phase,
    (point) => point.degrees,
    layout.yOfDegrees,
    PHASE_JUMP,
  );
  svg.append(curves);
  for (const plot of [magnitude, phase]) {
    svg.append(
      element('rect', {
        x: round(plot.left),
        y: round(plot.top),
        width: round(plot.right - plot.left),
        height: round(plot.bottom - plot.top),
        fill: 'none',
        stroke: COLOURS.frame,
        'shape-rendering': 'crispEdges',
      }),
    );
  }
  const radius = Math.max(2.5, lineHeight * 0.22);
  for (const mark of layout.marks) {
    const colour = MARK_COLOUR[mark.kind];
    const hollow = mark.kind === 'form';
    dot(svg, magnitude, mark.x, layout.yOfDb(mark.point.db), colour, hollow, radius);
    if (mark.point.degrees !== null)
      dot(svg, phase, mark.x, layout.yOfDegrees(mark.point.degrees), colour, hollow, radius);
  }
  for (const [plot, text] of [
    [magnitude, 'Magnitude'],
    [phase, 'Phase'],
  ]) {
    const x = margin + lineHeight * 0.55;
    const y = (plot.top + plot.bottom) / 2;
    svg.append(
      element(
        'text',
        {
          x: round(x),
          y: round(y),
          transform: `rotate(-90 ${round(x)} ${round(y)})`,
          'text-anchor': 'middle',
          'dominant-baseline': 'central',
          fill: COLOURS.caption,
        },
        text,
      ),
    );
  }
  for (const mark of layout.marks) {
    const colour = MARK_COLOUR[mark.kind];
    const box = mark.box;
    svg.append(
      element('rect', {
        x: round(box.left),
        y: round(box.top),
        width: round(box.width),
        height: round(box.height),
        fill: COLOURS.sheet,
      }),
    );
    const x = round(box.left + box.width / 2);
    const line = (n) => round(box.top + layout.lineHeight * (0.55 + n));
    if (mark.spread) {
      svg.append(
        element(
          'text',
          { x, y: line(2), 'text-anchor': 'middle', 'dominant-baseline': 'central', fill: colour },
          mark.spread,
        ),
      );
    }
    svg.append(
      element(
        'text',
        {
          x,
          y: mark.spread ? line(0) : round(box.top + box.height * 0.27),
          'text-anchor': 'middle',
          'dominant-baseline': 'central',
          fill: colour,
        },
        mark.name,
      ),
      element(
        'text',
        {
          x,
          y: mark.spread ? line(1) : round(box.top + box.height * 0.73),
          'text-anchor': 'middle',
          'dominant-baseline': 'central',
          fill: colour,
        },
        mark.frequency,
      ),
    );
  }
  svg.append(element('g', { class: 'cursor' }));
  return svg;
}

// The cursor at `frequency` with the curve's values there ({db, degrees}).
export function drawCursor(svg, layout, frequency, point) {
  const group = svg.querySelector('g.cursor');
  group.replaceChildren();
  if (frequency === null || !layout.curve.hasCurve) return;
  const x = layout.xOf(frequency);
  const radius = Math.max(2.5, layout.lineHeight * 0.22);
  for (const plot of [layout.magnitudePlot, layout.phasePlot]) {
    group.append(
      element('line', {
        x1: round(x),
        x2: round(x),
        y1: round(plot.top),
        y2: round(plot.bottom),
        stroke: COLOURS.ink,
        'shape-rendering': 'crispEdges',
      }),
    );
  }
  dot(group, layout.magnitudePlot, x, layout.yOfDb(point.db), COLOURS.ink, true, radius);
  if (point.degrees !== null)
    dot(group, layout.phasePlot, x, layout.yOfDegrees(point.degrees), COLOURS.ink, true, radius);
}
