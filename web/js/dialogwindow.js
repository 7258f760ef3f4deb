// A dialog window of the page: a dialog drawn from its template and run
// through the module.
//
// What a dialog window reproduces of the class library and its dialog
// manager, for every template alike:
// - controls at their template rectangles, in dialog units at the
//   desktop's scale (dialog base units 6 x 13 of its 8-point dialog font);
//   the template order is the order of the page and so the tab order, and
//   Tab and Shift+Tab go round the template's tab stops only (Window);
// - when it opens, the focus goes to the first tab stop if OnInitDialog
//   says so; when a window over it closes, the focus comes back to the
//   control that had it;
// - Enter presses the focused push button, else the default push button,
//   else sends IDOK; Escape sends IDCANCEL; a button click sends its id;
// - a window with a window menu (WS_SYSMENU) has its icon, which opens
//   the menu, and a close box; Alt+Space, Shift+F10, the menu key and a
//   right click on the window's face open the menu too;
// - a modal window is centred over its owner (a DS_CENTER one on the
//   page), can be moved by its title bar, and everything beneath it is
//   inert until it closes;
// - a window wider or taller than the page is scaled down to fit.
// Texts are only ever set as text. Results are read-only fields, named by
// their labels, that can be selected and copied, and each calculation's
// results are announced.
import { listenForContextMenu } from './gestures.js';
import { withPageEntries } from './menuentries.js';
import { isMenuOpen, showMenu, splitMnemonic } from './menu.js';
import { groupsOf, isButton, reflowRows } from './reflow.js';
import { TreeControl, iconSource } from './tree.js';
import { placeAtRectangle, unitsToPixelsX, unitsToPixelsY } from './units.js';
import { Window, makeFrame } from './window.js';

const hasStyle = (item, name) => item.style.includes(name);
const isStaticText = (item) =>
  item.kind === 'LTEXT' || item.kind === 'RTEXT' || item.kind === 'CTEXT';

export class DialogWindow extends Window {
  constructor(desktop, template, owner) {
    super(desktop, owner);
    this.constants = desktop.core.constants;
    this.template = template;
    this.hasTemplate = true;
    this.isForm = Array.isArray(template.inputs); // a calculation form, with its fields' names
    this.busy = false;
    this.controls = []; // {item, element} in template order
    this.byId = new Map(); // control id -> the first control with it
    this.tree = null;
    this.menu = [];
    this.centredOnPage = hasStyle(template, 'DS_CENTER');
    this.ended = new Promise((resolve) => {
      this.resolveEnded = resolve;
    });
    this.build();
  }

  build() {
    const template = this.template;
    const parts = makeFrame(`dialog dialog-${template.id}`, template.caption);
    Object.assign(this, parts);
    this.frame.setAttribute('role', 'dialog');
    this.frame.dataset.template = template.id;
    if (this.owner) this.frame.setAttribute('aria-modal', 'true');
    this.client.style.setProperty('--width', `${unitsToPixelsX(template.cx)}px`);
    this.client.style.setProperty('--height', `${unitsToPixelsY(template.cy)}px`);
    this.makeMovable(this.title);

    if (hasStyle(template, 'WS_SYSMENU')) {
      this.menuButton = document.createElement('button');
      this.menuButton.type = 'button';
      this.menuButton.className = 'menubutton';
      this.menuButton.tabIndex = -1;
      this.menuButton.setAttribute('aria-label', 'Window menu');
      this.menuButton.setAttribute('aria-haspopup', 'menu');
      this.menuIcon = document.createElement('img');
      this.menuIcon.alt = '';
      this.menuIcon.width = 16;
      this.menuIcon.height = 16;
      this.menuButton.append(this.menuIcon);
      this.menuButton.addEventListener('click', () =>
        this.openMenu(this.menuButton.getBoundingClientRect()),
      );
      this.title.prepend(this.menuButton);
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'closebox';
      close.tabIndex = -1;
      close.setAttribute('aria-label', 'Close');
      close.addEventListener('click', () => this.sysCommand(this.constants.SC_CLOSE));
      // The title bar's buttons work without taking the focus from the
      // control that has it, as the window's frame is no control.
      for (const button of [this.menuButton, close]) {
        button.addEventListener('mousedown', (event) => event.preventDefault());
      }
      this.title.append(close);
    }
    // The context menus: a right click or a long press on the window's
    // face, an edit or a result.
    listenForContextMenu(this.client, (target, at) =>
      this.contextMenu(target.closest('input[data-control]'), at),
    );

    const fieldOfLabel = new Map();
    template.items.forEach((item, index) => {
      if (item.label >= 0) fieldOfLabel.set(item.label, index);
    });
    const elements = template.items.map((item, index) =>
      this.createControl(item, index, fieldOfLabel),
    );
    this.arrange(elements);
    this.frame.addEventListener('keydown', (event) => this.onKeyDown(event));
  }

  controlId(index) {
    return `${this.id}-c${index}`;
  }

  // A text the program writes: a static text with an id (a result).
  isProgramText(item) {
    return isStaticText(item) && item.id !== this.constants.IDC_STATIC;
  }

  createControl(item, index, fieldOfLabel) {
    let element;
    if (isButton(item)) {
      element = document.createElement('button');
      element.type = 'button';
      element.className = item.kind === 'DEFPUSHBUTTON' ? 'pushbutton default' : 'pushbutton';
      element.textContent = splitMnemonic(item.text).shown;
      element.addEventListener('click', () => this.command(item.id));
    } else if (item.kind === 'GROUPBOX') {
      element = document.createElement('div');
      element.className = hasStyle(item, 'BS_CENTER') ? 'groupbox centred' : 'groupbox';
      element.setAttribute('role', 'group');
      const caption = document.createElement('span');
      caption.className = 'groupcaption';
      caption.id = `${this.controlId(index)}-caption`;
      caption.textContent = splitMnemonic(item.text).shown;
      element.setAttribute('aria-labelledby', caption.id);
      element.append(caption);
    } else if (this.isProgramText(item)) {
      // A text the program writes: a read-only field that can be selected and copied.
      element = document.createElement('input');
      element.type = 'text';
      element.readOnly = true;
      element.tabIndex = -1;
      element.className = `result ${item.kind.toLowerCase()}`;
      element.value = item.text;
    } else if (isStaticText(item)) {
      element = document.createElement(fieldOfLabel.has(index) ? 'label' : 'div');
      if (fieldOfLabel.has(index)) element.htmlFor = this.controlId(fieldOfLabel.get(index));
      element.className = `static ${item.kind.toLowerCase()}${hasStyle(item, 'SS_CENTERIMAGE') ? ' single' : ''}`;
      const text = document.createElement('span');
      text.textContent = splitMnemonic(item.text).shown;
      element.append(text);
    } else if (item.kind === 'EDITTEXT') {
      element = document.createElement('input');
      element.type = 'text';
      element.className = hasStyle(item, 'ES_RIGHT') ? 'edit right' : 'edit';
      if (!hasStyle(item, 'WS_BORDER')) element.classList.add('borderless');
      element.autocomplete = 'off';
      element.spellcheck = false;
      element.setAttribute('autocapitalize', 'off');
      element.setAttribute('autocorrect', 'off');
      element.value = item.text;
    } else if (item.kind === 'BITMAP') {
      element = document.createElement('img');
      element.className = 'picture';
      element.draggable = false;
      element.alt = `Picture ${item.image}`;
      element.src = `pictures/${item.image}.svg`;
      describePicture(element, item.image);
    } else if (item.kind === 'ICON') {
      element = document.createElement('img');
      element.className = 'icon';
      element.alt = '';
      element.width = 32;
      element.height = 32;
      element.src = `icons/${item.image}-32.png`;
      element.srcset = `icons/${item.image}-32.png 1x, icons/${item.image}-48.png 1.5x, icons/${item.image}.svg 2x`;
    } else if (item.kind === 'TREEVIEW') {
      this.tree = new TreeControl(this, item, this.controlId(index));
      element = this.tree.element;
    } else {
      throw new Error(`a control kind the page does not draw: ${item.kind}`);
    }
    element.id = this.controlId(index);
    if (hasStyle(item, 'WS_TABSTOP')) {
      element.dataset.tabstop = '';
      element.tabIndex = 0;
    } else if (element.tabIndex >= 0 && (isButton(item) || item.kind === 'EDITTEXT')) {
      element.tabIndex = -1; // reached by a click only
    }
    element.dataset.kind = item.kind;
    if (item.id !== this.constants.IDC_STATIC) element.dataset.control = item.id;
    this.controls.push({ item, element });
    if (item.id !== this.constants.IDC_STATIC && !this.byId.has(item.id))
      this.byId.set(item.id, element);
    return element;
  }

  // Controls inside a group box become its children (so that assistive
  // tools name the group), as long as that keeps the template's tab order;
  // otherwise every control stays at the top level.
  arrange(elements) {
    const items = this.template.items;
    const groupOf = groupsOf(items);
    // A group takes the place of the first of itself and its members.
    const placeOf = items.map((item, index) => index);
    groupOf.forEach((group, index) => {
      for (let up = group; up >= 0; up = groupOf[up]) placeOf[up] = Math.min(placeOf[up], index);
    });
    const order = (parent) =>
      items
        .map((item, index) => index)
        .filter((index) => groupOf[index] === parent)
        .sort((a, b) => placeOf[a] - placeOf[b] || a - b);
    const flatten = (parent) => order(parent).flatMap((index) => [index, ...flatten(index)]);
    const nested = flatten(-1);
    const tabOrder = (sequence) =>
      sequence.filter((index) => hasStyle(items[index], 'WS_TABSTOP')).join();
    const natural = items.map((item, index) => index);
    const nest = tabOrder(nested) === tabOrder(natural);

    const place = (parent, container) => {
      const origin =
        parent < 0
          ? { x: 0, y: 0 }
          : { x: unitsToPixelsX(items[parent].x), y: unitsToPixelsY(items[parent].y) };
      for (const index of nest ? order(parent) : natural) {
        placeAtRectangle(elements[index], items[index], origin);
        container.append(elements[index]);
        if (nest) place(index, elements[index]);
      }
    };
    place(-1, this.client);
    this.placeReflowed(elements, groupOf, nest);
    // A tree is named by the caption of the group box around it.
    items.forEach((item, index) => {
      if (item.kind === 'TREEVIEW' && groupOf[index] >= 0) {
        elements[index].setAttribute(
          'aria-labelledby',
          `${this.controlId(groupOf[index])}-caption`,
        );
      }
    });
  }

  // The one-column layout's places (reflow.js), as the style sheet's grid
  // areas: --reflow-area of each control, --reflow-rows and
  // --reflow-columns of the window's client area and of each group box
  // (whose first row is its caption). Where the controls of a group box
  // are not its children, its rows follow its own row at the top level.
  placeReflowed(elements, groupOf, nest) {
    const items = this.template.items;
    const rows = reflowRows(items, groupOf);
    const rowsOf = (container) =>
      (rows.get(container) || []).flatMap((row) =>
        !nest && row.items.length === 1 && rows.has(row.items[0])
          ? [row, ...rowsOf(row.items[0])]
          : [row],
      );
    const gcd = (a, b) => (b === 0 ? a : gcd(b, a % b));
    const lay = (container, element, firstRow) => {
      const shown = rowsOf(container);
      const columns = shown.reduce(
        (lcm, row) => (lcm * row.items.length) / gcd(lcm, row.items.length),
        1,
      );
      element.style.setProperty('--reflow-columns', columns);
      const heights = shown.map((row) => (row.grow ? 'minmax(0, 1fr)' : 'auto'));
      element.style.setProperty(
        '--reflow-rows',
        [...Array(firstRow - 1).fill('auto'), ...heights].join(' '),
      );
      shown.forEach((row, r) => {
        const span = columns / row.items.length;
        row.items.forEach((index, i) => {
          elements[index].style.setProperty(
            '--reflow-area',
            `${firstRow + r} / ${i * span + 1} / span 1 / span ${span}`,
          );
          if (nest && rows.has(index)) lay(index, elements[index], 2);
        });
      });
    };
    lay(-1, this.client, 1);
  }

  // --- the module's state ----------------------------------------------

  firstFocus(state) {
    if (state.focus) this.focusFirstTabStop();
  }

  applyState(state) {
    for (const [id, text] of state.texts) {
      const element = this.byId.get(id);
      if (!element) continue;
      if (element.tagName === 'INPUT') {
        // An unchanged edit keeps its caret and selection.
        if (element.value !== text) element.value = text;
      } else if (element.tagName === 'BUTTON') {
        element.textContent = splitMnemonic(text).shown;
      } else if (element.classList.contains('groupbox')) {
        element.querySelector('.groupcaption').textContent = splitMnemonic(text).shown;
      } else if (element.classList.contains('static')) {
        element.firstElementChild.textContent = splitMnemonic(text).shown;
      }
    }
    if (state.icons && this.menuIcon) {
      const small = state.icons[1] >= 0 ? state.icons[1] : state.icons[0];
      if (small >= 0) iconSource(small, this.menuIcon);
    }
    if (state.menu) this.menu = state.menu;
    if (state.tree && this.tree) this.tree.setState(state.tree);
  }

  // Message boxes first (the program showed them before it wrote its
  // texts), then the texts, then the dialogs it asked for, one after the
  // other; then, if the dialog ended, it closes.
  async handleState(state, { announce = false, applied = false } = {}) {
    for (const message of state.messages) await this.desktop.messageBox(message, this);
    if (!applied) this.applyState(state);
    this.doEdits(state);
    if (announce && !state.ended) this.announceResults();
    for (const id of state.run) await this.desktop.run(id, this);
    if (state.ended) this.close(state.result);
    return state;
  }

  // What the program asked of the page's controls and clipboard: the
  // browser's own editing commands on the edit or result, so that Ctrl+Z
  // takes back what they did.
  doEdits(state) {
    for (const edit of state.edits || []) {
      const element = this.byId.get(edit.id);
      if (!element || element.tagName !== 'INPUT') continue;
      element.focus();
      if (edit.edit === 'select') {
        element.setSelectionRange(edit.start, edit.end < 0 ? element.value.length : edit.end);
      } else if (edit.edit === 'paste') {
        if (navigator.clipboard && navigator.clipboard.readText) {
          navigator.clipboard
            .readText()
            .then((text) => {
              element.focus();
              document.execCommand('insertText', false, text);
            })
            .catch(() => {});
        }
      } else {
        const command = { undo: 'undo', cut: 'cut', copy: 'copy', clear: 'delete' }[edit.edit];
        if (command) document.execCommand(command);
      }
    }
    if (typeof state.clipboard === 'string') copyText(state.clipboard);
  }

  // The context menu of an edit or a result (`control`), or of the window
  // (null), at a point of the page: the program's entries as the desktop
  // shows them (CDialog::OnContextMenu, through the module), then the
  // page's own (menuentries.js). A window whose menu would be empty shows
  // its window menu, as the program asks.
  async contextMenu(control, at) {
    if (this.busy || isMenuOpen()) return;
    if (control && document.activeElement !== control) control.focus();
    const id = control ? Number(control.dataset.control) : 0;
    const edit = {
      start: control ? control.selectionStart : 0,
      end: control ? control.selectionEnd : 0,
      canUndo: Boolean(control && document.queryCommandEnabled('undo')),
      clipboard: Boolean(navigator.clipboard && navigator.clipboard.readText),
    };
    const state = await this.act(() =>
      this.desktop.core.contextMenu(this.handle, id, this.typedTexts(), edit),
    );
    if (!state || !state.popup) return;
    const kind = !control ? 'window' : control.classList.contains('result') ? 'result' : 'edit';
    const program = state.popup.items.map((item) => ({ ...item, system: state.popup.system }));
    const entries = withPageEntries(program, { window: this, control: id, kind });
    if (entries.length === 0) return;
    const chosen = await showMenu(entries, at.x, at.y, {
      labelledBy: this.caption.id,
      large: this.reflowed,
    });
    if (!chosen) return;
    if (chosen.run) chosen.run();
    else if (chosen.system) this.sysCommand(chosen.id);
    else this.menuCommand(chosen.id);
  }

  menuCommand(id) {
    return this.act(() => this.desktop.core.command(this.handle, id, this.typedTexts()));
  }

  announceResults() {
    const lines = [];
    for (const { item, element } of this.controls) {
      if (!this.isProgramText(item)) continue;
      const label = element.labels && element.labels[0] ? element.labels[0].textContent.trim() : '';
      lines.push(`${label} ${element.value}`.trim());
    }
    if (lines.length > 0) this.desktop.announce(lines.join('\n'));
  }

  close(result) {
    this.desktop.core.release(this.handle);
    this.desktop.remove(this);
    this.resolveEnded(result);
  }

  // Runs a module call unless one is running; its state is then handled.
  // Should the module itself fail, the program stops (Desktop.fail).
  async act(call, options) {
    if (this.busy) return null;
    this.busy = true;
    try {
      let state;
      try {
        state = call();
      } catch (error) {
        this.desktop.fail(error);
        return null;
      }
      return await this.handleState(state, options);
    } finally {
      this.busy = false;
    }
  }

  typedTexts() {
    return this.controls
      .filter(({ item }) => item.kind === 'EDITTEXT')
      .map(({ item, element }) => [item.id, element.value]);
  }

  async command(id) {
    const state = await this.act(
      () => this.desktop.core.command(this.handle, id, this.typedTexts()),
      { announce: true },
    );
    if (state && !state.ended && this.isForm && id === this.constants.IDC_CALCULATE) {
      this.desktop.calculated(this);
    }
    return state;
  }

  // A link's texts typed into the form's inputs, then "Calculate".
  typeAndCalculate(texts) {
    for (const [id, text] of texts) this.byId.get(id).value = text;
    return this.command(this.constants.IDC_CALCULATE);
  }

  // The main window opens a form as the user does: its leaf selected in
  // the tree, the branches above it opened, then the default button ("GO
  // TO SELECTION").
  openLeaf(form) {
    const path = this.tree ? this.tree.pathTo(form) : [];
    if (path.length === 0) return;
    for (const branch of path.slice(0, -1)) this.treeExpand(branch, this.constants.TVE_EXPAND);
    this.treeSelect(path.at(-1));
    const button = this.defaultButton();
    if (button) button.click();
  }

  sysCommand(id) {
    return this.act(() => this.desktop.core.sysCommand(this.handle, id));
  }

  // The tree's reports (TreeControl); the tree is redrawn from the answer.
  treeSelect(item) {
    this.applyState(this.desktop.core.treeSelect(this.handle, item));
  }
  treeExpand(item, code) {
    this.applyState(this.desktop.core.treeExpand(this.handle, item, code));
  }
  async treeDoubleClick() {
    const state = await this.act(() => this.desktop.core.treeDoubleClick(this.handle));
    return state ? state.lresult : 1;
  }

  async openMenu(at) {
    if (this.menu.length === 0 || this.busy) return;
    const chosen = await showMenu(this.menu, at.left, at.bottom, {
      labelledBy: this.caption.id,
      large: this.reflowed,
    });
    if (chosen) this.sysCommand(chosen.id);
  }

  defaultButton() {
    const entry = this.controls.find(({ item }) => item.kind === 'DEFPUSHBUTTON');
    return entry ? entry.element : null;
  }

  onKeyDown(event) {
    if (event.isComposing) return;
    const plain = !event.altKey && !event.ctrlKey && !event.metaKey;
    if (event.key === 'Enter' && plain && !event.shiftKey) {
      const focused = document.activeElement;
      const button =
        focused && focused.tagName === 'BUTTON' && this.client.contains(focused)
          ? focused
          : this.defaultButton();
      if (button) button.click();
      else this.command(this.constants.IDOK);
      event.preventDefault();
    } else if (event.key === 'Escape' && plain) {
      this.command(this.constants.IDCANCEL);
      event.preventDefault();
    } else if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
      this.tab(event);
    } else if (this.menu.length > 0 && event.key === ' ' && event.altKey) {
      const box = this.frame.getBoundingClientRect();
      this.openMenu({ left: box.left, bottom: box.top + this.title.offsetHeight });
      event.preventDefault();
    } else if ((event.key === 'F10' && event.shiftKey) || event.key === 'ContextMenu') {
      // The menu of the focused edit or result, else of the window, below
      // the focused control.
      const focused = document.activeElement;
      const control = focused && focused.matches('input[data-control]') ? focused : null;
      const box = (this.client.contains(focused) ? focused : this.client).getBoundingClientRect();
      this.contextMenu(control, { x: box.left, y: box.bottom });
      event.preventDefault();
    }
  }
}

// Puts a text on the clipboard; where the browser does not let the page,
// nothing happens.
export function copyText(text) {
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(text).catch(() => {});
  }
}

// The <title> of a picture's drawing is its text alternative.
async function describePicture(image, number) {
  try {
    const response = await fetch(`pictures/${number}.svg`);
    if (!response.ok) return;
    const drawing = new DOMParser().parseFromString(await response.text(), 'image/svg+xml');
    const title = drawing.querySelector('svg > title');
    if (title && title.textContent.trim())
      image.alt = title.textContent.trim().replace(/\s+/g, ' ');
  } catch {
    // The picture keeps its plain name.
  }
}
