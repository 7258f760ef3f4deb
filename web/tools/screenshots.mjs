// The README's pictures of the web edition: the page in headless Chromium
// at a desktop's width and at a phone's, each with form 179 open and
// calculated over the main window, as a user gets there (on the desktop
// the leaf opened from the tree, the texts typed, Enter, and the form moved
// aside by its title bar, so that the tree shows beside it; on the phone
// from a link that shares the calculation, in one column); and the phone
// with the form's context menu, opened by a long press.
//   node web/tools/screenshots.mjs OUT_DIR     (scripts/web.sh screenshots)
import { join } from 'node:path';
import { openForm, openPage, servePage } from '../tests/support.mjs';
import { DESKTOP, PHONE } from './browser.mjs';

const [out] = process.argv.slice(2);
if (!out) {
  console.error('usage: node screenshots.mjs OUT_DIR');
  process.exit(2);
}

const shots = [
  {
    file: 'web-desktop.png',
    viewport: { ...DESKTOP, width: 1280, height: 640 },
    move: { x: 330, y: 20 },
  },
  { file: 'web-phone.png', viewport: PHONE, link: '#/179?fc=1000&fl=800&Z=50' },
  { file: 'web-phone-menu.png', viewport: PHONE, link: '#/179?fc=1000&fl=800&Z=50', menu: true },
];

const site = await servePage();
try {
  for (const shot of shots) {
    const page = await openPage(site, shot.viewport);
    if (shot.link) {
      await page.goto('about:blank');
      await page.goto(`${site.url}${shot.link}`);
    } else {
      await openForm(page, 179);
      for (const [id, text] of [
        [1048, '1000'],
        [1049, '800'],
        [1024, '50'],
      ]) {
        await page.click(`.window[data-template="179"] [data-control="${id}"]`);
        await page.keyboard.type(text);
      }
      await page.keyboard.press('Enter');
    }
    await page.waitForFunction(() => document.querySelector('[data-control="1050"]')?.value);
    if (shot.menu) {
      // A long press on the form's face, below its results.
      const face = await (await page.$('.window[data-template="179"] .groupbox')).boundingBox();
      await page.touchscreen.touchStart(face.x + face.width / 2, face.y + 8);
      await new Promise((done) => setTimeout(done, 800));
      await page.touchscreen.touchEnd();
      await page.waitForSelector('.menu');
    }
    if (shot.move) {
      const title = await (await page.$('.window[data-template="179"] .titlebar')).boundingBox();
      await page.mouse.move(title.x + 100, title.y + 8);
      await page.mouse.down();
      await page.mouse.move(title.x + 100 + shot.move.x, title.y + 8 + shot.move.y, {
        steps: 5,
      });
      await page.mouse.up();
    }
    const path = join(out, shot.file);
    await page.screenshot({ path });
    console.log(
      `wrote ${path} (${shot.viewport.width} x ${shot.viewport.height} px at ${shot.viewport.deviceScaleFactor}x)`,
    );
    await page.close();
  }
} finally {
  await site.close();
}
