// The standard values of a form's results, as the desktop's window shows
// them: "Result:" picks one of the form's parts; above the table its text
// and engineering readout, or why there are none; per series E6 to E192
// the nearest standard values below and above it, each as the program
// writes numbers, in engineering notation and with its deviation, the
// nearer of the two in bold. A row copies as the core writes its line
// ("E24: 4.7 nF (-2.08 %), 5.1 nF (+6.25 %)") with Ctrl+C or its menu,
// which also copies either value as the program writes numbers.
import { copyText } from '../dialogwindow.js';
import { listenForContextMenu } from '../gestures.js';
import { showMenu } from '../menu.js';
import { partResults } from './fields.js';
import { additionsOf } from './corecalls.js';
import { AdditionPanel, pushButton } from './panel.js';

const VALUE_COLUMNS = ['text', 'engineering', 'deviation'];

class StandardValuesPanel extends AdditionPanel {
  constructor(form) {
    super(form, 'standardvalues', 'Standard values');
    this.parts = partResults(form);
    this.current = 0; // the row with the keyboard's place
    this.selected = new Set();

    const chooserRow = document.createElement('div');
    chooserRow.className = 'chooserrow';
    const label = document.createElement('label');
    label.htmlFor = `${this.id}-result`;
    const letter = document.createElement('u');
    letter.textContent = 'R';
    label.append(letter, 'esult:');
    this.chooser = document.createElement('select');
    this.chooser.id = `${this.id}-result`;
    this.chooser.dataset.tabstop = '';
    this.chooser.className = 'chooser';
    const calls = additionsOf(this.desktop.core);
    for (const part of this.parts) {
      const option = document.createElement('option');
      option.value = String(part.id);
      option.textContent = calls.standardValues(form.template.id, part.id, '').name;
      this.chooser.append(option);
    }
    this.chooser.addEventListener('change', () => this.refresh());
    chooserRow.append(label, this.chooser);

    this.value = document.createElement('p');
    this.value.className = 'valuetext';
    this.value.id = `${this.id}-value`;

    this.table = document.createElement('table');
    this.table.className = 'valuestable';
    this.table.tabIndex = 0;
    this.table.dataset.tabstop = '';
    this.table.setAttribute('aria-multiselectable', 'true');
    this.table.setAttribute('role', 'grid');
    this.table.addEventListener('keydown', (event) => this.onTableKey(event));
    this.table.addEventListener('click', (event) => {
      const row = event.target.closest('tbody tr');
      if (row) this.moveTo(row.sectionRowIndex, !event.ctrlKey);
    });
    listenForContextMenu(this.table, (target, at) => {
      const row = target.closest('tbody tr');
      if (row) this.moveTo(row.sectionRowIndex, !this.selected.has(row.sectionRowIndex));
      this.showTableMenu(at);
    });

    const note = document.createElement('p');
    note.className = 'note-bold';
    note.textContent = 'The nearer of the two values is in bold.';
    const close = pushButton('Close', () => this.close());
    const buttonRow = document.createElement('div');
    buttonRow.className = 'buttonrow';
    buttonRow.append(note, close);
    this.client.append(chooserRow, this.value, this.table, buttonRow);
  }

  showResult(resultId) {
    if (resultId === 0) {
      // The first part that has standard values now, else the first part.
      const found = this.parts.find(({ id }) => {
        const text = this.form.byId.get(id).value;
        return additionsOf(this.desktop.core).readResult(this.form.template.id, id, text)
          .hasStandardValues;
      });
      resultId = found ? found.id : this.parts[0].id;
    }
    this.chooser.value = String(resultId);
    this.refresh();
  }

  result() {
    return Number(this.chooser.value);
  }

  // Reads the form's result again (after a Calculate, or another result).
  refresh() {
    const id = this.result();
    const text = this.form.byId.get(id).value;
    const values = additionsOf(this.desktop.core).standardValues(this.form.template.id, id, text);
    if (text === '') this.value.textContent = 'No result yet: press Calculate in the form.';
    else if (!values.hasStandardValues)
      this.value.textContent = 'Not a finite positive value: no standard values.';
    else this.value.textContent = `${text} = ${values.engineering}`;
    this.lines = values.lines;
    this.table.setAttribute('aria-label', `Standard values of ${values.name}`);
    this.table.replaceChildren();
    const head = this.table.createTHead().insertRow();
    const headers = [
      'Series',
      `Below ${values.unit}`,
      'Engineering',
      'Deviation',
      `Above ${values.unit}`,
      'Engineering',
      'Deviation',
    ];
    this.headers = headers;
    headers.forEach((header, i) => {
      const cell = document.createElement('th');
      cell.scope = 'col';
      cell.textContent = header;
      if (i === 3 || i === 6) cell.className = 'number';
      head.append(cell);
    });
    const body = this.table.createTBody();
    for (const line of values.lines) {
      const row = body.insertRow();
      row.setAttribute('aria-selected', 'false');
      const series = document.createElement('th');
      series.scope = 'row';
      series.textContent = line.series;
      row.append(series);
      for (const [side, nearer] of [
        ['below', !line.nearestIsAbove],
        ['above', line.nearestIsAbove],
      ]) {
        VALUE_COLUMNS.forEach((column, i) => {
          const cell = row.insertCell();
          cell.textContent =
            column === 'deviation' ? `${line[side][column]} %` : line[side][column];
          cell.dataset.label = headers[row.cells.length - 1];
          if (nearer) cell.classList.add('nearer');
          if (i === 2) cell.classList.add('number');
        });
      }
    }
    this.selected.clear();
    this.current = Math.min(this.current, Math.max(values.lines.length - 1, 0));
    this.showSelection();
  }

  showSelection() {
    [...this.table.tBodies[0].rows].forEach((row, i) => {
      row.classList.toggle('current', i === this.current);
      row.classList.toggle('selected', this.selected.has(i));
      row.setAttribute('aria-selected', String(this.selected.has(i)));
    });
    const row = this.table.tBodies[0].rows[this.current];
    if (row) {
      row.id = `${this.id}-row${this.current}`;
      this.table.setAttribute('aria-activedescendant', row.id);
    } else this.table.removeAttribute('aria-activedescendant');
  }

  moveTo(index, select) {
    const count = this.lines.length;
    if (count === 0) return;
    this.current = Math.max(0, Math.min(index, count - 1));
    if (select) this.selected = new Set([this.current]);
    this.showSelection();
  }

  // The lines as they are copied: the selected rows, else the current one.
  copiedLines() {
    const rows = [...this.selected].sort((a, b) => a - b);
    const indices = rows.length > 0 ? rows : this.lines.length > 0 ? [this.current] : [];
    return indices.map((i) => this.lines[i].text);
  }

  copyLines() {
    const lines = this.copiedLines();
    if (lines.length > 0) copyText(lines.join('\n'));
  }

  onTableKey(event) {
    const plain = !event.altKey && !event.metaKey;
    if (event.key === 'ArrowDown' && plain) this.moveTo(this.current + 1, !event.ctrlKey);
    else if (event.key === 'ArrowUp' && plain) this.moveTo(this.current - 1, !event.ctrlKey);
    else if (event.key === 'Home' && plain) this.moveTo(0, true);
    else if (event.key === 'End' && plain) this.moveTo(this.lines.length - 1, true);
    else if (event.key === ' ' && event.ctrlKey) {
      if (this.selected.has(this.current)) this.selected.delete(this.current);
      else this.selected.add(this.current);
      this.showSelection();
    } else if (event.key.toLowerCase() === 'c' && event.ctrlKey) this.copyLines();
    else if (event.key.toLowerCase() === 'a' && event.ctrlKey) this.selectAll();
    else if ((event.key === 'F10' && event.shiftKey) || event.key === 'ContextMenu') {
      const row = this.table.tBodies[0].rows[this.current];
      const box = (row || this.table).getBoundingClientRect();
      this.showTableMenu({ x: box.left, y: box.bottom });
    } else return;
    event.preventDefault();
    event.stopPropagation();
  }

  selectAll() {
    this.selected = new Set(this.lines.map((line, i) => i));
    this.showSelection();
  }

  async showTableMenu(at) {
    const line = this.lines[this.current];
    const entries = [{ text: '&Copy\tCtrl+C', grayed: !line, run: () => this.copyLines() }];
    if (line) {
      entries.push({ separator: true });
      const values = [line.below.text, ...(line.isMember ? [] : [line.above.text])];
      for (const value of values)
        entries.push({ text: `Copy ${value}`, run: () => copyText(value) });
    }
    entries.push(
      { separator: true },
      { text: 'Select &All\tCtrl+A', grayed: this.lines.length === 0, run: () => this.selectAll() },
    );
    const chosen = await showMenu(entries, at.x, at.y, {
      labelledBy: this.caption.id,
      large: this.reflowed,
    });
    if (chosen) chosen.run();
  }

  focusFirst() {
    this.table.focus();
  }
}

// Shows result `resultId` of a form's window (0: the first with standard
// values now) in a panel over it.
export function openStandardValues(form, resultId) {
  const panel = new StandardValuesPanel(form);
  if (panel.parts.length === 0) return null;
  panel.showResult(resultId);
  panel.show();
  return panel;
}
