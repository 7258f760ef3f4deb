// The message box of the page.
import { Window, makeFrame } from './window.js';

// AfxMessageBox(text, MB_OK | MB_ICONINFORMATION): an alert dialog with the
// information icon, the text (a line break starts a new line) and OK.
export class MessageBox extends Window {
  constructor(desktop, message, owner) {
    super(desktop, owner);
    const parts = makeFrame('messagebox', message.caption);
    Object.assign(this, parts);
    this.frame.setAttribute('role', 'alertdialog');
    this.frame.setAttribute('aria-modal', 'true');
    this.makeMovable(this.title);

    const body = document.createElement('div');
    body.className = 'message';
    if (message.type & desktop.core.constants.MB_ICONINFORMATION) {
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
    this.closed = new Promise((resolve) => {
      this.resolveClosed = resolve;
    });
    queueMicrotask(() => ok.focus());
  }

  close() {
    if (!this.frame.isConnected) return;
    this.desktop.remove(this);
    this.resolveClosed(this.desktop.core.constants.IDOK);
  }
}
