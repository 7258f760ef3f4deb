// Lighthouse against the assembled page, with its mobile and its desktop
// settings: 100 in accessibility, best practices and SEO. Performance is
// a time, which the benchmark records (scripts/web.sh bench).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { audit } from '../tools/lighthouse.mjs';
import { servePage } from './support.mjs';

const LIMIT = { timeout: 240_000 };
const CATEGORIES = ['accessibility', 'best-practices', 'seo'];

let site;
before(async () => {
  site = await servePage();
});
after(async () => {
  if (site) await site.close();
});

for (const preset of ['mobile', 'desktop']) {
  test(`Lighthouse, ${preset}: 100 in accessibility, best practices and SEO`, LIMIT, async () => {
    const { scores, failing } = await audit(site.browser, site.url, preset, CATEGORIES);
    assert.deepEqual(
      { scores, failing },
      { scores: Object.fromEntries(CATEGORIES.map((name) => [name, 100])), failing: [] },
    );
  });
}
