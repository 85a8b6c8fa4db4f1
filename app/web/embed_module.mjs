// Run by the build as node embed_module.mjs <prologue.js> <program.js> <module.wasm> <output.js>:
// writes the page's script, the program's loader with the module it loads before it, in base64
// (module_prologue.js).
import { readFileSync, writeFileSync } from 'node:fs';

const [prologuePath, programPath, modulePath, outputPath] = process.argv.slice(2);
const placeholder = '@module@';
const prologue = readFileSync(prologuePath, 'utf8')
  .split('\n').filter((line) => !line.startsWith('//')).join('\n');
if (prologue.split(placeholder).length !== 2) {
  throw new Error(`${prologuePath}: ${placeholder} should be there once`);
}
const module = readFileSync(modulePath).toString('base64');
writeFileSync(outputPath, prologue.replace(placeholder, module) + readFileSync(programPath, 'utf8'));
