// Debian's Chromium, headless, driven by puppeteer-core: shared by the
// browser tests, the benchmark and the screenshots. No browser is
// downloaded, and the browser is kept from the network: it talks only to
// the page's local server.
import { execFileSync } from 'node:child_process';
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import puppeteer from 'puppeteer-core';

// KALVEX_CHROMIUM, else /usr/bin/chromium, else chromium on the PATH.
export function chromiumPath() {
  const candidates = [
    process.env.KALVEX_CHROMIUM,
    '/usr/bin/chromium',
    ...(process.env.PATH || '')
      .split(delimiter)
      .filter(Boolean)
      .map((dir) => join(dir, 'chromium')),
  ];
  for (const candidate of candidates) {
    if (!candidate) continue;
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // the next one
    }
  }
  throw new Error('no Chromium found: install the Debian package chromium or set KALVEX_CHROMIUM');
}

export function chromiumVersion() {
  return execFileSync(chromiumPath(), ['--version'], { encoding: 'utf8' }).trim();
}

// A fresh browser with a profile of its own, removed again by close().
export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'kalvex-chromium-'));
  const args = [
    '--headless=new',
    '--disable-gpu',
    '--no-first-run',
    '--no-default-browser-check',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-default-apps',
    '--disable-extensions',
    '--metrics-recording-only',
    '--password-store=basic',
    `--user-data-dir=${profile}`,
  ];
  // The sandbox needs user namespaces, which root does not get.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    args,
    userDataDir: profile,
    ignoreDefaultArgs: ['--hide-scrollbars'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await close();
    } finally {
      rmSync(profile, { recursive: true, force: true });
    }
  };
  return browser;
}

export const DESKTOP = { width: 1366, height: 768, deviceScaleFactor: 1 };
export const PHONE = {
  width: 390,
  height: 844,
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};
// The same phone on its side.
export const PHONE_ON_ITS_SIDE = { ...PHONE, width: 844, height: 390 };
