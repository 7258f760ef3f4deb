// A window of the page's own over a form (a panel), for what has no dialog
// template: it shares the frame, title bar, close box and tab stops of the
// page's windows, and the desktop gives it what every window gets.
//
// To make one, extend Panel, fill `this.client` (mark each control that
// takes the focus by Tab with a `data-tabstop` attribute) and call open():
//
//   class ValuesPanel extends Panel {
//     constructor(form) {
//       super(form, 'Standard values', { className: 'values' });
//       this.client.append(...);
//     }
//   }
//   new ValuesPanel(form).open();  // answers when it has closed
//
// What the desktop then does for it (desktop.js):
// - Where it fits the page, it is placed over its form and keeps the size
//   its contents give it. Where it does not, or over a form in one column
//   (a phone), it takes the whole page in one column too: the frame gets the
//   class `reflowed`, its title bar and close box grow to a finger's size,
//   and its texts are 16 px (kalvex.css, `.window.reflowed`). Style the
//   panel's own contents under `.panel.reflowed` where they need more:
//   every text at least 16 px and every target at least 44 x 44 px there.
//   `this.reflowed` tells which layout it has; onArranged() is called after
//   each layout (the page's size changed), for contents that are drawn to
//   a size.
// - The browser's Back closes it, as its close box and Escape do; closed
//   any way, it takes its history entry back.
// - It is modal over its form: the form is inert until the panel closes,
//   and the focus then goes back where it was in the form.
// The page's scripts are one after assembly (tools/assemble.mjs): a
// panel's module names nothing that another module of js/ names.
import { Window, makeFrame } from './window.js';

export class Panel extends Window {
  // `owner`: the DialogWindow the panel is for; `caption`: plain text.
  constructor(owner, caption, { className = '' } = {}) {
    super(owner.desktop, owner);
    Object.assign(this, makeFrame(`panel ${className}`.trim(), caption));
    this.reflowable = true; // in one column where it does not fit
    this.frame.setAttribute('role', 'dialog');
    this.frame.setAttribute('aria-modal', 'true');
    this.makeMovable(this.title);
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'closebox';
    close.tabIndex = -1;
    close.setAttribute('aria-label', 'Close');
    close.addEventListener('mousedown', (event) => event.preventDefault());
    close.addEventListener('click', () => this.close());
    this.title.append(close);
    this.frame.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        this.close();
        event.preventDefault();
      } else if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
        this.tab(event);
      }
    });
    this.closed = new Promise((resolve) => {
      this.resolveClosed = resolve;
    });
  }

  // Shows the panel over its form, the focus on its first tab stop (or on
  // the panel itself); answers when it has closed.
  open() {
    this.desktop.openPanel(this);
    return this.closed;
  }

  close() {
    if (!this.frame.isConnected) return;
    this.desktop.remove(this);
    this.onClosed();
    this.resolveClosed();
  }

  // The browser's Back left the panel's entry.
  back() {
    this.close();
  }

  // For a panel to extend: after each layout, and once it has closed.
  onArranged() {}
  onClosed() {}
}
