// A window of the additions over a form (the standard values, the response
// curve): a title bar with a close box, its own contents, and Escape, the
// close box, its Close button or the browser's Back to close it. It lays
// itself out as a template does: where it fits it keeps its size, over its
// form; on a small screen it takes the whole page (kalvex.css), as its form
// does.
import { Window, makeFrame } from '../window.js';

export class AdditionPanel extends Window {
  constructor(form, className, caption) {
    super(form.desktop, form);
    this.form = form;
    this.busy = false;
    this.hasTemplate = true; // laid out in one column where it does not fit
    Object.assign(this, makeFrame(`panel ${className}`, caption));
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
    this.frame.addEventListener('keydown', (event) => this.onKeyDown(event));
  }

  // Shown over its form, with an entry in the browser's history that Back
  // takes.
  show() {
    const desktop = this.desktop;
    desktop.add(this);
    desktop.history.push(this, desktop.history.urlOf(this.form));
    this.focusFirst();
  }

  focusFirst() {
    this.focusFirstTabStop();
  }

  onKeyDown(event) {
    if (event.isComposing) return;
    if (event.key === 'Escape' && !event.altKey && !event.ctrlKey && !event.metaKey) {
      this.close();
      event.preventDefault();
    } else if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
      this.tab(event);
    }
  }

  // The desktop's Back sends IDCANCEL, as to a dialog.
  command(id) {
    if (id === this.desktop.core.constants.IDCANCEL) this.close();
  }

  close() {
    if (!this.frame.isConnected) return;
    this.desktop.remove(this);
  }
}

// A push button of the classic look, a tab stop.
export function pushButton(text, onClick) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'pushbutton';
  button.dataset.tabstop = '';
  const { shown, underlined } = mnemonicParts(text);
  if (underlined < 0) button.textContent = shown;
  else {
    const letter = document.createElement('u');
    letter.textContent = shown[underlined];
    button.append(shown.slice(0, underlined), letter, shown.slice(underlined + 1));
  }
  button.addEventListener('click', onClick);
  return button;
}

function mnemonicParts(text) {
  const at = text.indexOf('&');
  if (at < 0 || at + 1 >= text.length) return { shown: text.replace('&', ''), underlined: -1 };
  return { shown: text.slice(0, at) + text.slice(at + 1), underlined: at };
}
