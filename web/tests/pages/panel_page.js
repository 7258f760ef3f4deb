// The page with two more entries in every form's menus: "Test panel",
// which opens a panel (js/panel.js) with a text and two buttons, and "Test
// submenu", a submenu of the page's own. The page tests hold what the
// desktop gives every panel (its layout on a phone, Back, Escape, the
// focus) and the page's menu entries with them. Assembled only for those
// tests.
import '../../js/main.js';
import { addMenuEntries } from '../../js/menuentries.js';
import { Panel } from '../../js/panel.js';

class TestPanel extends Panel {
  constructor(form) {
    super(form, 'Test panel', { className: 'testpanel' });
    const text = document.createElement('p');
    text.textContent = 'A panel over the form.';
    this.client.append(text);
    for (const caption of ['First', 'Second']) {
      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'pushbutton';
      button.dataset.tabstop = '';
      button.textContent = caption;
      this.client.append(button);
    }
    this.arranged = 0;
  }

  onArranged() {
    this.frame.dataset.arranged = String(++this.arranged);
  }

  onClosed() {
    document.documentElement.dataset.panelClosed = 'yes';
  }
}

addMenuEntries(({ window }) =>
  window.isForm
    ? [
        { text: 'Test &panel', run: () => new TestPanel(window).open() },
        {
          text: 'Test &submenu',
          submenu: [
            { text: '&One', run: () => (document.documentElement.dataset.chosen = 'one') },
            {
              text: '&Two',
              grayed: true,
              run: () => (document.documentElement.dataset.chosen = 'two'),
            },
          ],
        },
      ]
    : [],
);
