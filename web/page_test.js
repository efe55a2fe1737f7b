// The web page in headless Chromium, opened from disk: for each address,
// the text of #report must be the native kinday's report of the same
// argument, decoded from ISO-8859-1; with no date it is today's in the
// browser's time zone (TZ). An address of markup runs nothing. Leaves a
// screenshot at phone width, page_phone.png, beside the page.
//
//   node page_test.js build/web/kinday.html build/test/kinday chromium
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const { pathToFileURL } = require("url");
const { chromiumFlags, chromiumFolders, nativeText: nativeRun, check, finish } = require("./browser_support.js");

const [page, native, chromium] = process.argv.slice(2);
if (!fs.existsSync(native)) {
  console.error(`no native kinday at ${native}: run cmake --workflow --preset test first`);
  process.exit(1);
}
// Chromium keeps its profile beside the page, in the build tree.
const folders = chromiumFolders(path.dirname(path.resolve(page)));
const flags = chromiumFlags(folders.profile);

// Returns the page's DOM for `hash` once it has loaded: the page compiles
// its WebAssembly and shows the report before its load event.
function dumpDom(hash, tz) {
  const url = pathToFileURL(path.resolve(page)).href + hash;
  return execFileSync(chromium, [...flags, "--dump-dom", url],
    { env: folders.env(tz), stdio: ["ignore", "pipe", "ignore"] }).toString("utf8");
}

// Returns the text of #report in a dumped DOM, or null.
function reportText(dom) {
  const m = dom.match(/<pre id="report"[^>]*>([\s\S]*?)<\/pre>/);
  if (!m) return null;
  return m[1].replace(/<[^>]*>/g, "").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, "\"")
    .replace(/&#39;/g, "'").replace(/&amp;/g, "&");
}

// Returns what the native kinday prints, decoded from ISO-8859-1.
const nativeText = (args, tz) => nativeRun(native, args, tz);


const cases = [
  ["#7-25-1995", ["7-25-1995"]],
  ["#7-26-1995", ["7-26-1995"]],
  ["#1/1/05", ["1/1/05"]],
  ["#7%2F26%2F1995", ["7/26/1995"]],  // as a browser writes "7/26/1995"
  ["#2024-05-17", ["2024-05-17"]],
  ["#12/31/32767", ["12/31/32767"]],
  ["", []],                            // today
  ["#%", ["%"]],                       // no date in it: today
  ["#<img src=x onerror=alert(1)>", ["<img src=x onerror=alert(1)>"]],
];
for (const tz of ["UTC", "Pacific/Kiritimati", "Pacific/Pago_Pago"]) {
  for (const [hash, args] of cases) {
    if (tz !== "UTC" && args.length > 0 && hash !== "#%") continue;  // only today depends on TZ
    const want = nativeText(args, tz);
    const dom = dumpDom(hash, tz);
    const got = reportText(dom);
    check(got === want, `${hash || "(no date)"} with TZ=${tz}`,
      `  got  ${JSON.stringify(got)}\n  want ${JSON.stringify(want)}`);
    check(!/<img/i.test(dom), `${hash} adds no element`);
    const shown = dom.match(/data-shown-at="([0-9.]+)"/);
    if (hash === "#7-25-1995" && shown) console.log(`report shown ${shown[1]} ms after the page started`);
  }
}

execFileSync(chromium, [...flags, "--window-size=360,1900", "--hide-scrollbars",
  `--screenshot=${path.resolve(path.dirname(page), "page_phone.png")}`,
  pathToFileURL(path.resolve(page)).href + "#7-25-1995"], { env: folders.env("UTC"), stdio: "ignore" });
folders.remove();
finish();
