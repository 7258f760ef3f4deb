// The page's start: the program's core is loaded, the main window runs
// (as the application's start-up runs it), and when it ends the program
// has ended. The service worker keeps the page's files for use offline.
// The page's one script (tools/assemble.mjs) holds the module's glue,
// createKalvexModule, ahead of this.
/* global createKalvexModule */
import { loadCore } from './core.js';
import { Desktop } from './desktop.js';
import { installAdditions } from './additions/additions.js';

const MAIN_WINDOW = 102;

// A note in the middle of the page, in plain words, with a button when
// there is something to do; answers when the button is pressed.
function showNote(text, action, role = 'status') {
  const note = document.createElement('div');
  note.className = 'note';
  note.setAttribute('role', role);
  const paragraph = document.createElement('p');
  paragraph.textContent = text;
  note.append(paragraph);
  document.getElementById('desktop').append(note);
  if (!action) return Promise.resolve();
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'pushbutton default';
  button.textContent = action;
  note.append(button);
  button.focus();
  return new Promise((resolve) =>
    button.addEventListener('click', () => {
      note.remove();
      resolve();
    }),
  );
}

// Why Kalvex cannot start here, in the words of someone who is not its
// developer; the details go to the console.
function startFailure() {
  if (location.protocol === 'file:') {
    return {
      text:
        'Kalvex cannot start from a file: a browser loads its program only from a web server. ' +
        'Serve the folder over http, for example with "bash scripts/web.sh serve", and open ' +
        'the address it shows.',
    };
  }
  if (typeof WebAssembly !== 'object') {
    return {
      text: 'Kalvex cannot start in this browser: it does not run WebAssembly, which Kalvex needs.',
    };
  }
  return {
    text: 'Kalvex could not load its program. Check the connection, then try again.',
    action: 'Try again',
  };
}

async function start() {
  let core;
  try {
    if (location.protocol === 'file:' || typeof WebAssembly !== 'object') {
      throw new Error(`no WebAssembly from ${location.protocol}`);
    }
    core = await loadCore(createKalvexModule);
  } catch (error) {
    console.warn('Kalvex did not start:', error);
    document.documentElement.dataset.state = 'failed';
    const failure = startFailure();
    const shown = showNote(failure.text, failure.action, 'alert');
    if (failure.action) {
      await shown;
      location.reload();
    }
    return;
  }
  const desktopElement = document.getElementById('desktop');
  desktopElement.addEventListener('kalvex-failed', async (event) => {
    console.warn('Kalvex has stopped:', event.detail);
    document.documentElement.dataset.state = 'failed';
    await showNote(
      'Kalvex has stopped after a fault of its own. Start it again to go on.',
      'Start Kalvex again',
      'alert',
    );
    location.reload();
  });
  const desktop = new Desktop(desktopElement, core, document.getElementById('announcer'));
  installAdditions(desktop);
  for (;;) {
    const ended = desktop.run(MAIN_WINDOW);
    // The tree is drawn and has the focus: the program can be used.
    performance.mark('kalvex-ready');
    document.documentElement.dataset.state = 'ready';
    // A link to a calculation opens its form.
    desktop.followLink(location.hash);
    await ended;
    document.documentElement.dataset.state = 'ended';
    // An installed app's window is the program's: it closes. A browser
    // tab stays, and the program can be started again.
    if (matchMedia('(display-mode: standalone)').matches) window.close();
    await showNote('Kalvex has ended.', 'Start Kalvex again');
  }
}

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Without it the page still works, only not offline.
    });
  });
}

start();
