// The page's start: the program's core is loaded, the main window runs
// (as the application's start-up runs it), and when it ends the program
// has ended. The service worker keeps the page's files for use offline.
// The page's one script (tools/assemble.mjs) holds the module's glue,
// createKalvexModule, ahead of this.
/* global createKalvexModule */
import { loadCore } from './core.js';
import { Desktop } from './desktop.js';

const MAIN_WINDOW = 102;

function showNote(text, action) {
  const note = document.createElement('div');
  note.className = 'note';
  note.setAttribute('role', 'status');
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

async function start() {
  let core;
  try {
    core = await loadCore(createKalvexModule);
  } catch (error) {
    await showNote(
      `Kalvex could not start in this browser: ${error && error.message ? error.message : error}`,
    );
    return;
  }
  const desktopElement = document.getElementById('desktop');
  desktopElement.addEventListener('kalvex-failed', async (event) => {
    const reason =
      event.detail && event.detail.message ? event.detail.message : String(event.detail);
    document.documentElement.dataset.state = 'failed';
    await showNote(`Kalvex has stopped: ${reason}`, 'Start Kalvex again');
    location.reload();
  });
  const desktop = new Desktop(desktopElement, core, document.getElementById('announcer'));
  for (;;) {
    const ended = desktop.run(MAIN_WINDOW);
    // The tree is drawn and has the focus: the program can be used.
    performance.mark('kalvex-ready');
    document.documentElement.dataset.state = 'ready';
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
