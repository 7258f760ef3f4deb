// The checks of a panel of the additions that the page tests share: axe-core
// over the panel, and in one column the sizes of its texts and targets and
// nothing beyond the screen; and a page whose clipboard and downloads they read.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { waitReady } from './support.mjs';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

/* global axe */
export async function axeViolations(page, phone, root = '.panel') {
  if (!(await page.evaluate(() => typeof axe === 'object'))) await page.evaluate(AXE);
  return page.evaluate(
    async (phoneLayout, selector) => {
      const tags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];
      const result = await axe.run(
        { include: [...document.querySelectorAll(selector)].map((element) => [element]) },
        { runOnly: { type: 'tag', values: phoneLayout ? [...tags, 'wcag22aa'] : tags } },
      );
      return result.violations.map((violation) => `${violation.id}: ${violation.nodes.length}`);
    },
    phone,
    root,
  );
}

// In one column: every visible text of the panel (or of each element
// `root` selects) at least 16 px (the chart's own labels at least 12 px),
// every target at least 44 x 44 px, no box beyond the screen's width, no
// text cut off.
export async function phoneFaults(page, root = '.panel') {
  return page.evaluate((selector) => {
    const faults = [];
    for (const panel of document.querySelectorAll(selector)) {
      const walker = document.createTreeWalker(panel, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        if (!node.textContent.trim()) continue;
        const element = node.parentElement;
        const range = document.createRange();
        range.selectNodeContents(node);
        const box = range.getBoundingClientRect();
        if (box.width === 0 || getComputedStyle(element).visibility === 'hidden') continue;
        const inChart = element.closest('svg') !== null;
        const size = inChart
          ? Number(element.closest('svg').getAttribute('font-size')) *
            (element.closest('svg').getBoundingClientRect().width /
              Number(element.closest('svg').getAttribute('width')))
          : parseFloat(getComputedStyle(element).fontSize);
        if (size < (inChart ? 12 : 16)) faults.push(`text ${size}px: ${node.textContent}`);
        if (box.right > innerWidth + 0.5 || box.left < -0.5)
          faults.push(`text off screen: ${node.textContent}`);
      }
      for (const target of panel.querySelectorAll(
        'button, select, input, [tabindex], [role="menuitem"]',
      )) {
        const box = target.getBoundingClientRect();
        if (box.width === 0) continue;
        if (box.width < 44 || box.height < 44)
          faults.push(
            `target ${Math.round(box.width)}x${Math.round(box.height)}: ${target.className}`,
          );
      }
      for (const element of [panel, ...panel.querySelectorAll('*')]) {
        const box = element.getBoundingClientRect();
        if (
          box.width > 0 &&
          (box.right > innerWidth + 0.5 ||
            box.left < -0.5 ||
            (element === panel &&
              panel.classList.contains('menu') &&
              (box.top < -0.5 || box.bottom > innerHeight + 0.5)))
        )
          faults.push(
            `box off screen: ${element.tagName}.${element.className?.baseVal ?? element.className}`,
          );
      }
    }
    if (document.documentElement.scrollWidth > innerWidth) faults.push('the page scrolls sideways');
    return [...new Set(faults)];
  }, root);
}

// A page whose clipboard writes and downloads the test can read.
export async function openAdditionsPage(site, viewport) {
  const page = await site.browser.newPage();
  page.faults = [];
  page.on('pageerror', (error) => page.faults.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') page.faults.push(`console: ${message.text()}`);
  });
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(() => {
    window.copied = [];
    window.downloads = [];
    Object.defineProperty(navigator, 'clipboard', {
      value: { writeText: async (text) => window.copied.push(text) },
    });
    const createObjectURL = URL.createObjectURL.bind(URL);
    URL.createObjectURL = (blob) => {
      const url = createObjectURL(blob);
      window.blobs = { ...(window.blobs || {}), [url]: blob };
      return url;
    };
    HTMLAnchorElement.prototype.click = function click() {
      window.downloads.push({ name: this.download, blob: window.blobs[this.href] });
    };
  });
  await page.goto(site.url);
  await waitReady(page);
  return page;
}
