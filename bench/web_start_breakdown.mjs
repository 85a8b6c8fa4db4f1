// Where a page's start goes, for bench/web_start.mjs --breakdown: a trace of the renderer's main
// thread (its tasks of a millisecond or more in order, with what each did) and the sampling
// profiler's view inside them (the functions that took the most, with what they called).
// The WebAssembly functions have names only in a build linked with --profiling-funcs.

const traceCategories = [
  'devtools.timeline', 'v8.execute', 'v8', 'v8.wasm', 'blink.user_timing', 'loading',
  'disabled-by-default-devtools.timeline',
];

function mainThreadTasks(events) {
  // The renderer that parsed the page served here, not puppeteer's blank first page.
  const parsing = events.find((event) => event.name === 'ParseHTML'
    && event.args?.beginData?.url?.startsWith('http://127.0.0.1'));
  const main = { pid: parsing.pid, tid: parsing.tid };
  const navigation = events.filter((event) => event.name === 'navigationStart'
    && event.pid === main.pid && event.args?.data?.documentLoaderURL?.startsWith('http')).pop();
  const origin = navigation?.ts ?? 0;
  const described = (event) => {
    const data = event.args?.data ?? event.args?.beginData ?? {};
    const where = data.url ? ` ${data.url.split('/').pop().slice(0, 40)}` : '';
    return `${event.name}${where}${data.functionName ? ` ${data.functionName}` : ''}`;
  };
  const lines = [];
  const onMain = events.filter((event) => event.pid === main.pid && event.tid === main.tid
    && event.ph === 'X' && event.dur >= 200 && event.ts >= origin);
  let lastEnd = 0;
  for (const event of onMain.sort((a, b) => a.ts - b.ts)) {
    const depth = event.ts < lastEnd ? '    ' : '';
    lastEnd = Math.max(lastEnd, event.ts + event.dur);
    lines.push(`${depth}${((event.ts - origin) / 1000).toFixed(1).padStart(7)} ms  `
      + `${(event.dur / 1000).toFixed(1).padStart(6)} ms  ${described(event)}`);
  }
  const marks = events.filter((event) => event.pid === main.pid
    && ['firstContentfulPaint', 'firstPaint', 'domContentLoadedEventEnd'].includes(event.name));
  for (const mark of marks) {
    lines.push(`mark ${mark.name} at ${((mark.ts - origin) / 1000).toFixed(1)} ms`);
  }
  return lines.join('\n');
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

// With functions, the sampling profiler runs too, which slows the page down by about half.
export function summariseStart({ functions = false } = {}) {
  return {
    async start(page, session) {
      if (functions) {
        await session.send('Profiler.enable');
        await session.send('Profiler.setSamplingInterval', { interval: 100 });
        await session.send('Profiler.start');
      }
      await page.tracing.start({ categories: traceCategories });
    },
    async stop(page, session) {
      const trace = JSON.parse(new TextDecoder().decode(await page.tracing.stop()));
      const tasks = `The main thread's tasks of 0.2 ms or more, from navigation:\n${
        mainThreadTasks(trace.traceEvents)}`;
      if (!functions) {
        return tasks;
      }
      const { profile } = await session.send('Profiler.stop');
      return `${tasks}\n\nThe functions that took longest, with what they called:\n${
        heaviestFunctions(profile)}`;
    },
  };
}
