// The one-column layout of a template, for a screen too small for the
// window (a phone): the same controls, texts and tab order, rearranged by
// rule instead of drawn at their template rectangles.
//
// The rule, applied to the controls of the window and again inside each
// group box (a group box and the controls inside it are one block):
// 1. Reading order: the blocks as one reads the template, by cuts across
//    it: first into bands from top to bottom that no block crosses, then
//    each band into columns from left to right that no block crosses, and
//    so on; blocks that no cut parts go top to bottom, then left to right.
//    So a form reads INPUT, OUTPUT (below it), OVERVIEW (to their right),
//    then the buttons' band.
// 2. The order one sees is the order one tabs: from the first block that
//    holds tab stops on, the blocks with tab stops come together in tab
//    order, then the rest in reading order. So a form shows its inputs and
//    its buttons together, the buttons first if its tab order starts with
//    them, then its results and then its pictures; the About box its texts,
//    then OK.
// 3. A field's label comes just before its field, on a row above it.
// 4. Push buttons next to each other share a row; every other block has a
//    row of its own, and a tree takes the height that is left.
// Which controls are tab stops, buttons, trees and which label which field
// is the template's (items as the module gives them).

export const isButton = (item) => item.kind === 'PUSHBUTTON' || item.kind === 'DEFPUSHBUTTON';
const isTabStop = (item) => item.style.includes('WS_TABSTOP');

// The group box that holds each item of a template (the smallest one whose
// rectangle holds its rectangle), -1 for none.
export function groupsOf(items) {
  const inside = (inner, outer) =>
    inner.x >= outer.x &&
    inner.y >= outer.y &&
    inner.x + inner.cx <= outer.x + outer.cx &&
    inner.y + inner.cy <= outer.y + outer.cy;
  return items.map((item, index) => {
    let best = -1;
    items.forEach((group, candidate) => {
      if (group.kind !== 'GROUPBOX' || candidate === index || !inside(item, group)) return;
      if (best < 0 || group.cx * group.cy < items[best].cx * items[best].cy) best = candidate;
    });
    return best;
  });
}

// Blocks (indexes into `boxes`, each {x, y, cx, cy}) in reading order.
export function readingOrder(indexes, boxes) {
  if (indexes.length <= 1) return [...indexes];
  const cut = (start, size) => {
    const sorted = [...indexes].sort((a, b) => start(boxes[a]) - start(boxes[b]) || a - b);
    const parts = [];
    let end = -Infinity;
    for (const index of sorted) {
      if (parts.length === 0 || start(boxes[index]) >= end) parts.push([]);
      parts.at(-1).push(index);
      end = Math.max(end, start(boxes[index]) + size(boxes[index]));
    }
    return parts;
  };
  for (const parts of [
    cut(
      (box) => box.y,
      (box) => box.cy,
    ),
    cut(
      (box) => box.x,
      (box) => box.cx,
    ),
  ]) {
    if (parts.length > 1) return parts.flatMap((part) => readingOrder(part, boxes));
  }
  return [...indexes].sort((a, b) => boxes[a].y - boxes[b].y || boxes[a].x - boxes[b].x || a - b);
}

// The rows of each container of a template: a Map from the container (-1
// for the window, else the index of a group box) to its rows, each
// {items: [indexes], grow}. `groupOf[i]` is the group box that holds item
// i, -1 for none.
export function reflowRows(items, groupOf) {
  const children = new Map();
  items.forEach((item, index) => {
    const parent = groupOf[index];
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(index);
  });
  const below = (index) => [index, ...(children.get(index) || []).flatMap(below)];
  const firstTabStop = (index) =>
    Math.min(...below(index).map((inner) => (isTabStop(items[inner]) ? inner : Infinity)));
  const holdsTree = (index) => below(index).some((inner) => items[inner].kind === 'TREEVIEW');
  const labelOf = new Map();
  items.forEach((item, index) => {
    if (item.label >= 0) labelOf.set(item.label, index);
  });

  const rows = new Map();
  for (const [container, members] of children) {
    // 1. Reading order, the labels of fields in this container aside.
    const labels = members.filter((index) => members.includes(labelOf.get(index)));
    const blocks = readingOrder(
      members.filter((index) => !labels.includes(index)),
      items,
    );
    // 2. Tab order: from the first block with tab stops on, the blocks with
    //    tab stops come together, in tab order; the blocks read before it
    //    stay before them, the others follow.
    const tabBlocks = blocks.filter((index) => firstTabStop(index) < Infinity);
    const first = blocks.findIndex((index) => firstTabStop(index) < Infinity);
    const before = first < 0 ? blocks : blocks.slice(0, first);
    const sequence = [
      ...before,
      ...tabBlocks.sort((a, b) => firstTabStop(a) - firstTabStop(b)),
      ...blocks.filter((index) => !before.includes(index) && !tabBlocks.includes(index)),
    ];
    // 3. and 4. The rows.
    const containerRows = [];
    for (const index of sequence) {
      const label = labels.find((candidate) => labelOf.get(candidate) === index);
      if (label !== undefined) containerRows.push({ items: [label], grow: false });
      const last = containerRows.at(-1);
      if (isButton(items[index]) && last && last.items.every((inner) => isButton(items[inner]))) {
        last.items.push(index);
      } else {
        containerRows.push({ items: [index], grow: holdsTree(index) });
      }
    }
    rows.set(container, containerRows);
  }
  return rows;
}
