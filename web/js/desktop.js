// The page's desktop: the windows open on it, bottom first, the active
// one last; where each is placed; the message box; the live region that
// announces results; and the end when the module fails.
import { DialogWindow, copyText } from './dialogwindow.js';
import { readLink, writeLink } from './links.js';
import { addMenuEntries } from './menuentries.js';
import { MessageBox } from './messagebox.js';
import { PageHistory } from './pagehistory.js';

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
    this.history = new PageHistory(
      (owner, url) => this.back(owner, url),
      () => this.followLink(location.hash),
    );
    this.pendingLink = null; // a link's form and texts, until its form opens
    this.noticeElement = null;
    // A form's menu copies the link of its calculation.
    addMenuEntries(
      ({ window, kind }) =>
        window.isForm && kind !== 'result'
          ? [{ text: 'Copy &link', run: () => copyText(this.linkOf(window)) }]
          : [],
      { first: true },
    );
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
    if (owner)
      this.history.push(dialog, this.pageAddress(dialog.isForm ? writeLink(templateId) : ''));
    dialog.firstFocus(state);
    await dialog.handleState(state, { applied: true });
    const link = this.pendingLink;
    if (link && link.form === templateId) {
      this.pendingLink = null;
      if (link.texts) dialog.typeAndCalculate(link.texts);
    }
    return dialog.ended;
  }

  // A panel (panel.js) over its form, with a history entry that the
  // browser's Back takes.
  openPanel(panel) {
    this.add(panel);
    this.history.push(panel);
    const first = panel.tabStops()[0];
    if (first) first.focus();
    else {
      panel.frame.tabIndex = -1;
      panel.frame.focus();
    }
  }

  // The message box: its text, its caption, one OK button. Answers when
  // it is closed.
  messageBox(message, owner) {
    const box = new MessageBox(this, message, owner);
    this.add(box);
    return box.closed;
  }

  add(shown) {
    this.removeNotice();
    const owner = this.windows.at(-1);
    if (owner) {
      owner.lastFocus = document.activeElement;
      owner.setActive(false);
    }
    this.windows.push(shown);
    this.element.append(shown.frame);
    shown.setActive(true);
    this.arrange(shown);
  }

  remove(closed) {
    const index = this.windows.indexOf(closed);
    if (index < 0) return;
    this.windows.splice(index, 1);
    closed.frame.remove();
    this.history.remove(closed);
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
    // Below a link's notice, where there is room for it.
    const reserved = this.noticeHeight();
    top = Math.max(0, Math.min(top, innerHeight - shownHeight));
    if (top < reserved && reserved + shownHeight <= innerHeight) top = reserved;
    shown.frame.style.left = `${Math.round(left)}px`;
    shown.frame.style.top = `${Math.round(top)}px`;
  }

  // Lays a window out for the page: as its template draws it where that
  // fits, else in one column (reflow.js, kalvex.css); a window over one in
  // one column is in one column too, so that a screen has one layout. The
  // message box has no template: it takes the look of the window it
  // belongs to, and its own place on the page.
  arrange(shown) {
    const frame = shown.frame;
    frame.classList.remove('reflowed');
    frame.style.transform = '';
    const overOneColumn = Boolean(shown.owner && shown.owner.reflowed);
    const laidOutByRule = Boolean(shown.hasTemplate || shown.reflowable);
    shown.reflowed =
      overOneColumn ||
      (laidOutByRule &&
        (frame.offsetWidth > innerWidth - 2 * FIT_MARGIN ||
          frame.offsetHeight > innerHeight - this.noticeHeight() - 2 * FIT_MARGIN));
    frame.classList.toggle('reflowed', shown.reflowed);
    if (shown.reflowed && laidOutByRule) {
      // The whole page; the texts wrap instead of being condensed.
      for (const text of frame.querySelectorAll('.static > span')) {
        text.style.width = '';
        text.style.transform = '';
      }
      frame.style.left = '';
      frame.style.top = '';
      shown.scale = 1;
    } else {
      fitTexts(frame);
      this.place(shown);
    }
    if (shown.onArranged) shown.onArranged();
  }

  layout() {
    for (const shown of this.windows) this.arrange(shown);
  }

  // The page's address with a fragment (a link's, or none).
  pageAddress(fragment) {
    return `${location.pathname}${location.search}${fragment}`;
  }

  // A form has calculated: its entry in the history is the link of what
  // it calculated, each input's text as it was typed.
  calculated(dialog) {
    const texts = dialog.template.inputs.map(({ id, name }) => [name, dialog.byId.get(id).value]);
    this.history.replace(dialog, this.pageAddress(writeLink(dialog.template.id, texts)));
  }

  // The whole address of a form's calculation, as "Copy link" copies it.
  linkOf(dialog) {
    const address = this.history.urlOf(dialog) ?? this.pageAddress(writeLink(dialog.template.id));
    return new URL(address, location.href).href;
  }

  // Opens the form of a link (the page's fragment) over the main window,
  // with the link's texts typed and calculated once; a link that is not
  // sound changes nothing but says why. Either way the main window's entry
  // is the page's own address.
  followLink(fragment) {
    if (this.windows.length !== 1 || !this.windows[0].tree) return;
    if (!this.forms) this.forms = this.core.forms();
    const link = readLink(fragment, this.forms);
    if (link === null) return;
    history.replaceState(history.state, '', this.pageAddress(''));
    if (link.error) {
      this.notice(link.error);
      return;
    }
    this.pendingLink = link;
    this.windows[0].openLeaf(link.form);
  }

  // A one-line notice above the windows, until it is dismissed or a window
  // opens.
  notice(text) {
    this.removeNotice();
    const bar = document.createElement('div');
    bar.className = 'notice';
    bar.setAttribute('role', 'status');
    const words = document.createElement('span');
    words.textContent = text;
    const dismiss = document.createElement('button');
    dismiss.type = 'button';
    dismiss.className = 'pushbutton';
    dismiss.textContent = 'OK';
    dismiss.addEventListener('click', () => this.removeNotice());
    bar.append(words, dismiss);
    document.body.append(bar);
    this.noticeElement = bar;
    // A window that takes the whole page starts below it.
    document.documentElement.style.setProperty('--notice-height', `${bar.offsetHeight}px`);
    this.layout();
  }

  noticeHeight() {
    return this.noticeElement ? this.noticeElement.offsetHeight : 0;
  }

  removeNotice() {
    if (!this.noticeElement) return;
    this.noticeElement.remove();
    this.noticeElement = null;
    document.documentElement.style.removeProperty('--notice-height');
    this.layout();
  }

  // The browser's Back has left the entry of a window: the window closes
  // as Escape closes it. A message box over it closes instead (with OK),
  // and the window keeps its entry.
  back(owner, url) {
    const top = this.windows.at(-1);
    if (!this.windows.includes(owner)) return;
    if (top instanceof MessageBox || owner.busy) {
      if (top instanceof MessageBox) top.close();
      this.history.push(owner, url);
      return;
    }
    if (owner.back) owner.back();
    else owner.command(this.core.constants.IDCANCEL);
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
