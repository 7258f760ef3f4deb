// The page's own entries in the context menus, beside the program's: each
// source, added once, gives the entries it has for a menu, as data (see
// menu.js): {text, grayed, run} or {text, submenu}. `about` tells which
// menu: {window} (a DialogWindow), {control} (the id of the edit or result
// it is for, 0 for the window itself) and {kind}: 'window', 'edit' or
// 'result'. An entry that opens a window of the page's own makes it a
// Panel (panel.js). An entry with `before` or `after` (the id of one of the
// program's entries) goes just before or after that entry, where the menu
// has it; the others go at the end of the program's own entries, before
// the results' submenus.
// Sources give their entries in the order they were added; `first` puts a
// source ahead of those (the page's own "Copy link", right after the
// program's entries, wherever the others come from).
//
// The program ends a form's menu with one submenu per result ({text,
// control, submenu}, the result's own menu without "Select All"); each
// gets the page's entries for that result's menu (kind 'result'), and its
// name a mnemonic as the program gives it: the first letter or digit of
// the result's label that no entry before it has.
import { splitMnemonic } from './menu.js';

const sources = [];

export function addMenuEntries(source, { first = false } = {}) {
  if (first) sources.unshift(source);
  else sources.push(source);
}

// A command's own id: the program's commands in a result's submenu carry
// the result's place above their low 16 bits.
const COMMAND_BITS = 0xffff;
const commandOf = (entry) => entry.id & COMMAND_BITS;

const isResultSubmenu = (entry) => Boolean(entry.submenu) && entry.control > 0 && !entry.page;

// Separators only between entries, one at a time.
function tidy(menu) {
  return menu.filter(
    (entry, at) => !entry.separator || (at > 0 && at < menu.length - 1 && !menu[at + 1].separator),
  );
}

// The mnemonic letters ("&x", lower case) of the entries.
function mnemonicsOf(entries) {
  return entries
    .filter((entry) => !entry.separator)
    .map((entry) => splitMnemonic(entry.text.split('\t')[0]).mnemonic)
    .filter((letter) => letter !== null);
}

// A label as an entry's text: its "&" doubled, and "&" before its first
// ASCII letter or digit that `taken` does not hold (added to it).
export function textWithMnemonic(label, taken) {
  let text = '';
  let marked = false;
  for (const character of label) {
    const lower = character.toLowerCase();
    if (!marked && /^[A-Za-z0-9]$/.test(character) && !taken.includes(lower)) {
      text += '&';
      taken.push(lower);
      marked = true;
    }
    text += character === '&' ? '&&' : character;
  }
  return text;
}

function placePageEntries(entries, about) {
  const menu = [...entries];
  // Where the results' submenus begin (with the separator before them).
  let end = menu.length;
  while (end > 0 && isResultSubmenu(menu[end - 1])) end--;
  if (end < menu.length && end > 0 && menu[end - 1].separator) end--;
  const placed = (id) =>
    menu.findIndex((shown) => !shown.separator && !shown.page && commandOf(shown) === id);
  for (const entry of sources.flatMap((source) => source(about) || [])) {
    const page = { ...entry, page: true };
    const before = entry.before !== undefined ? placed(entry.before) : -1;
    const after = entry.after !== undefined ? placed(entry.after) : -1;
    let at = -1;
    if (before >= 0) at = before;
    else if (after >= 0) at = after + 1;
    else if (entry.before === undefined && entry.after === undefined) at = end;
    if (at < 0) continue;
    menu.splice(at, 0, page);
    if (at <= end) end++;
  }
  return tidy(menu);
}

// The program's entries, then the page's (a source that wants them apart
// starts its own with a separator); each result's submenu with the page's
// entries for that result.
export function withPageEntries(entries, about) {
  const menu = placePageEntries(entries, about);
  const taken = [];
  return menu.map((entry) => {
    if (!isResultSubmenu(entry)) {
      taken.push(...mnemonicsOf([entry]));
      return entry;
    }
    return {
      ...entry,
      text: textWithMnemonic(splitMnemonic(entry.text).shown, taken),
      submenu: placePageEntries(entry.submenu, {
        ...about,
        control: entry.control,
        kind: 'result',
      }),
    };
  });
}
