// Every window of the page in every state, at a desktop's size, on a phone
// upright and on its side: the main window, each form empty and
// calculated, a warning, the About box and a panel (js/panel.js, through
// the test page's "Test panel"). In each: nothing scrolls sideways and no
// text is cut off; in the one-column layout every text is at least 16 px
// and every target at least 44 x 44 px, measured on every visible text
// and every control as shown (transforms included); and axe-core finds
// no violation of WCAG 2.1 A and AA (and of the target size rule in the
// one-column layout, since the template fixes the desktop's sizes).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';
import { DESKTOP, PHONE, PHONE_ON_ITS_SIDE } from '../tools/browser.mjs';
import { assembleTestPage, loadNodeCore, servePage, waitReady } from './support.mjs';

const LIMIT = { timeout: 600_000 };
const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const SIZES = [
  ['1366x768', DESKTOP],
  ['390x844', PHONE],
  ['844x390', PHONE_ON_ITS_SIDE],
];

let site;
let forms;
before(async () => {
  forms = (await loadNodeCore()).forms();
  site = await servePage(assembleTestPage('panel_page'));
});
after(async () => {
  if (site) await site.close();
});

// What is wrong with the page as it is shown now: a list of findings.
// `phone`: whether the windows are in one column.
function measure(page) {
  return page.evaluate(() => {
    const found = [];
    const where = (element) => {
      const frame = element.closest('.window, .menu, .notice');
      const name = frame ? frame.querySelector('.caption')?.textContent || frame.className : '';
      const control = element.dataset.control ? ` #${element.dataset.control}` : '';
      return `${name}: ${element.tagName.toLowerCase()}.${element.className}${control}`;
    };
    const oneColumn = Boolean(document.querySelector('.window.reflowed'));
    if (document.documentElement.scrollWidth > innerWidth)
      found.push(`the page scrolls sideways: ${document.documentElement.scrollWidth} px`);
    const scaleOf = (element) => {
      const box = element.getBoundingClientRect();
      return element.offsetHeight > 0 ? box.height / element.offsetHeight : 1;
    };
    // Every visible text.
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const parent = node.parentElement;
      if (!node.textContent.trim() || !parent || parent.closest('.visually-hidden, noscript'))
        continue;
      if (!parent.checkVisibility({ visibilityProperty: true })) continue;
      // The box of its words (a blank that hangs past the end of a line is
      // not drawn).
      const range = document.createRange();
      let box = null;
      for (const word of node.textContent.matchAll(/\S+/g)) {
        range.setStart(node, word.index);
        range.setEnd(node, word.index + word[0].length);
        for (const line of range.getClientRects()) {
          if (line.width === 0 && line.height === 0) continue;
          box = box
            ? {
                left: Math.min(box.left, line.left),
                right: Math.max(box.right, line.right),
                top: Math.min(box.top, line.top),
                bottom: Math.max(box.bottom, line.bottom),
              }
            : { left: line.left, right: line.right, top: line.top, bottom: line.bottom };
        }
      }
      if (!box) continue;
      if (box.right > innerWidth + 0.5 || box.left < -0.5)
        found.push(`${where(parent)}: "${node.textContent.trim()}" is off the page`);
      // Cut off by a box that clips it, as it is drawn (transforms included).
      for (let up = parent; up && up !== document.body; up = up.parentElement) {
        const style = getComputedStyle(up);
        const clips = (value) => value === 'hidden' || value === 'clip';
        if (!clips(style.overflowX) && !clips(style.overflowY)) continue;
        const room = up.getBoundingClientRect();
        const outX =
          clips(style.overflowX) && (box.left < room.left - 1 || box.right > room.right + 1);
        const outY =
          clips(style.overflowY) && (box.top < room.top - 1 || box.bottom > room.bottom + 1);
        if (outX || outY) {
          found.push(`${where(parent)}: "${node.textContent.trim().slice(0, 40)}" is cut off`);
          break;
        }
      }
      if (oneColumn) {
        const size = parseFloat(getComputedStyle(parent).fontSize) * scaleOf(parent);
        if (size < 15.99)
          found.push(`${where(parent)}: "${node.textContent.trim()}" at ${size.toFixed(1)} px`);
      }
    }
    // Every field whose text is longer than it.
    for (const element of document.querySelectorAll('.window input')) {
      if (element.checkVisibility() && element.scrollWidth > element.clientWidth + 1)
        found.push(`${where(element)}: its text "${element.value}" is cut off`);
    }
    // Every target, in one column.
    if (oneColumn) {
      const targets = document.querySelectorAll(
        '.window:not(.inactive) :is(button, input, a[href], [role="treeitem"], [role="menuitem"], [tabindex="0"]), .menu [role="menuitem"], .notice button',
      );
      for (const element of targets) {
        if (!element.checkVisibility()) continue;
        const box = element.getBoundingClientRect();
        if (box.width < 43.99 || box.height < 43.99)
          found.push(
            `${where(element)}: a target of ${box.width.toFixed(1)} x ${box.height.toFixed(1)} px`,
          );
      }
    }
    return { found, oneColumn };
  });
}

async function axe(page, oneColumn) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.evaluate(AXE);
  const violations = await page.evaluate(async (targetSize) => {
    const run = (only) => window.axe.run(document, { runOnly: only, resultTypes: ['violations'] });
    const results = [
      await run({ type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] }),
    ];
    if (targetSize) results.push(await run({ type: 'rule', values: ['target-size'] }));
    return results.flatMap((result) =>
      result.violations.map(
        (violation) =>
          `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`,
      ),
    );
  }, oneColumn);
  return violations;
}

// Checks the page as it is now; `state` names it in a failure.
async function check(page, size, state, { oneColumn } = {}) {
  const { found, oneColumn: shownInOneColumn } = await measure(page);
  if (oneColumn !== undefined)
    assert.equal(shownInOneColumn, oneColumn, `${size}, ${state}: one column or not`);
  const violations = await axe(page, shownInOneColumn);
  assert.deepEqual([...found, ...violations], [], `${size}, ${state}`);
}

const top = (page) =>
  page.evaluate(() => {
    const frames = document.querySelectorAll('.window');
    const last = frames[frames.length - 1];
    return last ? last.dataset.template || last.className : null;
  });

async function openAt(size, viewport, fragment = '') {
  const page = await site.browser.newPage();
  page.faults = [];
  page.on('pageerror', (error) => page.faults.push(error.message));
  await page.setViewport(viewport);
  await page.goto(`${site.url}${fragment}`);
  await waitReady(page);
  return page;
}

// The row each form is calculated with: each input a different number.
const rowOf = (form) =>
  Object.fromEntries(form.inputs.map((input, i) => [input.name, String((i + 2) * 1.5)]));

for (const [size, viewport] of SIZES) {
  const phone = viewport !== DESKTOP;
  describe(`at ${size}`, () => {
    test("the main window, the About box, a panel and a link's notice", LIMIT, async () => {
      const page = await openAt(size, viewport);
      await check(page, size, 'the main window', { oneColumn: viewport === PHONE });
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('ArrowRight');
      await check(page, size, 'the main window with a branch open');
      // The window menu, then About from it.
      await page.keyboard.down('Alt');
      await page.keyboard.press('Space');
      await page.keyboard.up('Alt');
      await page.waitForSelector('.menu');
      await check(page, size, 'the window menu');
      const entries = await page.$$eval('.menu [role="menuitem"]', (items) =>
        items.map((item) => item.textContent),
      );
      const index = entries.findIndex((text) => text.startsWith('About'));
      assert.ok(index >= 0, `an About entry in ${entries}`);
      await (await page.$$('.menu [role="menuitem"]'))[index].click();
      await page.waitForSelector('.window[data-template="100"]');
      await check(page, size, 'the About box');
      await page.close();

      const notice = await openAt(size, viewport, '#/999');
      await notice.waitForSelector('.notice');
      await check(notice, size, "a bad link's notice");
      const [noticeBottom, titleTop] = await notice.evaluate(() => [
        document.querySelector('.notice').getBoundingClientRect().bottom,
        document.querySelector('.window .titlebar').getBoundingClientRect().top,
      ]);
      assert.ok(titleTop >= noticeBottom - 0.5, `the notice covers no title bar (${size})`);
      await notice.close();

      // A panel over a form: opened from the form's menu, closed by Back.
      const form = await openAt(size, viewport, '#/152');
      await form.waitForSelector('.window[data-template="152"]');
      await form.keyboard.down('Shift');
      await form.keyboard.press('F10');
      await form.keyboard.up('Shift');
      await form.waitForSelector('.menu');
      const formEntries = await form.$$eval('.menu [role="menuitem"]', (items) =>
        items.map((item) => item.textContent),
      );
      const panelEntry = formEntries.findIndex((text) => text.startsWith('Test panel'));
      assert.ok(panelEntry >= 0, `"Test panel" in ${formEntries}`);
      await (await form.$$('.menu [role="menuitem"]'))[panelEntry].click();
      await form.waitForSelector('.window.panel');
      const panel = await form.$eval('.window.panel', (frame) => ({
        // in one column where its form is (152 fits a phone on its side)
        reflowed:
          frame.classList.contains('reflowed') ===
          document.querySelector('.window[data-template="152"]').classList.contains('reflowed'),
        overForm: document.querySelector('.window[data-template="152"]').inert,
        focus: document.activeElement.textContent,
        arranged: Number(frame.dataset.arranged),
      }));
      assert.deepEqual(panel, {
        reflowed: true,
        overForm: true,
        focus: 'First',
        arranged: 1,
      });
      await check(form, size, 'a panel over a form');
      await form.keyboard.press('Tab');
      assert.equal(await form.evaluate(() => document.activeElement.textContent), 'Second');
      await form.goBack();
      await form.waitForFunction(() => !document.querySelector('.window.panel'));
      assert.equal(await top(form), '152', 'Back closed the panel and only it');
      assert.equal(await form.evaluate(() => document.documentElement.dataset.panelClosed), 'yes');
      // Escape closes it too, and takes its history entry back.
      const length = await form.evaluate(() => history.length);
      await form.keyboard.down('Shift');
      await form.keyboard.press('F10');
      await form.keyboard.up('Shift');
      await form.waitForSelector('.menu');
      await (await form.$$('.menu [role="menuitem"]'))[panelEntry].click();
      await form.waitForSelector('.window.panel');
      await form.keyboard.press('Escape');
      await form.waitForFunction(() => !document.querySelector('.window.panel'));
      await form.goBack();
      await form.waitForFunction(() => document.querySelectorAll('.window').length === 1);
      assert.ok((await form.evaluate(() => history.length)) >= length);
      assert.deepEqual(form.faults, []);
      await form.close();
    });

    test("the page's own entries in a form's menu: a submenu, by keys", LIMIT, async () => {
      const page = await openAt(size, viewport, '#/152');
      await page.waitForSelector('.window[data-template="152"]');
      await page.keyboard.press('ContextMenu');
      await page.waitForSelector('.menu');
      // Its mnemonic opens it (before the results' submenus, which end the menu).
      await page.keyboard.press('s');
      await page.waitForFunction(() => document.querySelectorAll('.menu').length === 2);
      const shown = await page.$$eval('.menu:last-of-type [role="menuitem"]', (items) =>
        items.map((item) => [item.textContent, item.getAttribute('aria-disabled') === 'true']),
      );
      assert.deepEqual(shown, [
        ['One', false],
        ['Two', true],
      ]);
      await check(page, size, 'a submenu of the page');
      await page.keyboard.press('t'); // greyed: nothing
      assert.equal(await page.evaluate(() => document.documentElement.dataset.chosen), undefined);
      await page.keyboard.press('o');
      await page.waitForFunction(() => !document.querySelector('.menu'));
      assert.equal(await page.evaluate(() => document.documentElement.dataset.chosen), 'one');
      await page.close();
    });

    test(
      "a result's submenu in a calculated form's menu; Escape closes one level",
      LIMIT,
      async () => {
        const page = await openAt(size, viewport, '#/179?fc=10&fl=9&Z=50');
        await page.waitForFunction(() =>
          [...document.querySelectorAll('.window[data-template="179"] input.result')].every(
            (result) => result.value !== '',
          ),
        );
        await page.keyboard.press('ContextMenu');
        await page.waitForSelector('.menu');
        await page.keyboard.press('End');
        await page.keyboard.press('ArrowRight');
        await page.waitForFunction(() => document.querySelectorAll('.menu').length === 2);
        await check(page, size, "a result's submenu");
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => document.querySelectorAll('.menu').length === 1);
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => !document.querySelector('.menu'));
        assert.equal(await top(page), '179');
        assert.deepEqual(page.faults, []);
        await page.close();
      },
    );

    test('every form, empty, calculated, and a warning', LIMIT, async () => {
      const page = await openAt(size, viewport);
      let warned = false;
      for (const form of forms) {
        const state = (what) => `form ${form.form} ${what}`;
        await page.evaluate((fragment) => (location.hash = fragment), `#/${form.form}`);
        await page.waitForSelector(`.window[data-template="${form.form}"]`);
        await check(page, size, state('empty'), { oneColumn: phone ? undefined : false });
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => document.querySelectorAll('.window').length === 1);
        await page.evaluate(
          (fragment) => (location.hash = fragment),
          `#/${form.form}?${new URLSearchParams(rowOf(form))}`,
        );
        await page.waitForSelector(`.window[data-template="${form.form}"]`);
        await page.evaluate(() => new Promise((done) => setTimeout(done, 50)));
        while (await page.$('.window[role="alertdialog"]')) {
          if (!warned) await check(page, size, state('with a warning'));
          warned = true;
          await page.keyboard.press('Enter');
          await page.waitForFunction(() => !document.querySelector('.window[role="alertdialog"]'));
          await page.evaluate(() => new Promise((done) => setTimeout(done, 50)));
        }
        await check(page, size, state('calculated'));
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => document.querySelectorAll('.window').length === 1);
      }
      assert.ok(warned, 'some form warned');
      assert.deepEqual(page.faults, []);
      await page.close();
    });
  });
}
