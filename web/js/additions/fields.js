// A form window's fields as the additions read them.
import { additionsOf } from './corecalls.js';

// A command text of the core as a menu entry, with its mnemonic on the
// character at `at` ("Use 2.5" -> "U&se 2.5").
export function menuText(text, at) {
  let entry = '';
  [...text].forEach((character, i) => {
    if (i === at) entry += '&';
    entry += character === '&' ? '&&' : character;
  });
  return entry;
}

// The inputs and results of a form window, in template order, each once.
export function fieldsOf(window, kind) {
  const seen = new Set();
  return window.controls.filter(({ item, element }) => {
    const wanted =
      kind === 'input' ? item.kind === 'EDITTEXT' : element.classList.contains('result');
    if (!wanted || seen.has(item.id)) return false;
    seen.add(item.id);
    return true;
  });
}

// What the form's fields show now, as [id, text] pairs, inputs and results.
export function fieldTexts(window) {
  return [...fieldsOf(window, 'input'), ...fieldsOf(window, 'result')].map(({ item, element }) => [
    item.id,
    element.value,
  ]);
}

// The part results of a form: [{id, element, readout}].
export function partResults(window) {
  const calls = additionsOf(window.desktop.core);
  return fieldsOf(window, 'result')
    .map(({ item, element }) => ({
      id: item.id,
      element,
      readout: calls.readResult(window.template.id, item.id, element.value),
    }))
    .filter(({ readout }) => readout.part !== '');
}
