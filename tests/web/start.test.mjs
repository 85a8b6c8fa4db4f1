// The window's page before its program is ready: the window drawn from the HTML alone, as the
// program then shows it, and what the user does meanwhile kept and carried out once it is ready.
// The program is held back by holding WebAssembly's instantiation until the test lets it go.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { engineOfEnvironment, launchOrSkip } from './lib/engines.mjs';
import { readPng } from './lib/image_comparison.mjs';
import { serveFolder } from './lib/static_server.mjs';

const pageDir = process.env.PROPORCIA_PAGE_DIR;
const engine = engineOfEnvironment();
assert.ok(pageDir && existsSync(join(pageDir, 'index.html')), 'PROPORCIA_PAGE_DIR: no page there');

const holdProgram = () => {
  const instantiate = WebAssembly.instantiate;
  const gate = new Promise((resolve) => { window.letProgramStart = resolve; });
  WebAssembly.instantiate = (...args) => gate.then(() => instantiate.apply(WebAssembly, args));
};
const ready = () => !document.documentElement.classList.contains('window-starting');
// The caret blinks, and the note that the program is loading shows once that takes long enough to
// notice: both hidden, so that two pictures of the focused window can be compared.
const hideCaretAndNote = () => {
  const style = document.createElement('style');
  style.textContent = '* { caret-color: transparent !important; } '
    + '#starting-note { display: none !important; }';
  document.head.append(style);
};
const noteShown = () => !document.getElementById('starting-note').hidden;

let server;
let browser;
before(async () => {
  server = await serveFolder(pageDir);
  browser = await launchOrSkip(engine, { language: 'bg', viewport: { width: 600, height: 420 } });
});
after(async () => {
  await browser?.close();
  await server?.close();
});

async function openHeld() {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(holdProgram);
  await page.goto(server.url);
  await page.waitForSelector('#Command1_0');
  assert.equal(await page.evaluate(ready), false, 'the program started before it was let');
  return page;
}

async function letStart(page) {
  await page.evaluate(() => window.letProgramStart());
  await page.waitForFunction(ready, { polling: 20 });
}

const transcript = (page) => page.evaluate(() => document.getElementById('Text1_0').value);

describe(`the window's page while its program loads, in ${engine}`, () => {
  it('shows the window as the program then shows it, pixel for pixel', async () => {
    const page = await openHeld();
    await page.evaluate(hideCaretAndNote);
    const before = readPng(await page.screenshot());
    await letStart(page);
    const after = readPng(await page.screenshot());
    const differing = before.data.filter((value, i) => value !== after.data[i]).length;
    assert.equal(differing, 0, 'the window changed as the program took it over');
    await page.close();
  });

  it('says it is loading, then carries out what was done meanwhile once, in order', async () => {
    const page = await openHeld();
    const intro = await transcript(page);
    await page.click('#Command1_0');
    await page.focus('#Text1_0');
    await page.keyboard.type('ab');
    const focused = await page.evaluate(() => document.activeElement.id);
    assert.equal(await transcript(page), intro, 'something was carried out before the program');
    await page.waitForFunction(noteShown, { polling: 50 });
    await letStart(page);
    assert.equal(await page.evaluate(noteShown), false);
    // "Задача" writes a new problem in place of the text, the caret after it: typed after the
    // click, "ab" follows the problem.
    const text = await transcript(page);
    assert.match(text, /^[^]*X[^]*\nab$/, text);
    assert.equal(text.split('X = ?').length, 2, text);
    assert.equal(await page.evaluate(() => document.getElementById('Command1_1').disabled), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), focused);
    assert.deepEqual(await page.errors(), []);
    await page.close();
  });
});
