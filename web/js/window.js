// What every window of the page shares (the dialogs of DialogWindow and
// the message box of MessageBox): its frame and title bar, activation,
// the tab stops, and moving it by its title bar.

let windowCount = 0;

// The title bar and frame of a window; `caption` is plain text.
export function makeFrame(className, caption) {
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

// What every window shares: frame, activation, focus, moving.
export class Window {
  constructor(desktop, owner) {
    this.desktop = desktop;
    this.owner = owner;
    this.scale = 1;
    this.position = null; // set once the user moves it
    this.lastFocus = null;
    this.hasTemplate = false; // a dialog's window is drawn from its template
    this.reflowable = false; // a panel: in one column where it does not fit (panel.js)
    this.reflowed = false; // laid out in one column (Desktop.arrange)
  }

  setActive(active) {
    this.frame.classList.toggle('inactive', !active);
    this.frame.inert = !active;
  }

  // The tab stops, in template order.
  tabStops() {
    return [...this.frame.querySelectorAll('[data-tabstop]')].filter(
      (element) => !element.disabled,
    );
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
      if (event.button !== 0 || event.target.closest('button') || this.reflowed) return;
      const start = { x: event.clientX, y: event.clientY };
      const frame = this.frame.getBoundingClientRect();
      title.setPointerCapture(event.pointerId);
      const move = (moved) => {
        this.position = {
          left: frame.left + moved.clientX - start.x,
          top: frame.top + moved.clientY - start.y,
        };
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
