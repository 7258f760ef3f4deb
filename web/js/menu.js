// A pop-up menu as the class library shows a window's menu: items in
// order, separators, the "&" of an item's text underlines its mnemonic and
// a tab puts a shortcut text on the right. Up, Down, Home and End move,
// Enter or Space chooses, the mnemonic letter chooses at once, Escape,
// Tab or a click elsewhere closes it. It answers the chosen item's id, or
// null when nothing was chosen.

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

// Shows the menu at (x, y) in the page; `items` as the module gives them:
// [{separator, id, text}].
export function showMenu(items, x, y, labelledBy) {
  return new Promise((resolve) => {
    const previousFocus = document.activeElement;
    const menu = document.createElement('div');
    menu.className = 'menu';
    menu.setAttribute('role', 'menu');
    if (labelledBy) menu.setAttribute('aria-labelledby', labelledBy);
    const entries = [];
    for (const item of items) {
      if (item.separator) {
        const separator = document.createElement('div');
        separator.className = 'separator';
        separator.setAttribute('role', 'separator');
        menu.append(separator);
        continue;
      }
      const [label, shortcut = ''] = item.text.split('\t');
      const entry = document.createElement('div');
      entry.className = 'menuitem';
      entry.setAttribute('role', 'menuitem');
      entry.tabIndex = -1;
      const text = document.createElement('span');
      text.className = 'text';
      renderMnemonic(text, label);
      const keys = document.createElement('span');
      keys.className = 'shortcut';
      keys.textContent = shortcut;
      entry.append(text, keys);
      entry.addEventListener('click', () => finish(item.id));
      entry.addEventListener('pointermove', () => entry.focus());
      menu.append(entry);
      entries.push({ element: entry, id: item.id, mnemonic: splitMnemonic(label).mnemonic });
    }

    const outside = (event) => {
      if (!menu.contains(event.target)) finish(null);
    };
    function finish(id) {
      document.removeEventListener('pointerdown', outside, true);
      menu.remove();
      if (previousFocus && previousFocus.isConnected) previousFocus.focus();
      resolve(id);
    }

    menu.addEventListener('keydown', (event) => {
      const at = entries.findIndex((entry) => entry.element === document.activeElement);
      const focusAt = (index) => entries[(index + entries.length) % entries.length].element.focus();
      event.stopPropagation();
      event.preventDefault();
      switch (event.key) {
        case 'ArrowDown':
          focusAt(at + 1);
          return;
        case 'ArrowUp':
          focusAt(at < 0 ? -1 : at - 1);
          return;
        case 'Home':
          focusAt(0);
          return;
        case 'End':
          focusAt(-1);
          return;
        case 'Enter':
        case ' ':
          if (at >= 0) finish(entries[at].id);
          return;
        case 'Escape':
        case 'Tab':
          finish(null);
          return;
        default: {
          const chosen = entries.find((entry) => entry.mnemonic === event.key.toLowerCase());
          if (chosen) finish(chosen.id);
        }
      }
    });

    document.body.append(menu);
    const width = menu.offsetWidth;
    const height = menu.offsetHeight;
    menu.style.left = `${Math.max(0, Math.min(x, window.innerWidth - width))}px`;
    menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - height))}px`;
    document.addEventListener('pointerdown', outside, true);
    if (entries.length > 0) entries[0].element.focus();
  });
}
