// A long press: a finger or pen held still on an element for a while opens
// what a right click opens there (a context menu). The browser's own
// context menu after it, and the click the touch would make, are kept off.

const LONG_PRESS_MS = 500;
const SLOP_PX = 10; // a finger that moves further scrolls instead

// Calls `onLongPress(event)` with the pointerdown event of a long press on
// `element`.
export function listenForLongPress(element, onLongPress) {
  let timer = 0;
  let start = null;
  let pressed = 0; // when the last long press fired
  const cancel = () => {
    clearTimeout(timer);
    start = null;
  };
  element.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'mouse' || !event.isPrimary) return;
    cancel();
    start = { x: event.clientX, y: event.clientY };
    timer = setTimeout(() => {
      start = null;
      pressed = performance.now();
      onLongPress(event);
    }, LONG_PRESS_MS);
  });
  element.addEventListener('pointermove', (event) => {
    if (start && Math.hypot(event.clientX - start.x, event.clientY - start.y) > SLOP_PX) cancel();
  });
  for (const type of ['pointerup', 'pointercancel']) element.addEventListener(type, cancel);
  const soon = () => performance.now() - pressed < 1000;
  element.addEventListener('contextmenu', (event) => {
    if (soon()) event.preventDefault();
  });
  element.addEventListener(
    'touchend',
    (event) => {
      if (soon()) event.preventDefault();
    },
    { passive: false },
  );
}
