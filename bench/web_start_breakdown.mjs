// Where a page's start goes, for bench/web_start.mjs --breakdown: the phases of the start, from a
// trace of the renderer's main thread; or the sampling profiler's view inside them (the functions
// that took the most, with what they called), whose WebAssembly functions have names only in a
// build linked with --profiling-funcs.

const traceCategories = [
  'devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.wasm', 'loading',
  'blink.user_timing',
];

// The start's phases on the page's main thread, in ms: when the navigation was committed, the HTML
// parsed (all its chunks), styles and layout before the first paint, the first paint, the
// program's script evaluated, the wait for its module (decoding and compiling), the program's
// start (instantiating and main(), one task), and when that ended.
export function startPhases(events) {
  const parsing = events.find((event) => event.name === 'ParseHTML'
    && event.args?.beginData?.url?.startsWith('http://127.0.0.1'));
  const onMain = events.filter((event) => event.pid === parsing.pid && event.tid === parsing.tid
    && event.ph === 'X');
  const navigation = events.filter((event) => event.name === 'navigationStart'
    && event.pid === parsing.pid && event.args?.data?.documentLoaderURL?.startsWith('http')).pop();
  const at = (ts) => (ts - navigation.ts) / 1000;
  const sum = (list) => list.reduce((total, event) => total + event.dur / 1000, 0);
  const paint = events.find((event) => event.pid === parsing.pid
    && event.name === 'firstContentfulPaint');
  const commit = onMain.filter((event) => event.name === 'DocumentLoader::CommitNavigation'
    && event.ts >= navigation.ts).pop();
  const script = onMain.find((event) => event.name === 'EvaluateScript'
    && event.args?.data?.url?.endsWith('proporcia.js'));
  const instantiate = onMain.find((event) => event.name === 'wasm.AsyncInstantiate');
  const startTask = onMain.filter((event) => event.name === 'RunTask'
    && event.ts <= instantiate.ts && event.ts + event.dur >= instantiate.ts).pop();
  const beforePaint = (event) => event.ts >= navigation.ts && event.ts < paint.ts;
  return {
    committed: at(commit.ts + commit.dur),
    parsing: sum(onMain.filter((event) => event.name === 'ParseHTML' && beforePaint(event))),
    styleAndLayout: sum(onMain.filter((event) => ['UpdateLayoutTree', 'Layout'].includes(event.name)
      && beforePaint(event))),
    painted: at(paint.ts),
    script: script.dur / 1000,
    moduleWait: (instantiate.ts - (script.ts + script.dur)) / 1000,
    start: startTask.dur / 1000,
    ready: at(startTask.ts + startTask.dur),
  };
}

function heaviestFunctions(profile, count = 60) {
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const parent = new Map();
  for (const node of profile.nodes) {
    for (const child of node.children ?? []) {
      parent.set(child, node.id);
    }
  }
  const total = new Map();
  const self = new Map();
  const name = (node) => `${node.callFrame.functionName || '(anonymous)'}`
    + ` ${node.callFrame.url.split('/').pop()}`;
  profile.samples.forEach((id, i) => {
    const ms = (profile.timeDeltas[i + 1] ?? 0) / 1000;
    self.set(name(byId.get(id)), (self.get(name(byId.get(id))) ?? 0) + ms);
    const seen = new Set();
    for (let at = id; at !== undefined; at = parent.get(at)) {
      const key = name(byId.get(at));
      if (!seen.has(key)) {
        seen.add(key);
        total.set(key, (total.get(key) ?? 0) + ms);
      }
    }
  });
  return [...total.entries()].sort((a, b) => b[1] - a[1]).slice(0, count)
    .map(([key, ms]) => `${ms.toFixed(1).padStart(7)} ms (self ${(self.get(key) ?? 0).toFixed(1)
    }) ${key}`).join('\n');
}

// The phases of a load (startPhases), or with functions the heaviest functions instead: the
// sampling profiler slows the page down by about half.
export function summariseStart({ functions = false } = {}) {
  return {
    async start(page, session) {
      if (functions) {
        await session.send('Profiler.enable');
        await session.send('Profiler.setSamplingInterval', { interval: 100 });
        await session.send('Profiler.start');
      } else {
        await page.tracing.start({ categories: traceCategories });
      }
    },
    async stop(page, session) {
      if (functions) {
        const { profile } = await session.send('Profiler.stop');
        return `The functions that took longest, with what they called:\n${
          heaviestFunctions(profile)}`;
      }
      const trace = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
      return startPhases(trace.traceEvents);
    },
  };
}
