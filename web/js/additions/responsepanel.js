// The response window of a filter or band form, as the desktop shows it:
// the chart of the curve of the form's last Calculate (responsechart.js),
// the values at its cursor, which the pointer or the keys move, and export
// of the chart as a PNG picture or an SVG drawing and of its points as CSV,
// the columns and bytes of kalvex-calc response.
//   Left, Right          a hundredth of the range
//   Shift+Left, Right    one point of the curve
//   Ctrl+Left, Right     the mark before or after the cursor
//   Home, End            the ends of the range
// Below the chart, the tolerances of each kind of part (per cent) with the
// Monte Carlo sample's N and seed draw the band of levels as a shaded area
// and give each mark its spread; "Built with standard parts" draws the
// circuit built with the series of the form's build window beside the ideal
// one; the losses (Q of the coils, tan δ of the capacitors) and the source
// and load resistances make the parts and the terminations real. The CSV
// then is that of kalvex-calc response with the same options.
import { CoreError } from '../core.js';
import { additionsOf } from './corecalls.js';
import { AdditionPanel, pushButton } from './panel.js';
import { drawChart, drawCursor, layoutChart } from './responsechart.js';

// The chart's size where the window fits, as on the desktop.
const CHART_SIZE = { width: 720, height: 460 };
const KEY_HINT =
  'Left and Right move the cursor, Shift finer, Ctrl to the next mark, Home and End to the ends.';
const POINT_HINT = 'Point at the curve, or use the arrow keys, to read its values.';

function download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10_000);
}

class ResponsePanel extends AdditionPanel {
  constructor(form) {
    super(form, 'response', `Response - ${form.template.caption}`);
    this.cursor = null; // the cursor's frequency
    this.chartBox = document.createElement('div');
    this.chartBox.className = 'chart';
    this.chartBox.tabIndex = 0;
    this.chartBox.dataset.tabstop = '';
    this.chartBox.setAttribute('role', 'group');
    this.chartBox.setAttribute('aria-label', 'Response chart');
    this.chartBox.addEventListener('keydown', (event) => this.onChartKey(event));
    this.chartBox.addEventListener('focus', () => this.placeCursor());
    this.chartBox.addEventListener('pointermove', (event) => this.onPointer(event));
    this.chartBox.addEventListener('pointerdown', (event) => this.onPointer(event));

    this.readout = document.createElement('p');
    this.readout.className = 'readout';
    this.readout.setAttribute('aria-label', 'Value at the cursor');
    this.readout.setAttribute('aria-live', 'polite');
    this.status = document.createElement('p');
    this.status.className = 'status';
    this.status.setAttribute('aria-label', 'Export status');
    this.status.setAttribute('role', 'status');

    this.options = this.optionFields();
    this.legend = document.createElement('p');
    this.legend.className = 'legend';
    this.spreads = document.createElement('ul');
    this.spreads.className = 'spreads';
    this.spreads.setAttribute('aria-label', 'Spread of the marks');

    this.exports = [
      pushButton('Export &PNG...', () => this.exportPng()),
      pushButton('Export &SVG...', () => this.exportSvg()),
      pushButton('Export &CSV...', () => this.exportCsv()),
    ];
    const close = pushButton('Close', () => this.close());
    const buttons = document.createElement('div');
    buttons.className = 'buttonrow';
    const spacer = document.createElement('span');
    spacer.className = 'spacer';
    buttons.append(...this.exports, spacer, close);
    // Beside the chart where the window is drawn at its size, after the
    // readout in one column.
    const side = document.createElement('div');
    side.className = 'side';
    side.append(this.options.box, this.legend, this.spreads);
    this.client.append(this.chartBox, this.readout, side, buttons, this.status);
    this.refresh();
  }

  // The fields of the options, in rows: {box, fields: {name: input}}.
  optionFields() {
    const box = document.createElement('div');
    box.className = 'options';
    const fields = {};
    const row = (heading) => {
      const line = document.createElement('div');
      line.className = 'optionrow';
      if (heading) {
        const text = document.createElement('span');
        text.className = 'optionheading';
        text.textContent = heading;
        line.append(text);
      }
      box.append(line);
      return line;
    };
    const field = (line, name, label, { value = '', width = 5 } = {}) => {
      const pair = document.createElement('span');
      pair.className = 'optionpair';
      const input = document.createElement('input');
      input.type = 'text';
      input.id = `${this.id}-${name}`;
      input.className = 'optionfield';
      input.dataset.tabstop = '';
      input.size = width;
      input.value = value;
      input.inputMode = 'decimal';
      input.autocomplete = 'off';
      input.addEventListener('change', () => this.refresh());
      const text = document.createElement('label');
      text.htmlFor = input.id;
      text.textContent = label;
      pair.append(text, input);
      line.append(pair);
      fields[name] = input;
    };
    const tolerances = row('Tolerances (%):');
    field(tolerances, 'resistorTolerance', 'R');
    field(tolerances, 'capacitorTolerance', 'C');
    field(tolerances, 'inductorTolerance', 'L');
    field(tolerances, 'monteCarlo', 'N', { width: 7 });
    field(tolerances, 'seed', 'Seed', { value: '1', width: 6 });
    const real = row('Real parts:');
    field(real, 'inductorQ', 'Q of L');
    field(real, 'capacitorLossTangent', 'tan \u03b4 of C');
    field(real, 'source', 'Source (\u03a9)');
    field(real, 'load', 'Load (\u03a9)');
    if (additionsOf(this.desktop.core).computesParts(this.form.template.id)) {
      const built = row('');
      const pair = document.createElement('span');
      pair.className = 'optionpair checkpair';
      const check = document.createElement('input');
      check.type = 'checkbox';
      check.id = `${this.id}-built`;
      check.dataset.tabstop = '';
      check.addEventListener('change', () => this.refresh());
      const text = document.createElement('label');
      text.htmlFor = check.id;
      text.textContent = 'Built with standard parts';
      pair.append(check, text);
      built.append(pair);
      fields.built = check;
    }
    return { box, fields };
  }

  // The options as the module reads them, the series of the form's build.
  optionTexts() {
    const options = {};
    for (const [name, input] of Object.entries(this.options.fields))
      options[name] = input.type === 'checkbox' ? input.checked : input.value.trim();
    if (!options.monteCarlo) delete options.seed;
    if (options.built) {
      const series = this.form.buildSeries || {};
      if (series.inductor) options.inductorSeries = series.inductor;
      if (series.capacitor) options.capacitorSeries = series.capacitor;
      if (series.resistor) options.resistorSeries = series.resistor;
    }
    return options;
  }

  // The curve of the form's last Calculate, with the options where they
  // read; without them, and the problem said, where one does not.
  refresh() {
    const calls = additionsOf(this.desktop.core);
    const texts = this.form.calculatedTexts || [];
    this.problem = '';
    try {
      this.curve = calls.response(this.form.template.id, texts, null, this.optionTexts());
    } catch (error) {
      if (!(error instanceof CoreError)) throw error;
      this.problem = `Not drawn with the options: ${error.message}`;
      this.curve = calls.response(this.form.template.id, texts);
    }
    this.showSpreads();
    if (
      this.cursor !== null &&
      !(
        this.curve.hasCurve &&
        this.cursor >= this.curve.range[0] &&
        this.cursor <= this.curve.range[1]
      )
    )
      this.cursor = null;
    for (const button of this.exports) button.disabled = !this.curve.hasCurve;
    this.status.textContent = this.problem;
    this.render();
  }

  // The legend of the band and the ideal curve, and each mark's spread.
  showSpreads() {
    const curve = this.curve;
    const parts = [];
    if (curve.ideal)
      parts.push('Grey: the ideal circuit; blue: the circuit built with standard parts.');
    if (curve.band) {
      const sampled = curve.band.monteCarlo.length > 0;
      parts.push(
        sampled
          ? `Shaded: the levels over every corner of the tolerances and ${this.options.fields.monteCarlo.value.trim()} circuits drawn within them; darker: their 5th to 95th percentiles.`
          : 'Shaded: the levels over every corner of the tolerances.',
      );
    }
    this.legend.textContent = parts.join(' ');
    this.legend.hidden = parts.length === 0;
    this.spreads.replaceChildren(
      ...(curve.markSpreads || []).map((spread) => {
        const item = document.createElement('li');
        item.textContent = spread.text;
        return item;
      }),
    );
    this.spreads.hidden = this.spreads.childElementCount === 0;
  }

  chartSize() {
    if (!this.reflowed) return CHART_SIZE;
    const style = getComputedStyle(this.client);
    const width =
      this.client.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    return {
      width: Math.max(Math.floor(width), 240),
      height: Math.round(Math.min(CHART_SIZE.height, Math.max(300, innerHeight * 0.6))),
    };
  }

  render() {
    if (!this.frame.isConnected && this.layout) return;
    const { width, height } = this.chartSize();
    this.layout = layoutChart(this.curve, width, height);
    this.svg = drawChart(this.layout);
    this.svg.setAttribute('aria-hidden', 'true');
    this.chartBox.replaceChildren(this.svg);
    this.showCursor();
  }

  showCursor() {
    let description;
    if (!this.curve.hasCurve) {
      this.readout.textContent = '';
      description = this.curve.noCurveText;
      drawCursor(this.svg, this.layout, null, null);
    } else {
      let at = '';
      if (this.cursor !== null) {
        const { point, readout } = additionsOf(this.desktop.core).responseAt(this.cursor);
        drawCursor(this.svg, this.layout, this.cursor, point);
        this.readout.textContent = readout;
        at = `At the cursor ${readout}. `;
      } else {
        drawCursor(this.svg, this.layout, null, null);
        this.readout.textContent = POINT_HINT;
      }
      const marks = this.layout.marks.map((mark) => `; ${mark.name}: ${mark.frequency}`).join('');
      description = `${at}Magnitude and phase from ${this.curve.fromText} to ${this.curve.toText}${marks}. ${KEY_HINT}`;
    }
    this.chartBox.setAttribute('aria-description', description);
  }

  moveCursor(frequency) {
    if (!this.curve.hasCurve) return;
    this.cursor = frequency;
    this.showCursor();
  }

  placeCursor() {
    if (this.cursor !== null || !this.curve.hasCurve) return;
    const marks = this.layout.marks;
    const points = this.curve.points;
    this.moveCursor(
      marks.length > 0 ? marks[0].point.frequency : points[points.length >> 1].frequency,
    );
  }

  // The point nearest to the cursor on the log axis, moved by `count`.
  step(count) {
    const points = this.curve.points;
    let index = points.length >> 1;
    if (this.cursor !== null) {
      index = points.findIndex((point) => point.frequency >= this.cursor);
      if (index < 0) index = points.length - 1;
      else if (
        index > 0 &&
        Math.log(this.cursor / points[index - 1].frequency) <
          Math.log(points[index].frequency / this.cursor)
      )
        index -= 1;
    }
    this.moveCursor(points[Math.min(Math.max(index + count, 0), points.length - 1)].frequency);
  }

  jumpToMark(upwards) {
    const at = this.cursor ?? (upwards ? 0 : Infinity);
    let next = null;
    for (const mark of this.layout.marks) {
      const frequency = mark.point.frequency;
      if (upwards && frequency > at && (next === null || frequency < next)) next = frequency;
      if (!upwards && frequency < at && (next === null || frequency > next)) next = frequency;
    }
    if (next !== null) this.moveCursor(next);
  }

  onChartKey(event) {
    if (!this.curve.hasCurve) return;
    const points = this.curve.points;
    const direction = event.key === 'ArrowRight' ? 1 : event.key === 'ArrowLeft' ? -1 : 0;
    const none = !event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey;
    if (direction !== 0 && none)
      this.step(direction * Math.max(1, Math.floor(points.length / 100)));
    else if (direction !== 0 && event.shiftKey && !event.ctrlKey) this.step(direction);
    else if (direction !== 0 && event.ctrlKey && !event.shiftKey) this.jumpToMark(direction > 0);
    else if (event.key === 'Home' && none) this.moveCursor(points[0].frequency);
    else if (event.key === 'End' && none) this.moveCursor(points.at(-1).frequency);
    else return;
    event.preventDefault();
  }

  onPointer(event) {
    if (!this.curve.hasCurve) return;
    const box = this.svg.getBoundingClientRect();
    const x = ((event.clientX - box.left) * this.layout.width) / box.width;
    const y = ((event.clientY - box.top) * this.layout.height) / box.height;
    const { magnitudePlot: top, phasePlot: bottom } = this.layout;
    if (x >= top.left && x <= top.right && y >= top.top && y <= bottom.bottom)
      this.moveCursor(this.layout.frequencyAt(x));
  }

  fileName(suffix) {
    return `response-${this.form.template.id}.${suffix}`;
  }

  saved(name) {
    this.status.textContent = `Saved ${name}`;
  }

  // The chart as an SVG drawing at the size it has now, without a cursor.
  drawing() {
    const layout = layoutChart(this.curve, this.layout.width, this.layout.height);
    const svg = drawChart(layout, {
      title: this.caption.textContent,
      description: 'Magnitude (dB) and phase (degrees) over frequency (Hz)',
    });
    svg.querySelector('g.cursor').remove();
    return `<?xml version="1.0" encoding="UTF-8"?>\n${new XMLSerializer().serializeToString(svg)}\n`;
  }

  exportCsv() {
    const name = this.fileName('csv');
    download(new Blob([this.curve.csv], { type: 'text/csv' }), name);
    this.saved(name);
  }

  exportSvg() {
    const name = this.fileName('svg');
    download(new Blob([this.drawing()], { type: 'image/svg+xml' }), name);
    this.saved(name);
  }

  async exportPng() {
    const name = this.fileName('png');
    const { width, height } = this.layout;
    const ratio = Math.max(1, Math.round(devicePixelRatio || 1));
    const source = URL.createObjectURL(new Blob([this.drawing()], { type: 'image/svg+xml' }));
    try {
      const image = new Image();
      image.src = source;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = width * ratio;
      canvas.height = height * ratio;
      canvas.getContext('2d').drawImage(image, 0, 0, canvas.width, canvas.height);
      const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
      if (!blob) throw new Error('no picture');
      download(blob, name);
      this.saved(name);
    } catch {
      this.status.textContent = `Not saved: cannot write ${name}: the chart could not be drawn`;
    } finally {
      URL.revokeObjectURL(source);
    }
  }

  // The chart is drawn to the size the layout gives it.
  onArranged() {
    if (this.curve) this.render();
  }

  focusFirst() {
    this.chartBox.focus();
  }
}

export function openResponsePanel(form) {
  const panel = new ResponsePanel(form);
  panel.show();
  panel.render(); // at the size of the layout the page gave it
  panel.focusFirst();
  return panel;
}
