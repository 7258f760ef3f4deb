// The page's own entries in the context menus, beside the program's: each
// source, added once, gives the entries it has for a menu, as data (see
// menu.js): {text, grayed, run} or {text, submenu}. `about` tells which
// menu: {window} (a DialogWindow), {control} (the id of the edit or result
// it is for, 0 for the window itself) and {kind}: 'window', 'edit' or
// 'result'. An entry that opens a window of the page's own makes it a
// Panel (panel.js). An entry with `before` or `after` (the id of one of the
// program's entries) goes just before or after that entry, where the menu
// has it; the others go at the end.
// Sources give their entries in the order they were added; `first` puts a
// source ahead of those (the page's own "Copy link", right after the
// program's entries, wherever the others come from).
const sources = [];

export function addMenuEntries(source, { first = false } = {}) {
  if (first) sources.unshift(source);
  else sources.push(source);
}

// The program's entries, then the page's (a source that wants them apart
// starts its own with a separator).
export function withPageEntries(entries, about) {
  const menu = [...entries];
  const placed = (entry, id) =>
    menu.findIndex((shown) => !shown.separator && shown.id === id && !shown.page);
  for (const entry of sources.flatMap((source) => source(about) || [])) {
    const page = { ...entry, page: true };
    const before = entry.before !== undefined ? placed(entry, entry.before) : -1;
    const after = entry.after !== undefined ? placed(entry, entry.after) : -1;
    if (before >= 0) menu.splice(before, 0, page);
    else if (after >= 0) menu.splice(after + 1, 0, page);
    else if (entry.before === undefined && entry.after === undefined) menu.push(page);
  }
  return menu;
}
