// "Build with standard parts...", as the desktop's window shows it: the
// series of each kind of part (E12 for inductors and capacitors and E24 for
// resistors unless chosen), the parts the form computed with the standard
// value chosen for each (ideal, built, deviation), the form's targets as the
// built circuit achieves them (wanted, achieved, error), the largest error,
// the rule by which the parts are chosen, and "Copy as text", which copies
// the table kalvex-calc build writes. All of it comes from the module
// (corecalls.js build); it follows each Calculate of its form. The series
// chosen here are the form's: the response window builds with them too.
import { copyText } from '../dialogwindow.js';
import { additionsOf } from './corecalls.js';
import { AdditionPanel, pushButton } from './panel.js';

export const BUILD_COMMAND = '&Build with standard parts...';
const BUILD_KINDS = [
  { key: 'inductor', label: '&Inductors:', name: 'Series of the inductors' },
  { key: 'capacitor', label: 'C&apacitors:', name: 'Series of the capacitors' },
  { key: 'resistor', label: '&Resistors:', name: 'Series of the resistors' },
];

// A label with its mnemonic letter underlined.
function mnemonicLabel(text, forId) {
  const label = document.createElement('label');
  label.htmlFor = forId;
  const at = text.indexOf('&');
  const letter = document.createElement('u');
  letter.textContent = text[at + 1];
  label.append(text.slice(0, at), letter, text.slice(at + 2));
  return label;
}

function builtTable(name, headers) {
  const table = document.createElement('table');
  table.className = 'buildtable';
  table.setAttribute('aria-label', name);
  const head = table.createTHead().insertRow();
  headers.forEach((header, i) => {
    const cell = document.createElement('th');
    cell.scope = 'col';
    cell.textContent = header;
    if (i > 0) cell.className = 'number';
    head.append(cell);
  });
  table.createTBody();
  return table;
}

function fillBuiltTable(table, rows) {
  const headers = [...table.tHead.rows[0].cells].map((cell) => cell.textContent);
  const body = table.tBodies[0];
  body.replaceChildren();
  for (const cells of rows) {
    const row = body.insertRow();
    cells.forEach((text, i) => {
      const cell = document.createElement(i === 0 ? 'th' : 'td');
      if (i === 0) cell.scope = 'row';
      else {
        cell.className = 'number';
        cell.dataset.label = headers[i];
      }
      cell.textContent = text;
      row.append(cell);
    });
  }
}

class BuildPanel extends AdditionPanel {
  constructor(form) {
    super(form, 'build', `Build with standard parts - ${form.template.caption}`);
    const calls = additionsOf(this.desktop.core);
    const empty = calls.build(form.template.id, []);
    this.series = form.buildSeries || {};
    const seriesRow = document.createElement('div');
    seriesRow.className = 'seriesrow';
    this.boxes = {};
    empty.series.forEach((chosen, i) => {
      const { key, label, name } = BUILD_KINDS[i];
      const box = document.createElement('select');
      box.id = `${this.id}-${key}`;
      box.className = 'chooser';
      box.dataset.tabstop = '';
      box.setAttribute('aria-label', name);
      for (const series of empty.seriesNames) {
        const option = document.createElement('option');
        option.textContent = series;
        box.append(option);
      }
      box.value = this.series[key] || chosen;
      box.addEventListener('change', () => {
        this.series = { ...this.series, [key]: box.value };
        form.buildSeries = this.series;
        this.refresh();
      });
      this.boxes[key] = box;
      const pair = document.createElement('span');
      pair.className = 'seriespair';
      pair.append(mnemonicLabel(label, box.id), box);
      seriesRow.append(pair);
    });

    const partsHeading = document.createElement('p');
    partsHeading.textContent = 'Parts';
    this.parts = builtTable('Parts', ['Part', 'Ideal', 'Built', 'Deviation (%)']);
    const targetsHeading = document.createElement('p');
    targetsHeading.textContent = 'Targets';
    this.targets = builtTable('Targets', ['Target', 'Wanted', 'Achieved', 'Error (%)']);
    this.status = document.createElement('p');
    this.status.className = 'status';
    this.status.setAttribute('role', 'status');
    this.status.setAttribute('aria-label', 'Status');
    const rule = document.createElement('p');
    rule.className = 'rule';
    rule.setAttribute('aria-label', 'How the parts are chosen');
    rule.textContent = empty.rule;

    this.copy = pushButton('C&opy as text', () => {
      if (this.built && this.built.valid) copyText(this.built.csv);
    });
    const close = pushButton('Close', () => this.close());
    const buttons = document.createElement('div');
    buttons.className = 'buttonrow';
    const spacer = document.createElement('span');
    spacer.className = 'spacer';
    buttons.append(spacer, this.copy, close);
    this.client.append(
      seriesRow,
      partsHeading,
      this.parts,
      targetsHeading,
      this.targets,
      this.status,
      rule,
      buttons,
    );
    this.refresh();
  }

  // Builds the form's last Calculate with the series chosen, once the
  // panel has shown that it is building: a circuit of four parts tries 256
  // combinations, each a curve, which takes a few seconds.
  refresh() {
    const generation = (this.generation || 0) + 1;
    this.generation = generation;
    this.status.textContent = 'Building with standard parts\u2026';
    this.copy.disabled = true;
    this.frame.setAttribute('aria-busy', 'true');
    this.ready = new Promise((resolve) => {
      requestAnimationFrame(() =>
        setTimeout(() => {
          if (this.generation === generation && this.frame.isConnected) this.rebuild();
          resolve();
        }, 0),
      );
    });
  }

  rebuild() {
    this.frame.removeAttribute('aria-busy');
    this.built = additionsOf(this.desktop.core).build(
      this.form.template.id,
      this.form.calculatedTexts || [],
      this.series,
    );
    const { parts, targets } = this.built;
    fillBuiltTable(
      this.parts,
      parts.map((part) => [part.name, part.ideal, part.built, part.deviation]),
    );
    fillBuiltTable(
      this.targets,
      targets.map((target) => [target.name, target.wanted, target.achieved, target.error]),
    );
    this.status.textContent = this.built.status;
    this.copy.disabled = !this.built.valid;
  }

  focusFirst() {
    this.boxes.inductor.focus();
  }
}

export function openBuildPanel(form) {
  const panel = new BuildPanel(form);
  panel.show();
  return panel;
}

// The entry in a form's menu and its results' menus, after "Response...",
// for the forms that compute a part; grayed until the form is calculated.
export function buildEntries({ window, kind }) {
  if (!window.isForm || kind === 'edit') return [];
  if (!additionsOf(window.desktop.core).computesParts(window.template.id)) return [];
  return [
    {
      text: BUILD_COMMAND,
      grayed: !window.calculatedTexts,
      run: () => openBuildPanel(window),
    },
  ];
}
