// The page's benchmark: how soon its first report shows. Loads the
// one-file page of each build given (its kinday.html), in turn, LOADS
// times each, in headless Chromium, a new tab a load; for each build,
// prints the medians of the time from navigation to the report
// (data-shown-at) and to the first contentful paint, and Lighthouse's
// performance score, largest contentful paint and total blocking time on
// its site served from 127.0.0.1. A figure of the machine: it reports,
// and holds nothing.
//
//   node bench/page.js chromium build/web [another/build/web] [LOADS]
//
// The page's tests' tools come from web/ (npm ci --prefix web).
"use strict";
const fs = require("fs");
const path = require("path");
const url = require("url");
const web = path.join(__dirname, "..", "web");
const { launch, serve, folderAnswer } = require(path.join(web, "browser_support.js"));

const [chromium, ...rest] = process.argv.slice(2);
const loads = /^[0-9]+$/.test(rest[rest.length - 1] || "") ? Number(rest.pop()) : 21;
const builds = rest.map((dir) => path.resolve(dir));
if (!chromium || builds.length === 0 || builds.some((dir) => !fs.existsSync(path.join(dir, "kinday.html")))) {
  console.error("usage: node bench/page.js chromium build/web [another/build/web] [LOADS]");
  process.exit(2);
}

// Returns the median of `values`.
function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Returns the times of one load of `address` in a new tab: to the report
// and to the first contentful paint, in ms from the navigation.
async function oneLoad(browser, address) {
  const tab = await browser.newPage();
  await tab.setViewport({ width: 360, height: 740 });
  await tab.goto(address, { waitUntil: "load" });
  await tab.waitForFunction(() => document.documentElement.dataset.shownAt !== undefined &&
    performance.getEntriesByName("first-contentful-paint").length > 0);
  const times = await tab.evaluate(() => ({
    report: Number(document.documentElement.dataset.shownAt),
    paint: performance.getEntriesByName("first-contentful-paint")[0].startTime,
  }));
  await tab.close();
  return times;
}

(async () => {
  const scratch = fs.mkdtempSync(path.join(require("os").tmpdir(), "kinday-page-bench-"));
  const browser = await launch(chromium, scratch);
  const times = builds.map(() => ({ report: [], paint: [] }));
  for (let i = 0; i < loads; i++) {
    for (const [b, dir] of builds.entries()) {  // interleaved, so that the machine's drift falls on all
      const address = url.pathToFileURL(path.join(dir, "kinday.html")).href + "#7-26-1995";
      const t = await oneLoad(browser, address);
      times[b].report.push(t.report);
      times[b].paint.push(t.paint);
    }
  }
  const lighthousePath = require.resolve("lighthouse", { paths: [web] });
  const { default: lighthouse } = await import(url.pathToFileURL(lighthousePath).href);
  const port = Number(new URL(browser.wsEndpoint()).port);
  console.log(`${loads} loads each, medians, ms from navigation; Lighthouse (mobile) on the served site`);
  for (const [b, dir] of builds.entries()) {
    const host = await serve(folderAnswer(path.join(dir, "site")));
    const result = await lighthouse(host.origin + "/#7-26-1995", {
      port, output: "json", logLevel: "error", onlyCategories: ["performance"],
    });
    host.close();
    const audit = (id) => result.lhr.audits[id].numericValue;
    const size = fs.statSync(path.join(dir, "kinday.html")).size;
    console.log(`${dir}: ${size} bytes; report ${median(times[b].report).toFixed(1)}, ` +
      `first paint ${median(times[b].paint).toFixed(1)}; Lighthouse performance ` +
      `${Math.round(result.lhr.categories.performance.score * 100)}, LCP ${audit("largest-contentful-paint").toFixed(0)}, ` +
      `TBT ${audit("total-blocking-time").toFixed(0)}`);
  }
  if (builds.length === 2) {
    console.log(`report, first build / second: ${(median(times[0].report) / median(times[1].report)).toFixed(2)}`);
  }
  await browser.close();
  fs.rmSync(scratch, { recursive: true, force: true });
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
