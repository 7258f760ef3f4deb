// Where a context menu is asked for by pointer: a right click, or a long
// press (a finger or pen held still on the element for a while). The
// browser's own menu is kept off; after a long press, the browser's
// context menu event and the click the touch would make do nothing more.

const LONG_PRESS_MS = 500;
const SLOP_PX = 10; // a finger that moves further scrolls instead

// Calls `open(target, {x, y})` for a context menu asked for on `element`:
// `target` is the element pressed, (x, y) the point in the page.
export function listenForContextMenu(element, open) {
  let timer = 0;
  let start = null;
  let pressed = -Infinity; // when the last long press opened the menu
  const soon = () => performance.now() - pressed < 1000;
  const cancel = () => {
    clearTimeout(timer);
    start = null;
  };
  element.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'mouse' || !event.isPrimary) return;
    cancel();
    start = { x: event.clientX, y: event.clientY };
    const target = event.target;
    timer = setTimeout(() => {
      const at = start;
      start = null;
      pressed = performance.now();
      open(target, at);
    }, LONG_PRESS_MS);
  });
  element.addEventListener('pointermove', (event) => {
    if (start && Math.hypot(event.clientX - start.x, event.clientY - start.y) > SLOP_PX) cancel();
  });
  for (const type of ['pointerup', 'pointercancel']) element.addEventListener(type, cancel);
  element.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    if (!soon()) open(event.target, { x: event.clientX, y: event.clientY });
  });
  element.addEventListener(
    'touchend',
    (event) => {
      if (soon()) event.preventDefault();
    },
    { passive: false },
  );
}
