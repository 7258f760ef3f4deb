// A pop-up menu as the class library shows one: entries in order,
// separators, greyed entries, submenus; the "&" of an entry's text
// underlines its mnemonic and a tab puts its shortcut on the right. Up,
// Down, Home and End move (over greyed entries too, which cannot be
// chosen), Enter or Space chooses, Right opens a submenu and Left closes
// it, the mnemonic letter chooses at once (or opens a submenu), Escape
// closes one level, Tab or a press elsewhere closes the whole menu. A
// pointer chooses by a click (or a tap), opens a submenu by a click or by
// resting on its entry, and closes it by a second click on that entry.
//
// The entries are data, whoever gives them (the module's menus, the
// page's own entries):
//   {separator: true}
//   {text: '&Copy\tCtrl+C', grayed: false, ...}   anything else is the caller's
//   {text: 'Copy &as', submenu: [entries]}
// showMenu answers the chosen entry, or null when nothing was chosen.

// Shortcuts that a page never gets, as the browser or the system keeps them
// for itself: a menu of the page does not offer them.
const KEYS_THE_BROWSER_KEEPS = new Set(['Alt+F4']);
const SUBMENU_DELAY_MS = 300;
const SUBMENU_INDENT_PX = 24;

// "&About Kalvex..." -> the text shown, and the mnemonic letter ("a").
export function splitMnemonic(text) {
  let shown = '';
  let mnemonic = null;
  let underlined = -1;
  for (let i = 0; i < text.length; i++) {
    if (text[i] === '&' && i + 1 < text.length) {
      i++;
      if (text[i] !== '&' && mnemonic === null) {
        mnemonic = text[i].toLowerCase();
        underlined = shown.length;
      }
    } else if (text[i] === '&') {
      continue; // a final "&" shows nothing
    }
    shown += text[i];
  }
  return { shown, mnemonic, underlined };
}

function renderMnemonic(element, text) {
  const { shown, underlined } = splitMnemonic(text);
  if (underlined < 0) {
    element.textContent = shown;
    return;
  }
  const letter = document.createElement('u');
  letter.textContent = shown[underlined];
  element.append(shown.slice(0, underlined), letter, shown.slice(underlined + 1));
}

// An entry's text and shortcut, as shown.
export function entryTexts(entry) {
  const [label, shortcut = ''] = entry.text.split('\t');
  return { label, shortcut: KEYS_THE_BROWSER_KEEPS.has(shortcut) ? '' : shortcut };
}

let menuCount = 0;
let openMenus = 0;

// Whether a menu is showing (one at a time).
export function isMenuOpen() {
  return openMenus > 0;
}

// One level of the menu: its element and its entries.
class MenuLevel {
  constructor(entries, parent, labelledBy) {
    this.parent = parent;
    this.child = null;
    this.element = document.createElement('div');
    this.element.className = 'menu';
    this.element.id = `menu${++menuCount}`;
    this.element.setAttribute('role', 'menu');
    if (labelledBy) this.element.setAttribute('aria-labelledby', labelledBy);
    this.items = []; // {entry, element, mnemonic}
    for (const entry of entries) {
      if (entry.separator) {
        const separator = document.createElement('div');
        separator.className = 'separator';
        separator.setAttribute('role', 'separator');
        this.element.append(separator);
        continue;
      }
      const { label, shortcut } = entryTexts(entry);
      const element = document.createElement('div');
      element.className = 'menuitem';
      element.id = `${this.element.id}-${this.items.length}`;
      element.setAttribute('role', 'menuitem');
      element.tabIndex = -1;
      if (entry.grayed) element.setAttribute('aria-disabled', 'true');
      const text = document.createElement('span');
      text.className = 'text';
      renderMnemonic(text, label);
      const keys = document.createElement('span');
      keys.className = 'shortcut';
      keys.textContent = shortcut;
      element.append(text, keys);
      if (entry.submenu) {
        element.classList.add('submenu');
        element.setAttribute('aria-haspopup', 'menu');
        element.setAttribute('aria-expanded', 'false');
      }
      const item = { entry, element, mnemonic: splitMnemonic(label).mnemonic };
      this.items.push(item);
      this.element.append(element);
    }
  }

  indexOf(element) {
    return this.items.findIndex((item) => item.element === element);
  }

  focusAt(index) {
    if (this.items.length === 0) return;
    const at = (index + this.items.length) % this.items.length;
    this.items[at].element.focus();
  }
}

// Shows the menu with its top left corner at (x, y) in the page (kept on
// the page) and answers the chosen entry, or null. `labelledBy`: the id of
// what names it; `large`: for a window in one column, with entries a
// finger can hit.
export function showMenu(entries, x, y, { labelledBy = null, large = false } = {}) {
  openMenus += 1;
  return new Promise((resolve) => {
    const previousFocus = document.activeElement;
    const levels = [];
    let hoverTimer = 0;

    const place = (level, left, top, alternativeLeft) => {
      const element = level.element;
      document.body.append(element);
      const width = element.offsetWidth;
      const height = element.offsetHeight;
      let shownLeft = left;
      if (left + width > innerWidth && alternativeLeft !== undefined)
        shownLeft = alternativeLeft - width;
      element.style.left = `${Math.max(0, Math.min(shownLeft, innerWidth - width))}px`;
      element.style.top = `${Math.max(0, Math.min(top, innerHeight - height))}px`;
    };

    // In one column a submenu beside its entry would cover it: it goes just
    // under the entry (else just above it), set in by a finger's width, so
    // that the entry it belongs to stays in sight.
    const placeUnder = (level, box) => {
      const element = level.element;
      document.body.append(element);
      const width = element.offsetWidth;
      const height = element.offsetHeight;
      let top = box.bottom;
      if (top + height > innerHeight)
        top = box.top - height >= 0 ? box.top - height : innerHeight - height;
      element.style.left = `${Math.max(0, Math.min(box.left + SUBMENU_INDENT_PX, innerWidth - width))}px`;
      element.style.top = `${Math.max(0, top)}px`;
    };

    const closeFrom = (level) => {
      while (levels.length > 0 && levels.at(-1) !== level) {
        const closed = levels.pop();
        closed.element.remove();
        if (closed.parent) closed.parent.opener.setAttribute('aria-expanded', 'false');
      }
      level.element.remove();
      levels.pop();
      if (level.parent) level.parent.opener.setAttribute('aria-expanded', 'false');
    };

    const open = (submenuEntries, parent, opener) => {
      // A submenu is named by the entry that opens it.
      const level = new MenuLevel(
        submenuEntries,
        parent ? { level: parent, opener } : null,
        parent ? opener.id : labelledBy,
      );
      level.element.classList.toggle('large', large);
      levels.push(level);
      wire(level);
      if (parent) {
        opener.setAttribute('aria-expanded', 'true');
        const box = opener.getBoundingClientRect();
        if (large) placeUnder(level, box);
        else place(level, box.right - 2, box.top - 2, box.left + 2);
      } else {
        place(level, x, y);
      }
      return level;
    };

    function finish(entry) {
      clearTimeout(hoverTimer);
      document.removeEventListener('pointerdown', outside, true);
      while (levels.length > 0) levels.pop().element.remove();
      openMenus -= 1;
      if (previousFocus && previousFocus.isConnected) previousFocus.focus({ preventScroll: true });
      resolve(entry);
    }

    const openSubmenu = (level, item, focusFirst) => {
      if (level.child && level.child.opener === item.element) {
        if (focusFirst) level.child.level.focusAt(0);
        return;
      }
      if (level.child) closeFrom(level.child.level);
      const child = open(item.entry.submenu, level, item.element);
      level.child = { level: child, opener: item.element };
      if (focusFirst) child.focusAt(0);
    };

    const choose = (level, item) => {
      if (item.entry.grayed) return;
      if (item.entry.submenu) openSubmenu(level, item, true);
      else finish(item.entry);
    };

    function wire(level) {
      level.element.addEventListener('click', (event) => {
        const at = level.indexOf(event.target.closest('.menuitem'));
        if (at < 0) return;
        clearTimeout(hoverTimer);
        const item = level.items[at];
        if (level.child && level.child.opener === item.element) {
          // A second click or tap on an open submenu's entry closes it.
          closeFrom(level.child.level);
          level.child = null;
          item.element.focus();
        } else {
          choose(level, item);
        }
      });
      level.element.addEventListener('pointermove', (event) => {
        // A finger rests nowhere: it opens a submenu by a tap.
        if (event.pointerType === 'touch') return;
        const element = event.target.closest('.menuitem');
        const at = level.indexOf(element);
        if (at < 0 || document.activeElement === element) return;
        element.focus({ preventScroll: true });
        clearTimeout(hoverTimer);
        hoverTimer = setTimeout(() => {
          const item = level.items[at];
          if (item.entry.submenu && !item.entry.grayed) openSubmenu(level, item, false);
          else if (level.child) {
            closeFrom(level.child.level);
            level.child = null;
          }
        }, SUBMENU_DELAY_MS);
      });
      level.element.addEventListener('keydown', (event) => {
        const at = level.indexOf(document.activeElement);
        event.stopPropagation();
        event.preventDefault();
        const item = at >= 0 ? level.items[at] : null;
        switch (event.key) {
          case 'ArrowDown':
            level.focusAt(at + 1);
            return;
          case 'ArrowUp':
            level.focusAt(at < 0 ? -1 : at - 1);
            return;
          case 'Home':
            level.focusAt(0);
            return;
          case 'End':
            level.focusAt(-1);
            return;
          case 'ArrowRight':
            if (item && item.entry.submenu && !item.entry.grayed) openSubmenu(level, item, true);
            return;
          case 'ArrowLeft':
          case 'Escape':
            if (level.parent) {
              const opener = level.parent.opener;
              level.parent.level.child = null;
              closeFrom(level);
              opener.focus();
            } else if (event.key === 'Escape') {
              finish(null);
            }
            return;
          case 'Enter':
          case ' ':
            if (item) choose(level, item);
            return;
          case 'Tab':
            finish(null);
            return;
          default: {
            const letter = event.key.toLowerCase();
            const chosen = level.items.find((entry) => entry.mnemonic === letter);
            if (chosen) choose(level, chosen);
          }
        }
      });
    }

    const outside = (event) => {
      if (!levels.some((level) => level.element.contains(event.target))) finish(null);
    };

    const top = open(entries, null, null);
    document.addEventListener('pointerdown', outside, true);
    top.focusAt(0);
  });
}
