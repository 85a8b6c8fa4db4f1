// How soon the window's page is on screen and answers a click, side by side with its floor: the
// same window saved as static HTML with no script, which no page of it can beat. Each load is
// cold (a fresh browser context, nothing cached), from a server on 127.0.0.1, at Chromium's CPU
// throttling of 1× and 4× (4× stands for a mid-range phone). For each, the median and quartiles
// over the loads of:
//   - when the page's window is first painted (Chromium's element timing of its heading), and the
//     first click on "Задача" that works: a click is made every few milliseconds from the moment
//     the button exists until "Сметки" is enabled;
//   - when the floor's window is first painted.
// With --versus, another build of the page (an earlier one) is loaded too, each of its loads
// beside one of this build's, so that both meet the same load of the machine.
// With --breakdown, the loads at 4× are traced instead, with no click, and the median of each
// phase of the start (web_start_breakdown.mjs) printed: for the table in bench/README.md; with
// --functions, one load at 4× is profiled, and its heaviest functions printed (named in a build
// linked with --profiling-funcs).
// Usage: node bench/web_start.mjs [loads] [--breakdown | --functions]
//   [--folder <page folder>]
//   [--versus <another page folder>]
//   (after scripts/build-web.sh --tests, which builds the folder build-web/page)
import { gzipSync } from 'node:zlib';
import { loadavg } from 'node:os';
import { readFileSync, readdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium } from '../tests/web/lib/engines.mjs';
import { serveFolder } from '../tests/web/lib/static_server.mjs';
import { summariseStart } from './web_start_breakdown.mjs';

const breakdown = process.argv.includes('--breakdown');
const loads = Number(process.argv.slice(2).find((argument) => /^\d+$/.test(argument)) ?? 11);
const folderAt = process.argv.indexOf('--folder');
const pageDir = folderAt > 0 ? resolve(process.argv[folderAt + 1])
  : resolve(fileURLToPath(new URL('../build-web/page', import.meta.url)));
const versusAt = process.argv.indexOf('--versus');
const versusDir = versusAt > 0 ? resolve(process.argv[versusAt + 1]) : undefined;
const rates = [1, 4];
const viewport = { width: 600, height: 420 };

// Clicks "Задача" every few milliseconds once it exists, until "Сметки" is enabled: the moment
// the first click worked, whenever the page first takes one.
const clickUntilItWorks = () => {
  window.startTimes = {};
  const timer = setInterval(() => {
    const make = document.getElementById('Command1_0');
    const solve = document.getElementById('Command1_1');
    if (!make || !solve) {
      return;
    }
    if (!solve.disabled) {
      window.startTimes.worked ??= performance.now();
      clearInterval(timer);
      return;
    }
    window.startTimes.firstClick ??= performance.now();
    make.click();
  }, 4);
  new MutationObserver(() => {
    const solve = document.getElementById('Command1_1');
    if (solve && !solve.disabled) {
      window.startTimes.worked ??= performance.now();
    }
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['disabled'] });
};

// What a folder's files and its script weigh, as served and with gzip.
function weight(folder) {
  let plain = 0;
  let gzipped = 0;
  for (const file of readdirSync(folder)) {
    const bytes = readFileSync(join(folder, file));
    plain += bytes.length;
    gzipped += gzipSync(bytes, { level: 9 }).length;
  }
  const script = readFileSync(join(folder, 'proporcia.js'));
  return `the folder ${plain} bytes, ${gzipped} with gzip; proporcia.js ${script.length} bytes, `
    + `${gzipSync(script, { level: 9 }).length} with gzip`;
}

const quartiles = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.round(q * (sorted.length - 1))].toFixed(0);
  return `${at(0.5)} ms (${at(0.25)}–${at(0.75)})`;
};

// The window's heading is marked for Chromium's element timing as soon as it is in the document,
// before anything is painted: its paint is the window's, which the page's first contentful paint
// need not be (the link below the window is text too).
const markWindowHeading = () => {
  new MutationObserver((_, observer) => {
    const heading = document.getElementById('Label1');
    if (heading) {
      heading.setAttribute('elementtiming', 'window');
      observer.disconnect();
    }
  }).observe(document, { childList: true, subtree: true });
  new PerformanceObserver((entries) => {
    window.windowPaintedAt ??= entries.getEntries()[0].renderTime;
  }).observe({ type: 'element', buffered: true });
};

const windowPainted = (page) => page.waitForFunction(() => window.windowPaintedAt, { polling: 10 })
  .then((handle) => handle.jsonValue());

async function load(browser, url, rate, { clicking = false, profile } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const session = await page.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', { rate });
  await page.evaluateOnNewDocument(markWindowHeading);
  if (clicking) {
    await page.evaluateOnNewDocument(clickUntilItWorks);
  }
  await profile?.start(page, session);
  await page.goto(url, { waitUntil: 'load' });
  const paint = await windowPainted(page);
  const worked = clicking
    ? await page.waitForFunction(() => window.startTimes.worked, { polling: 10 })
      .then((handle) => handle.jsonValue())
    : undefined;
  const profiled = await profile?.stop(page, session);
  await context.close();
  return { paint, worked, profiled };
}

// The floor: the window's page as the browser shows it once started, saved with no script.
async function floorPage(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForSelector('#Command1_0');
  const html = await page.evaluate(() => {
    const copy = document.documentElement.cloneNode(true);
    copy.querySelectorAll('script').forEach((script) => script.remove());
    return `<!DOCTYPE html>\n${copy.outerHTML}`;
  });
  await context.close();
  return html;
}

const server = await serveFolder(pageDir, {});
const browser = await launchChromium({ language: 'bg' });
const floor = await floorPage(browser, server.url);
// serveFolder serves the extra pages it is given by path; the floor is added once made.
const floorServer = await serveFolder(pageDir, { '/floor.html': floor });

if (process.argv.includes('--functions')) {
  const profile = summariseStart({ functions: true });
  await load(browser, server.url, 1, { clicking: true }); // warms the disk cache
  console.log((await load(browser, server.url, 4, { clicking: true, profile })).profiled);
} else if (breakdown) {
  // The phases of cold loads at 4× with no click, the median of each, this build's and the other.
  const profile = summariseStart();
  for (const [name, folder] of [['page', pageDir], ['versus', versusDir]]) {
    if (!folder) {
      continue;
    }
    const served = await serveFolder(folder);
    await load(browser, served.url, 4, { profile }); // warms the disk cache
    const runs = [];
    for (let i = 0; i < loads; ++i) {
      runs.push((await load(browser, served.url, 4, { profile })).profiled);
    }
    await served.close();
    const median = (key) => {
      const sorted = runs.map((run) => run[key]).sort((a, b) => a - b);
      return sorted[Math.floor(sorted.length / 2)].toFixed(0);
    };
    const phases = Object.keys(runs[0]).map((key) => `${key} ${median(key)}`);
    console.log(`${name}: ${phases.join(', ')}`);
  }
} else {
  console.log(`load average before: ${loadavg().map((x) => x.toFixed(2)).join(' ')}`);
  const versusServer = versusDir && await serveFolder(versusDir);
  for (const rate of rates) {
    const page = { paint: [], worked: [] };
    const versus = { paint: [], worked: [] };
    const floorPaint = [];
    await load(browser, server.url, rate, { clicking: true }); // warms the disk cache
    for (let i = 0; i < loads; ++i) {
      const loaded = await load(browser, server.url, rate, { clicking: true });
      page.paint.push(loaded.paint);
      page.worked.push(loaded.worked);
      floorPaint.push((await load(browser, floorServer.url + 'floor.html', rate)).paint);
      if (versusServer) {
        const other = await load(browser, versusServer.url, rate, { clicking: true });
        versus.paint.push(other.paint);
        versus.worked.push(other.worked);
      }
    }
    console.log(`${rate}× CPU, ${loads} cold loads each, median (quartiles):`);
    console.log(`  floor, window painted:           ${quartiles(floorPaint)}`);
    console.log(`  page, window painted:            ${quartiles(page.paint)}`);
    console.log(`  page, first click that works:    ${quartiles(page.worked)}`);
    if (versusServer) {
      console.log(`  versus, window painted:          ${quartiles(versus.paint)}`);
      console.log(`  versus, first click that works:  ${quartiles(versus.worked)}`);
    }
  }
  await versusServer?.close();
  console.log(`load average after: ${loadavg().map((x) => x.toFixed(2)).join(' ')}`);
  for (const [name, folder] of [['page', pageDir], ['versus', versusDir]]) {
    if (folder) {
      console.log(`${name}: ${weight(folder)}`);
    }
  }
}
await browser.close();
await server.close();
await floorServer.close();
