// The page's desktop: the windows open on it, bottom first, the active
// one last; where each is placed; the message box; the live region that
// announces results; and the end when the module fails.
import { DialogWindow } from './dialogwindow.js';
import { MessageBox } from './messagebox.js';

const FIT_MARGIN = 4; // pixels kept free around a window scaled to fit

// Texts in their rectangles, as the desktop fits them: starting from the
// dialog font, a one-line text wider than its rectangle is condensed until
// it fits, and a wrapped text whose lines need more height than its
// rectangle has is condensed a percent at a time (its lines laid out wider,
// then narrowed to the rectangle) until they fit; either only as far as to
// 85 % of its width. Sizes are layout sizes, whatever scale the window is
// shown at.
const MINIMUM_STRETCH = 85; // percent of the normal width
function fitTexts(frame) {
  for (const text of frame.querySelectorAll('.static.single > span')) {
    text.style.transform = '';
    const available = text.parentElement.clientWidth;
    const needed = text.offsetWidth;
    if (needed > available && needed > 0) {
      text.style.transform = `scaleX(${Math.max(available / needed, MINIMUM_STRETCH / 100)})`;
    }
  }
  for (const text of frame.querySelectorAll('.static:not(.single) > span')) {
    text.style.width = '';
    text.style.transform = '';
    const room = text.parentElement;
    for (let stretch = 100; stretch > MINIMUM_STRETCH && text.offsetHeight > room.clientHeight;) {
      stretch -= 1;
      text.style.width = `${(room.clientWidth * 100) / stretch}px`;
      text.style.transform = `scaleX(${stretch / 100})`;
    }
  }
}

export class Desktop {
  constructor(element, core, announcer) {
    this.element = element;
    this.core = core;
    this.announcer = announcer;
    this.windows = []; // bottom first; the last one is active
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
    dialog.applyState(state); // before it is shown: the page is laid out once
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
    const scale = Math.min(
      1,
      (innerWidth - 2 * FIT_MARGIN) / width,
      (innerHeight - 2 * FIT_MARGIN) / height,
    );
    shown.scale = scale > 0 ? scale : 1;
    shown.frame.style.transform = shown.scale < 1 ? `scale(${shown.scale})` : '';
    const shownWidth = width * shown.scale;
    const shownHeight = height * shown.scale;
    let left;
    let top;
    if (shown.position) {
      ({ left, top } = shown.position);
    } else {
      const around =
        shown.owner && !shown.centredOnPage
          ? shown.owner.frame.getBoundingClientRect()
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
    requestAnimationFrame(() => {
      this.announcer.textContent = text;
    });
  }
}
