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

// Places `element` at the template rectangle of `item`, relative to
// `origin` (the pixel corner of the control it sits in).
export function placeAtRectangle(element, item, origin = { x: 0, y: 0 }) {
  element.style.left = `${unitsToPixelsX(item.x) - origin.x}px`;
  element.style.top = `${unitsToPixelsY(item.y) - origin.y}px`;
  element.style.width = `${unitsToPixelsX(item.cx)}px`;
  element.style.height = `${unitsToPixelsY(item.cy)}px`;
}
