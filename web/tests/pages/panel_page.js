// The page with one more entry in every form's menu, "Test panel", which
// opens a panel (js/panel.js) with a text and two buttons: the page tests
// hold what the desktop gives every panel (its layout on a phone, Back,
// Escape, the focus) with it. Assembled only for those tests.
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
  window.isForm ? [{ text: 'Test &panel', run: () => new TestPanel(window).open() }] : [],
);
