// Lighthouse (npm lighthouse, pinned) against a page, in a browser of
// launchBrowser(): the page tests hold its scores, the benchmark records
// its performance.
import lighthouse, { desktopConfig } from 'lighthouse';

// One run with the mobile or the desktop preset: the scores (0 to 100) of
// `categories`, and every audit in them that lost points.
export async function audit(browser, url, preset, categories) {
  const port = Number(new URL(browser.wsEndpoint()).port);
  const { lhr } = await lighthouse(
    url,
    { port, output: 'json', logLevel: 'error', onlyCategories: categories },
    preset === 'desktop' ? desktopConfig : undefined,
  );
  const scores = Object.fromEntries(
    categories.map((name) => [name, Math.round(lhr.categories[name].score * 100)]),
  );
  const failing = categories.flatMap((name) =>
    lhr.categories[name].auditRefs
      .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null)
      .filter((ref) => lhr.audits[ref.id].score < 1)
      .map(
        (ref) =>
          `${name}: ${ref.id} (${lhr.audits[ref.id].displayValue || lhr.audits[ref.id].title})`,
      ),
  );
  return { scores, failing, lhr };
}
