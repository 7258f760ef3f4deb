// The additions beside the forms, as the desktop shows them, from the
// module's values/ and response/ (corecalls.js):
// - an input whose text is not wholly a number shows a marker in its
//   corner, with what the form reads as its tooltip and accessible
//   description, renewed as the user types; where the text plainly means a
//   number, the input's menu offers "Use 2.5", one edit that Ctrl+Z takes
//   back;
// - every result's tooltip and description is its engineering readout
//   ("1.508 mF"), and its menu offers "Copy as 1.508 mF" after Copy;
// - a result that is the value of a part offers "Standard values...", and
//   the form's menu too (standardvalues.js);
// - a filter or band form offers "Response..." (responsepanel.js), and one
//   that computes a part "Build with standard parts..." after it
//   (buildpanel.js).
import { copyText } from '../dialogwindow.js';
import { addMenuEntries } from '../menuentries.js';
import { buildEntries } from './buildpanel.js';
import { additionsOf } from './corecalls.js';
import { fieldTexts, fieldsOf, menuText, partResults } from './fields.js';
import { openResponsePanel } from './responsepanel.js';
import { openStandardValues } from './standardvalues.js';

// The forms that draw a response curve.
const RESPONSE_FORMS = { first: 157, last: 198 };
export const hasResponse = (form) => form >= RESPONSE_FORMS.first && form <= RESPONSE_FORMS.last;
export const RESPONSE_COMMAND = 'Respo&nse...';

// A note on a field: its tooltip and accessible description.
function setNote(element, note) {
  if (note) {
    element.title = note;
    element.setAttribute('aria-description', note);
  } else {
    element.removeAttribute('title');
    element.removeAttribute('aria-description');
  }
}

function showReading(window, id, element) {
  const reading = additionsOf(window.desktop.core).readField(window.template.id, id, element.value);
  element.classList.toggle('marked', reading.marked);
  setNote(element, reading.marked ? reading.description : '');
}

function showReadouts(window) {
  const calls = additionsOf(window.desktop.core);
  for (const { item, element } of fieldsOf(window, 'result')) {
    setNote(element, calls.readResult(window.template.id, item.id, element.value).engineering);
  }
}

const attached = new WeakSet();

function attach(window) {
  if (attached.has(window)) return;
  attached.add(window);
  window.calculatedTexts = null; // the field texts of the last Calculate
  for (const { item, element } of fieldsOf(window, 'input')) {
    element.addEventListener('input', () => showReading(window, item.id, element));
    if (element.value !== '') showReading(window, item.id, element);
  }
}

// Puts the suggestion in place of the text as one edit, which Ctrl+Z takes
// back.
function useSuggestion(element, suggestion) {
  element.focus();
  element.select();
  if (!document.execCommand('insertText', false, suggestion)) {
    element.value = suggestion;
    element.dispatchEvent(new Event('input', { bubbles: true }));
  }
}

function standardValuesEntry(window, resultId, grayed) {
  const calls = additionsOf(window.desktop.core);
  const command = calls.readResult(window.template.id, resultId, '').standardValuesCommand;
  return {
    text: menuText(command, command.indexOf('values')),
    grayed,
    run: () => openStandardValues(window, resultId),
  };
}

function formEntries(window) {
  const entries = [];
  const parts = partResults(window);
  if (parts.length > 0) {
    const any = parts.find(({ readout }) => readout.hasStandardValues);
    // Just after the program's "Copy results", as on the desktop.
    entries.push({
      ...standardValuesEntry(window, any ? any.id : parts[0].id, !any),
      after: window.desktop.core.constants.ID_EDIT_COPY_RESULTS,
      run: () => openStandardValues(window, 0),
    });
  }
  return entries;
}

function responseEntries(window, afterSomething) {
  if (!hasResponse(window.template.id)) return [];
  return [
    ...(afterSomething ? [{ separator: true }] : []),
    {
      text: RESPONSE_COMMAND,
      grayed: window.calculatedTexts === null,
      run: () => openResponsePanel(window),
    },
  ];
}

function menuEntries({ window, control, kind }) {
  if (!window.isForm) return [];
  attach(window);
  const constants = window.desktop.core.constants;
  const calls = additionsOf(window.desktop.core);
  const form = window.template.id;
  const element = control ? window.byId.get(control) : null;
  if (kind === 'edit') {
    const reading = calls.readField(form, control, element.value);
    const use = reading.useCommand
      ? [
          {
            text: menuText(reading.useCommand, 1),
            before: constants.ID_EDIT_UNDO,
            run: () => useSuggestion(element, reading.suggestion),
          },
          { separator: true, before: constants.ID_EDIT_UNDO },
        ]
      : [];
    // The form's own entries follow the program's form menu.
    return [...use, ...formEntries(window), ...responseEntries(window, true)];
  }
  if (kind === 'result') {
    const readout = calls.readResult(form, control, element.value);
    const entries = [];
    if (readout.copyCommand) {
      entries.push({
        text: menuText(readout.copyCommand, 1),
        after: constants.ID_EDIT_COPY,
        run: () => copyText(readout.engineering),
      });
    }
    if (readout.part !== '') {
      entries.push(
        { separator: true },
        standardValuesEntry(window, control, !readout.hasStandardValues),
      );
    }
    return [...entries, ...responseEntries(window, true)];
  }
  const entries = formEntries(window);
  return [...entries, ...responseEntries(window, true)];
}

// Every form window gets its markers and readouts; `desktop` tells after
// each Calculate.
export function installAdditions(desktop) {
  addMenuEntries(menuEntries);
  addMenuEntries(buildEntries);
  new MutationObserver(() => {
    for (const shown of desktop.windows) if (shown.isForm) attach(shown);
  }).observe(desktop.element, { childList: true });
  const calculated = desktop.calculated.bind(desktop);
  desktop.calculated = (dialog) => {
    calculated(dialog);
    attach(dialog);
    dialog.calculatedTexts = fieldTexts(dialog);
    for (const { item, element } of fieldsOf(dialog, 'input'))
      showReading(dialog, item.id, element);
    showReadouts(dialog);
    for (const panel of desktop.windows)
      if (panel.owner === dialog && panel.refresh) panel.refresh();
  };
}
