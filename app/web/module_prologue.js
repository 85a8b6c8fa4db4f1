// Put before the program's script by the build (embed_module.mjs): the WebAssembly module, in the
// same file, so that the page needs nothing fetched beside its scripts and opens from a folder
// (a USB stick) as well as from a server, where a browser fetches no .wasm. The program's loader
// takes it from Module.wasmBinary as bytes; decoding it here takes a few milliseconds, where
// fetching it as a data: URL kept a phone's main thread busy for a tenth of a second.
var Module = (() => {
  const text = atob('@module@');
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) {
    bytes[i] = text.charCodeAt(i);
  }
  return { wasmBinary: bytes };
})();
