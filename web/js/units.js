// Dialog units, as the class library maps them to pixels: by the dialog
// font's base units, at the desktop's scale (6 x 13 for its 8-point dialog
// font, which the page draws at 11 px).
export const BASE_UNITS = { width: 6, height: 13 };

// value * numerator / denominator, rounded half away from zero (MulDiv).
export function mulDiv(value, numerator, denominator) {
  const product = value * numerator;
  const magnitude = Math.floor((Math.abs(product) * 2 + denominator) / (denominator * 2));
  return product < 0 ? -magnitude : magnitude;
}
export const unitsToPixelsX = (units) => mulDiv(units, BASE_UNITS.width, 4);
export const unitsToPixelsY = (units) => mulDiv(units, BASE_UNITS.height, 8);

// Gives `element` the template rectangle of `item`, relative to `origin`
// (the pixel corner of the control it sits in), as the style sheet's
// --left, --top, --width and --height: the template's layout uses them,
// the one-column layout of a small screen does not (kalvex.css).
export function placeAtRectangle(element, item, origin = { x: 0, y: 0 }) {
  element.style.setProperty('--left', `${unitsToPixelsX(item.x) - origin.x}px`);
  element.style.setProperty('--top', `${unitsToPixelsY(item.y) - origin.y}px`);
  element.style.setProperty('--width', `${unitsToPixelsX(item.cx)}px`);
  element.style.setProperty('--height', `${unitsToPixelsY(item.cy)}px`);
}
