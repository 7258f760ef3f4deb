// The page's own entries in the context menus, beside the program's: each
// source, added once, gives the entries it has for a menu, as data (see
// menu.js): {text, grayed, run} or {text, submenu}. `about` tells which
// menu: {window} (a DialogWindow), {control} (the id of the edit or result
// it is for, 0 for the window itself) and {kind}: 'window', 'edit' or
// 'result'.
const sources = [];

export function addMenuEntries(source) {
  sources.push(source);
}

// The program's entries, then the page's (a source that wants them apart
// starts its own with a separator).
export function withPageEntries(entries, about) {
  return [...entries, ...sources.flatMap((source) => source(about) || [])];
}
