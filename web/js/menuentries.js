// The page's own entries in the context menus, beside the program's: each
// source, added once, gives the entries it has for a menu, as data (see
// menu.js): {text, grayed, run} or {text, submenu}. `about` tells which
// menu: {window} (a DialogWindow), {control} (the id of the edit or result
// it is for, 0 for the window itself) and {kind}: 'window', 'edit' or
// 'result'. An entry that opens a window of the page's own makes it a
// Panel (panel.js).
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
  return [...entries, ...sources.flatMap((source) => source(about) || [])];
}
