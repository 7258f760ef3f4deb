// A window of the additions over a form (the standard values, the response
// curve): the page's Panel (panel.js), which gives it the frame, the close
// box, Escape and the browser's Back, and its layout (over its form where
// it fits, in one column where it does not), with the form it is for.
import { Panel } from '../panel.js';

export class AdditionPanel extends Panel {
  constructor(form, className, caption) {
    super(form, caption, { className });
    this.form = form;
  }

  // Shows it over its form; the focus goes where focusFirst() puts it.
  show() {
    this.open();
    this.focusFirst();
  }

  focusFirst() {
    this.focusFirstTabStop();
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
