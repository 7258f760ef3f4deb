// The windows of the page: every dialog drawn from its template, run
// through the module, and the message box.
//
// What a dialog window reproduces of the class library and its dialog
// manager, for every template alike:
// - controls at their template rectangles, in dialog units at the
//   desktop's scale (dialog base units 6 x 13 of its 8-point dialog font);
//   the template order is the order of the page and so the tab order, and
//   Tab and Shift+Tab go round the template's tab stops only;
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
import { IDCANCEL, IDOK } from './core.js';
import { showMenu, splitMnemonic } from './menu.js';
import { TreeControl, iconSource } from './tree.js';

export const BASE_UNITS = { width: 6, height: 13 };
const IDC_STATIC = -1;
const SC_CLOSE = 0xf060;
const FIT_MARGIN = 4;  // pixels kept free around a window scaled to fit

// value * numerator / denominator, rounded half away from zero (MulDiv).
export function mulDiv(value, numerator, denominator) {
  const product = value * numerator;
  const magnitude = Math.floor((Math.abs(product) * 2 + denominator) / (denominator * 2));
  return product < 0 ? -magnitude : magnitude;
}
export const unitsToPixelsX = (units) => mulDiv(units, BASE_UNITS.width, 4);
export const unitsToPixelsY = (units) => mulDiv(units, BASE_UNITS.height, 8);

function rectangle(element, item, origin = { x: 0, y: 0 }) {
  element.style.left = `${unitsToPixelsX(item.x) - origin.x}px`;
  element.style.top = `${unitsToPixelsY(item.y) - origin.y}px`;
  element.style.width = `${unitsToPixelsX(item.cx)}px`;
  element.style.height = `${unitsToPixelsY(item.cy)}px`;
}

const hasStyle = (item, name) => item.style.includes(name);
const isStaticText = (item) => item.kind === 'LTEXT' || item.kind === 'RTEXT' || item.kind === 'CTEXT';
const isProgramText = (item) => isStaticText(item) && item.id !== IDC_STATIC;
const isButton = (item) => item.kind === 'PUSHBUTTON' || item.kind === 'DEFPUSHBUTTON';

let windowCount = 0;

// A one-line text wider than its rectangle is condensed until it fits, as
// far as to 85 % of its width, as the desktop condenses its font.
const MINIMUM_STRETCH = 0.85;
function fitTexts(frame) {
  for (const text of frame.querySelectorAll('.static.single > span')) {
    text.style.transform = '';
    const available = text.parentElement.clientWidth;
    const needed = text.getBoundingClientRect().width;
    if (needed > available && needed > 0) {
      text.style.transform = `scaleX(${Math.max(available / needed, MINIMUM_STRETCH)})`;
    }
  }
}

// The title bar and frame of a window; `caption` is plain text.
function makeFrame(className, caption) {
  const id = `w${++windowCount}`;
  const frame = document.createElement('div');
  frame.className = `window ${className}`;
  frame.id = id;
  const title = document.createElement('div');
  title.className = 'titlebar';
  const text = document.createElement('span');
  text.className = 'caption';
  text.id = `${id}-caption`;
  text.textContent = caption;
  title.append(text);
  const client = document.createElement('div');
  client.className = 'client';
  frame.append(title, client);
  frame.setAttribute('aria-labelledby', text.id);
  return { id, frame, title, caption: text, client };
}

// ---------------------------------------------------------------------------

export class Desktop {
  constructor(element, core, announcer) {
    this.element = element;
    this.core = core;
    this.announcer = announcer;
    this.windows = [];  // bottom first; the last one is active
    this.templates = new Map();
    window.addEventListener('resize', () => this.layout());
  }

  template(id) {
    if (!this.templates.has(id)) this.templates.set(id, this.core.template(id));
    return this.templates.get(id);
  }

  // Runs the dialog of a template until it ends; answers its result.
  async run(templateId, owner = null) {
    const dialog = new DialogWindow(this, this.template(templateId), owner);
    const state = this.core.open(templateId);
    dialog.handle = state.dialog;
    dialog.applyState(state);  // before it is shown: the page is laid out once
    this.add(dialog);
    dialog.firstFocus(state);
    await dialog.handleState(state, { applied: true });
    return dialog.ended;
  }

  // The message box: its text, its caption, one OK button. Answers when
  // it is closed.
  messageBox(message, owner) {
    const box = new MessageBox(this, message, owner);
    this.add(box);
    return box.closed;
  }

  add(shown) {
    const owner = this.windows.at(-1);
    if (owner) {
      owner.lastFocus = document.activeElement;
      owner.setActive(false);
    }
    this.windows.push(shown);
    this.element.append(shown.frame);
    shown.setActive(true);
    fitTexts(shown.frame);
    this.place(shown);
  }

  remove(closed) {
    const index = this.windows.indexOf(closed);
    if (index < 0) return;
    this.windows.splice(index, 1);
    closed.frame.remove();
    const top = this.windows.at(-1);
    if (top) {
      top.setActive(true);
      const focus = top.lastFocus;
      if (focus && focus.isConnected && top.frame.contains(focus)) focus.focus();
      else top.focusFirstTabStop();
    }
  }

  // The scale that makes a window fit the page, and its place: centred on
  // the page (DS_CENTER, or no owner) or over its owner, kept on the page.
  place(shown) {
    const width = shown.frame.offsetWidth;
    const height = shown.frame.offsetHeight;
    const scale = Math.min(1, (innerWidth - 2 * FIT_MARGIN) / width, (innerHeight - 2 * FIT_MARGIN) / height);
    shown.scale = scale > 0 ? scale : 1;
    shown.frame.style.transform = shown.scale < 1 ? `scale(${shown.scale})` : '';
    const shownWidth = width * shown.scale;
    const shownHeight = height * shown.scale;
    let left;
    let top;
    if (shown.position) {
      ({ left, top } = shown.position);
    } else {
      const around = shown.owner && !shown.centredOnPage ? shown.owner.frame.getBoundingClientRect()
        : { left: 0, top: 0, width: innerWidth, height: innerHeight };
      left = around.left + (around.width - shownWidth) / 2;
      top = around.top + (around.height - shownHeight) / 2;
    }
    left = Math.max(0, Math.min(left, innerWidth - shownWidth));
    top = Math.max(0, Math.min(top, innerHeight - shownHeight));
    shown.frame.style.left = `${Math.round(left)}px`;
    shown.frame.style.top = `${Math.round(top)}px`;
  }

  layout() {
    for (const shown of this.windows) this.place(shown);
  }

  // The module has failed (it cannot go on after that): every window goes,
  // and the page says so and offers to start again.
  fail(error) {
    for (const shown of this.windows) shown.frame.remove();
    this.windows = [];
    this.element.dispatchEvent(new CustomEvent('kalvex-failed', { detail: error }));
  }

  announce(text) {
    // A change of the live region's text is what gets read; the same
    // results twice are read twice.
    this.announcer.textContent = '';
    requestAnimationFrame(() => { this.announcer.textContent = text; });
  }
}

// What every window shares: frame, activation, focus, moving.
class Window {
  constructor(desktop, owner) {
    this.desktop = desktop;
    this.owner = owner;
    this.scale = 1;
    this.position = null;  // set once the user moves it
    this.lastFocus = null;
  }

  setActive(active) {
    this.frame.classList.toggle('inactive', !active);
    this.frame.inert = !active;
  }

  // The tab stops, in template order.
  tabStops() {
    return [...this.frame.querySelectorAll('[data-tabstop]')].filter((element) => !element.disabled);
  }

  focusFirstTabStop() {
    const first = this.tabStops()[0];
    if (first) first.focus();
  }

  // Tab and Shift+Tab go round the tab stops.
  tab(event) {
    const stops = this.tabStops();
    if (stops.length === 0) return;
    const at = stops.indexOf(document.activeElement);
    const next = event.shiftKey ? (at <= 0 ? stops.length - 1 : at - 1) : (at + 1) % stops.length;
    stops[next].focus();
    event.preventDefault();
  }

  // The title bar moves the window, by mouse, pen or finger.
  makeMovable(title) {
    title.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 || event.target.closest('button')) return;
      const start = { x: event.clientX, y: event.clientY };
      const frame = this.frame.getBoundingClientRect();
      title.setPointerCapture(event.pointerId);
      const move = (moved) => {
        this.position = { left: frame.left + moved.clientX - start.x, top: frame.top + moved.clientY - start.y };
        this.desktop.place(this);
      };
      const end = () => {
        title.removeEventListener('pointermove', move);
        title.removeEventListener('pointerup', end);
        title.removeEventListener('pointercancel', end);
      };
      title.addEventListener('pointermove', move);
      title.addEventListener('pointerup', end);
      title.addEventListener('pointercancel', end);
      event.preventDefault();
    });
  }
}

// ---------------------------------------------------------------------------

export class DialogWindow extends Window {
  constructor(desktop, template, owner) {
    super(desktop, owner);
    this.template = template;
    this.busy = false;
    this.controls = [];     // {item, element} in template order
    this.byId = new Map();  // control id -> the first control with it
    this.tree = null;
    this.menu = [];
    this.centredOnPage = hasStyle(template, 'DS_CENTER');
    this.ended = new Promise((resolve) => { this.resolveEnded = resolve; });
    this.build();
  }

  build() {
    const template = this.template;
    const parts = makeFrame(`dialog dialog-${template.id}`, template.caption);
    Object.assign(this, parts);
    this.frame.setAttribute('role', 'dialog');
    this.frame.dataset.template = template.id;
    if (this.owner) this.frame.setAttribute('aria-modal', 'true');
    this.client.style.width = `${unitsToPixelsX(template.cx)}px`;
    this.client.style.height = `${unitsToPixelsY(template.cy)}px`;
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
      this.menuButton.addEventListener('click', () => this.openMenu(this.menuButton.getBoundingClientRect()));
      this.title.prepend(this.menuButton);
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'closebox';
      close.tabIndex = -1;
      close.setAttribute('aria-label', 'Close');
      close.addEventListener('click', () => this.sysCommand(SC_CLOSE));
      this.title.append(close);
      this.client.addEventListener('contextmenu', (event) => {
        if (event.target.closest('[data-tabstop], .result')) return;  // controls keep their own
        event.preventDefault();
        this.openMenu({ left: event.clientX, bottom: event.clientY });
      });
    }

    const fieldOfLabel = new Map();
    template.items.forEach((item, index) => {
      if (item.label >= 0) fieldOfLabel.set(item.label, index);
    });
    const elements = template.items.map((item, index) => this.createControl(item, index, fieldOfLabel));
    this.arrange(elements);
    this.frame.addEventListener('keydown', (event) => this.onKeyDown(event));
  }

  controlId(index) { return `${this.id}-c${index}`; }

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
    } else if (isProgramText(item)) {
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
      element.tabIndex = -1;  // reached by a click only
    }
    element.dataset.kind = item.kind;
    if (item.id !== IDC_STATIC) element.dataset.control = item.id;
    this.controls.push({ item, element });
    if (item.id !== IDC_STATIC && !this.byId.has(item.id)) this.byId.set(item.id, element);
    return element;
  }

  // Controls inside a group box become its children (so that assistive
  // tools name the group), as long as that keeps the template's tab order;
  // otherwise every control stays at the top level.
  arrange(elements) {
    const items = this.template.items;
    const inside = (inner, outer) => inner.x >= outer.x && inner.y >= outer.y &&
      inner.x + inner.cx <= outer.x + outer.cx && inner.y + inner.cy <= outer.y + outer.cy;
    const groupOf = items.map((item, index) => {
      let best = -1;
      items.forEach((group, candidate) => {
        if (group.kind !== 'GROUPBOX' || candidate === index || !inside(item, group)) return;
        if (best < 0 || group.cx * group.cy < items[best].cx * items[best].cy) best = candidate;
      });
      return best;
    });
    // A group takes the place of the first of itself and its members.
    const placeOf = items.map((item, index) => index);
    groupOf.forEach((group, index) => {
      for (let up = group; up >= 0; up = groupOf[up]) placeOf[up] = Math.min(placeOf[up], index);
    });
    const order = (parent) => items.map((item, index) => index)
      .filter((index) => groupOf[index] === parent)
      .sort((a, b) => placeOf[a] - placeOf[b] || a - b);
    const flatten = (parent) => order(parent).flatMap((index) => [index, ...flatten(index)]);
    const nested = flatten(-1);
    const tabOrder = (sequence) => sequence.filter((index) => hasStyle(items[index], 'WS_TABSTOP')).join();
    const natural = items.map((item, index) => index);
    const nest = tabOrder(nested) === tabOrder(natural);

    const place = (parent, container) => {
      const origin = parent < 0 ? { x: 0, y: 0 }
        : { x: unitsToPixelsX(items[parent].x), y: unitsToPixelsY(items[parent].y) };
      for (const index of nest ? order(parent) : natural) {
        rectangle(elements[index], items[index], origin);
        container.append(elements[index]);
        if (nest) place(index, elements[index]);
      }
    };
    place(-1, this.client);
    // A tree is named by the caption of the group box around it.
    items.forEach((item, index) => {
      if (item.kind === 'TREEVIEW' && groupOf[index] >= 0) {
        elements[index].setAttribute('aria-labelledby', `${this.controlId(groupOf[index])}-caption`);
      }
    });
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
    if (announce && !state.ended) this.announceResults();
    for (const id of state.run) await this.desktop.run(id, this);
    if (state.ended) this.close(state.result);
    return state;
  }

  announceResults() {
    const lines = [];
    for (const { item, element } of this.controls) {
      if (!isProgramText(item)) continue;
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
    return this.controls.filter(({ item }) => item.kind === 'EDITTEXT').map(({ item, element }) => [item.id, element.value]);
  }

  command(id) {
    return this.act(() => this.desktop.core.command(this.handle, id, this.typedTexts()), { announce: true });
  }

  sysCommand(id) {
    return this.act(() => this.desktop.core.sysCommand(this.handle, id));
  }

  // The tree's reports (TreeControl); the tree is redrawn from the answer.
  treeSelect(item) { this.applyState(this.desktop.core.treeSelect(this.handle, item)); }
  treeExpand(item, code) { this.applyState(this.desktop.core.treeExpand(this.handle, item, code)); }
  async treeDoubleClick() {
    const state = await this.act(() => this.desktop.core.treeDoubleClick(this.handle));
    return state ? state.lresult : 1;
  }

  async openMenu(at) {
    if (this.menu.length === 0 || this.busy) return;
    const chosen = await showMenu(this.menu, at.left, at.bottom, this.caption.id);
    if (chosen !== null) this.sysCommand(chosen);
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
      const button = focused && focused.tagName === 'BUTTON' && this.client.contains(focused) ? focused : this.defaultButton();
      if (button) button.click();
      else this.command(IDOK);
      event.preventDefault();
    } else if (event.key === 'Escape' && plain) {
      this.command(IDCANCEL);
      event.preventDefault();
    } else if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
      this.tab(event);
    } else if (this.menu.length > 0 && ((event.key === ' ' && event.altKey) ||
               (event.key === 'F10' && event.shiftKey) || event.key === 'ContextMenu')) {
      const box = this.frame.getBoundingClientRect();
      this.openMenu({ left: box.left, bottom: box.top + this.title.offsetHeight });
      event.preventDefault();
    }
  }
}

// The <title> of a picture's drawing is its text alternative.
async function describePicture(image, number) {
  try {
    const response = await fetch(`pictures/${number}.svg`);
    if (!response.ok) return;
    const drawing = new DOMParser().parseFromString(await response.text(), 'image/svg+xml');
    const title = drawing.querySelector('svg > title');
    if (title && title.textContent.trim()) image.alt = title.textContent.trim().replace(/\s+/g, ' ');
  } catch {
    // The picture keeps its plain name.
  }
}

// ---------------------------------------------------------------------------

// AfxMessageBox(text, MB_OK | MB_ICONINFORMATION): an alert dialog with the
// information icon, the text (a line break starts a new line) and OK.
class MessageBox extends Window {
  constructor(desktop, message, owner) {
    super(desktop, owner);
    const parts = makeFrame('messagebox', message.caption);
    Object.assign(this, parts);
    this.frame.setAttribute('role', 'alertdialog');
    this.frame.setAttribute('aria-modal', 'true');
    this.makeMovable(this.title);

    const body = document.createElement('div');
    body.className = 'message';
    if (message.type & 0x40) {
      const icon = document.createElement('img');
      icon.className = 'messageicon';
      icon.src = 'images/information.svg';
      icon.alt = 'Information';
      icon.width = 32;
      icon.height = 32;
      body.append(icon);
    }
    const text = document.createElement('div');
    text.className = 'messagetext';
    text.id = `${this.id}-text`;
    text.textContent = message.text.replace(/\r\n/g, '\n');
    body.append(text);
    this.frame.setAttribute('aria-describedby', text.id);

    const ok = document.createElement('button');
    ok.type = 'button';
    ok.className = 'pushbutton default';
    ok.dataset.tabstop = '';
    ok.textContent = 'OK';
    ok.addEventListener('click', () => this.close());
    const buttons = document.createElement('div');
    buttons.className = 'messagebuttons';
    buttons.append(ok);
    this.client.append(body, buttons);

    this.frame.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' || event.key === 'Escape') {
        this.close();
        event.preventDefault();
      } else if (event.key === 'Tab') {
        this.tab(event);
      }
    });
    this.closed = new Promise((resolve) => { this.resolveClosed = resolve; });
    queueMicrotask(() => ok.focus());
  }

  close() {
    if (!this.frame.isConnected) return;
    this.desktop.remove(this);
    this.resolveClosed(IDOK);
  }
}

