// The tree control of a template (TREEVIEW): what the class library's tree
// view does on the page. The items, their labels, order, bold state, images
// and expansion are the module's (the program builds the tree); the page
// shows them and reports what the user does:
// - a click selects the item (the click on an expand button only works the
//   button); a double-click, or a double tap, selects the item under the
//   pointer and tells the dialog (NM_DBLCLK), and when the dialog answers 0
//   the tree opens or closes the item itself;
// - the keys of the tree view: Up, Down, Home, End, Page Up, Page Down,
//   Right and Left (open, into, close, out), + and - of the keypad,
//   Backspace (to the parent) and typing the start of a label;
// - Enter is the dialog's (its default button);
// - in a window laid out in one column (a phone), a tree is a list: a tap
//   or click on a branch opens or closes it, and the second tap or click of
//   a double one does nothing more; a double tap or click on a leaf still
//   opens its form, and its tap goes no further (not into the form);
// - nothing is selected until the tree gets the focus, which selects its
//   first item; the selection is shown only while the tree has the focus.
// It is one ARIA tree, its items named by their labels.

const DOUBLE_TAP_MS = 500;
const TYPE_AHEAD_MS = 1000;

// The pixel drawings of an icon, by size; the page picks the one for the
// screen's pixel ratio, as the desktop picks the drawing for its size.
export function iconSource(image, element) {
  element.src = `icons/${image}-16.png`;
  element.srcset = `icons/${image}-16.png 1x, icons/${image}-32.png 2x, icons/${image}-48.png 3x`;
}

export class TreeControl {
  // `host` is the dialog window: it sends the tree's reports to the module
  // and takes back the dialog's state.
  constructor(host, item, idPrefix) {
    this.host = host;
    this.codes = host.constants; // TVE_EXPAND, TVE_COLLAPSE, TVE_TOGGLE
    this.idPrefix = idPrefix;
    this.element = document.createElement('div');
    this.element.className = 'tree';
    this.element.setAttribute('role', 'tree');
    this.element.tabIndex = item.style.includes('WS_TABSTOP') ? 0 : -1;
    this.items = new Map(); // item number -> {item, parent, level, siblings, index}
    this.rows = []; // shown item numbers, top to bottom
    this.caret = -1;
    this.lastTap = { item: -1, time: 0 };
    this.typed = { text: '', time: 0 };

    this.element.addEventListener('keydown', (event) => this.onKeyDown(event));
    this.element.addEventListener('focus', () => this.onFocus());
    this.element.addEventListener('mousedown', (event) => this.onMouseDown(event));
    this.element.addEventListener('dblclick', (event) => this.onDoubleClick(event));
    this.element.addEventListener('pointerup', (event) => this.onPointerUp(event));
    this.element.addEventListener('click', (event) => this.onClick(event));
    // The touch that made a double tap ends here: no mouse events and no
    // click follow it (to the tree, or to a form that opened under it).
    this.swallowTouch = false;
    this.element.addEventListener(
      'touchend',
      (event) => {
        if (!this.swallowTouch) return;
        this.swallowTouch = false;
        event.preventDefault();
      },
      { passive: false },
    );
  }

  // The tree as the module holds it: {caret, items: [{item, text, bold,
  // expanded, button, image, selectedImage, children}]}.
  setState(tree) {
    this.items.clear();
    const walk = (items, parent, level) => {
      items.forEach((entry, index) => {
        this.items.set(entry.item, { entry, parent, level, siblings: items, index });
        walk(entry.children, entry.item, level + 1);
      });
    };
    walk(tree.items, -1, 0);
    this.topLevel = tree.items;
    this.caret = tree.caret;
    this.render();
  }

  // The shown rows are drawn again only when they change; a new selection
  // only moves the highlight, so the rows under a pointer stay the same.
  render() {
    const rows = [];
    const show = (items) => {
      for (const entry of items) {
        rows.push(entry.item);
        if (entry.expanded) show(entry.children);
      }
    };
    show(this.topLevel);
    if (rows.join() !== this.rows.join() || this.element.childElementCount !== rows.length) {
      this.rows = rows;
      const fragment = document.createDocumentFragment();
      for (const number of this.rows) fragment.append(this.renderRow(number));
      this.element.replaceChildren(fragment);
    } else {
      for (const row of this.element.children) {
        const number = Number(row.dataset.item);
        const { entry } = this.items.get(number);
        const caret = number === this.caret;
        row.classList.toggle('caret', caret);
        row.setAttribute('aria-selected', caret ? 'true' : 'false');
        const icon = caret ? entry.selectedImage : entry.image;
        const image = row.querySelector('.image');
        if (icon >= 0 && image.getAttribute('src') !== `icons/${icon}-16.png`)
          iconSource(icon, image);
      }
    }
    if (this.caret >= 0 && this.rows.includes(this.caret)) {
      this.element.setAttribute('aria-activedescendant', this.rowId(this.caret));
    } else {
      this.element.removeAttribute('aria-activedescendant');
    }
  }

  // The items from the top level down to the leaf of a form; [] for none.
  pathTo(form) {
    for (const [number, { entry }] of this.items) {
      if (entry.form !== form || entry.children.length > 0) continue;
      const path = [number];
      for (let up = this.items.get(number).parent; up >= 0; up = this.items.get(up).parent) {
        path.unshift(up);
      }
      return path;
    }
    return [];
  }

  rowId(number) {
    return `${this.idPrefix}-item${number}`;
  }

  hasNextSibling(number) {
    const { siblings, index } = this.items.get(number);
    return index + 1 < siblings.length;
  }

  renderRow(number) {
    const { entry, level, siblings, index } = this.items.get(number);
    const row = document.createElement('div');
    row.className = 'row';
    row.id = this.rowId(number);
    row.dataset.item = number;
    row.setAttribute('role', 'treeitem');
    row.setAttribute('aria-level', level + 1);
    row.setAttribute('aria-setsize', siblings.length);
    row.setAttribute('aria-posinset', index + 1);
    row.setAttribute('aria-selected', number === this.caret ? 'true' : 'false');
    if (entry.button) row.setAttribute('aria-expanded', entry.expanded ? 'true' : 'false');
    if (number === this.caret) row.classList.add('caret');

    // Lines: one column per ancestor, continued where that ancestor has a
    // sibling below; then the item's own joint and, if it has one, its button.
    const ancestors = [];
    for (let up = this.items.get(number).parent; up >= 0; up = this.items.get(up).parent)
      ancestors.unshift(up);
    for (const ancestor of ancestors) {
      const column = document.createElement('span');
      column.className = this.hasNextSibling(ancestor) ? 'indent line' : 'indent';
      row.append(column);
    }
    const joint = document.createElement('span');
    joint.className = 'joint';
    if (level === 0 && index === 0) joint.classList.add('first');
    if (index + 1 === siblings.length) joint.classList.add('last');
    if (entry.button) {
      const button = document.createElement('span');
      button.className = entry.expanded ? 'expander open' : 'expander';
      joint.append(button);
    }
    row.append(joint);

    const image = document.createElement('img');
    image.className = 'image';
    image.alt = '';
    image.width = 16;
    image.height = 16;
    image.draggable = false;
    const icon = number === this.caret ? entry.selectedImage : entry.image;
    if (icon >= 0) iconSource(icon, image);
    row.append(image);

    const label = document.createElement('span');
    label.className = entry.bold ? 'label bold' : 'label';
    label.textContent = entry.text;
    row.append(label);
    return row;
  }

  // --- reports to the dialog -------------------------------------------

  select(number) {
    if (number === this.caret) return;
    this.host.treeSelect(number);
    this.scrollToCaret();
  }

  expand(number, code) {
    const { entry } = this.items.get(number);
    const collapsing =
      code === this.codes.TVE_COLLAPSE || (code === this.codes.TVE_TOGGLE && entry.expanded);
    // An item closed over the selection takes the selection, as in the tree view.
    if (collapsing && this.caret >= 0 && this.isBelow(this.caret, number))
      this.host.treeSelect(number);
    this.host.treeExpand(number, code);
  }

  isBelow(number, ancestor) {
    for (let up = this.items.get(number).parent; up >= 0; up = this.items.get(up).parent) {
      if (up === ancestor) return true;
    }
    return false;
  }

  // The selected row is scrolled into view, up or down only: a long label
  // does not push the tree sideways.
  scrollToCaret() {
    const row =
      this.caret >= 0 ? this.element.querySelector(`#${CSS.escape(this.rowId(this.caret))}`) : null;
    if (!row) return;
    const top = row.offsetTop - this.element.clientTop;
    const bottom = top + row.offsetHeight;
    const view = this.element;
    if (top < view.scrollTop) view.scrollTop = top;
    else if (bottom > view.scrollTop + view.clientHeight)
      view.scrollTop = bottom - view.clientHeight;
  }

  async doubleClick(number) {
    if (number >= 0) this.select(number);
    const lresult = await this.host.treeDoubleClick();
    // The dialog has had its say (a whole form may have run meanwhile).
    const target = number >= 0 ? number : this.caret;
    if (
      lresult === 0 &&
      target >= 0 &&
      this.items.has(target) &&
      this.items.get(target).entry.button
    ) {
      this.expand(target, this.codes.TVE_TOGGLE);
    }
  }

  // --- the user --------------------------------------------------------

  rowOf(event) {
    const row = event.target.closest('.row');
    return row && this.element.contains(row) ? Number(row.dataset.item) : -1;
  }

  // A tree that gets the focus with nothing selected selects its first
  // shown item, as the tree view does: the focus is always on an item.
  onFocus() {
    if (this.caret < 0 && this.rows.length > 0) this.select(this.rows[0]);
  }

  onMouseDown(event) {
    if (event.button !== 0) return;
    const number = this.rowOf(event);
    if (number < 0) return; // blank space keeps the selection
    if (event.target.closest('.expander')) {
      event.preventDefault(); // the button works without taking the focus away
      this.element.focus();
      this.expand(number, this.codes.TVE_TOGGLE);
      return;
    }
    this.select(number);
  }

  isBranch(number) {
    return number >= 0 && Boolean(this.items.get(number).entry.button);
  }

  onDoubleClick(event) {
    if (event.button !== 0 || event.target.closest('.expander')) return;
    const number = this.rowOf(event);
    // A list's branch was opened or closed by the first click already.
    if (this.host.reflowed && this.isBranch(number)) return;
    this.doubleClick(number);
  }

  // A list's branch opens and closes by a click or tap on it.
  onClick(event) {
    if (!this.host.reflowed || event.detail > 1 || event.target.closest('.expander')) return;
    const number = this.rowOf(event);
    if (this.isBranch(number)) this.expand(number, this.codes.TVE_TOGGLE);
  }

  // Touch screens send their own double-click, or none: two taps on one
  // item are one double tap, whatever the browser makes of them.
  onPointerUp(event) {
    if (event.pointerType === 'mouse' || event.target.closest('.expander')) return;
    const number = this.rowOf(event);
    const now = event.timeStamp;
    if (number >= 0 && number === this.lastTap.item && now - this.lastTap.time < DOUBLE_TAP_MS) {
      this.lastTap = { item: -1, time: 0 };
      this.swallowTouch = true;
      if (!(this.host.reflowed && this.isBranch(number))) this.doubleClick(number);
      return;
    }
    this.lastTap = { item: number, time: now };
  }

  onKeyDown(event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const at = this.rows.indexOf(this.caret);
    const pageRows = Math.max(
      1,
      Math.floor(this.element.clientHeight / (this.element.firstElementChild?.offsetHeight || 18)) -
        1,
    );
    const moveTo = (index) => {
      const clamped = Math.min(Math.max(index, 0), this.rows.length - 1);
      if (this.rows.length > 0) this.select(this.rows[clamped]);
    };
    const current = at >= 0 ? this.items.get(this.caret) : null;
    switch (event.key) {
      case 'ArrowDown':
        moveTo(at < 0 ? 0 : at + 1);
        break;
      case 'ArrowUp':
        moveTo(at < 0 ? 0 : at - 1);
        break;
      case 'Home':
        moveTo(0);
        break;
      case 'End':
        moveTo(this.rows.length - 1);
        break;
      case 'PageDown':
        moveTo(at < 0 ? 0 : at + pageRows);
        break;
      case 'PageUp':
        moveTo(at < 0 ? 0 : at - pageRows);
        break;
      case 'ArrowRight':
        if (!current) {
          moveTo(0);
          break;
        }
        if (current.entry.button && !current.entry.expanded)
          this.expand(this.caret, this.codes.TVE_EXPAND);
        else if (current.entry.expanded && current.entry.children.length > 0)
          this.select(current.entry.children[0].item);
        break;
      case 'ArrowLeft':
        if (!current) {
          moveTo(0);
          break;
        }
        if (current.entry.expanded) this.expand(this.caret, this.codes.TVE_COLLAPSE);
        else if (current.parent >= 0) this.select(current.parent);
        break;
      case 'Backspace':
        if (current && current.parent >= 0) this.select(current.parent);
        break;
      case '+':
      case '-':
        if (!current || !current.entry.button) return;
        this.expand(
          this.caret,
          event.key === '+' ? this.codes.TVE_EXPAND : this.codes.TVE_COLLAPSE,
        );
        break;
      default:
        if (event.key.length !== 1 || (event.key === ' ' && this.typed.text === '')) return;
        this.typeAhead(event.key, event.timeStamp);
    }
    event.preventDefault();
  }

  // Typing selects the next shown item whose label starts with what was
  // typed (case ignored); a pause starts a new search.
  typeAhead(key, now) {
    this.typed.text = now - this.typed.time > TYPE_AHEAD_MS ? key : this.typed.text + key;
    this.typed.time = now;
    // One letter, or the same letter again and again: on to the next label
    // with it; other letters typed together: the label that starts so.
    const repeated = [...this.typed.text].every((letter) => letter === this.typed.text[0]);
    const wanted = (repeated ? this.typed.text[0] : this.typed.text).toLowerCase();
    const start = Math.max(this.rows.indexOf(this.caret), 0);
    const first = repeated ? 1 : 0;
    for (let step = first; step < this.rows.length + first; step++) {
      const number = this.rows[(start + step) % this.rows.length];
      if (this.items.get(number).entry.text.toLowerCase().startsWith(wanted)) {
        this.select(number);
        return;
      }
    }
  }
}
