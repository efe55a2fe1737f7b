// What the page's tests share: how they start Debian's Chromium
// (headless, with a profile of its own in the build tree, and off the
// network), puppeteer-core, the wait for the page's report, the native
// kinday's text, the readers of the tables of cases, a static host on
// 127.0.0.1, and the tally of checks.
// No request leaves a
// test: every host name but 127.0.0.1 resolves to nothing, and the services that
// Chromium calls on its own stay off.
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");

// Returns Chromium's command-line flags, with its profile in `profile`.
function chromiumFlags(profile) {
  const flags = [
    "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-quic",
    "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1", "--no-default-browser-check",
    "--disable-domain-reliability", "--disable-client-side-phishing-detection",
    "--disable-features=OptimizationHints,MediaRouter,Translate,AutofillServerCommunication",
    "--metrics-recording-only", "--no-pings", "--lang=es", "--accept-lang=es",
    `--user-data-dir=${profile}`,
  ];
  // Chromium will not start as root with its sandbox; the tests' users
  // are not root, and keep it.
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  return flags;
}

// Returns the folders of one Chromium: `profile`, new in `dir`, which is
// its HOME too (for ~/.cache), and a new temporary folder of its own (its
// sockets' paths must stay short, so not in the build tree); env(tz) is
// its environment in time zone `tz`, and remove() removes both folders.
function chromiumFolders(dir) {
  const profile = fs.mkdtempSync(path.join(path.resolve(dir), "chromium-profile-"));
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), "kinday-chromium-"));
  return {
    profile,
    env: (tz) => ({ ...process.env, TZ: tz, HOME: profile, TMPDIR: tmp }),
    remove() {
      fs.rmSync(profile, { recursive: true, force: true });
      fs.rmSync(tmp, { recursive: true, force: true });
    },
  };
}

// Returns puppeteer-core from web/node_modules, or ends the test with
// what to run for it.
function loadPuppeteer() {
  try {
    return require("puppeteer-core");
  } catch (e) {
    console.error("no puppeteer-core in web/node_modules: run npm ci --prefix web");
    return process.exit(1);
  }
}

let passed = 0;
let failed = 0;

// Counts one check; a failed one is said with its detail.
function check(ok, what, detail) {
  if (ok) {
    passed++;
  } else {
    failed++;
    console.error(`FAIL ${what}${detail === undefined ? "" : ":\n  " + detail}`);
  }
}

// Checks that `got` is `want`, as JSON.
function same(got, want, what) {
  check(JSON.stringify(got) === JSON.stringify(want), what,
    `got  ${JSON.stringify(got)}\n  want ${JSON.stringify(want)}`);
}

// Says how the checks went and ends the test with its status.
function finish() {
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

// Starts Chromium through puppeteer-core, in UTC, its profile in a new
// folder of `dir`, with the further flags `args`; the browser's close()
// removes its folders too.
async function launch(chromium, dir, args = []) {
  const folders = chromiumFolders(dir);
  const browser = await loadPuppeteer().launch({
    executablePath: chromium, headless: true, args: [...chromiumFlags(folders.profile), ...args],
    env: folders.env("UTC"),
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    folders.remove();
  };
  return browser;
}

// Returns a new tab of `browser` at 1280 x 900 px, in which a script
// error is a failed check.
async function pageTab(browser) {
  const tab = await browser.newPage();
  await tab.setViewport({ width: 1280, height: 900 });
  tab.on("pageerror", (e) => check(false, "no script error", e.message));
  return tab;
}

// Waits until the page in puppeteer tab `tab` has shown a report: its
// data-shown-at mark, which it sets at each report.
async function shownIn(tab) {
  await tab.waitForFunction(() => document.documentElement.dataset.shownAt !== undefined);
}

// Does the async `action` in tab `tab` and waits until the page has shown
// the report it leads to, a new data-shown-at mark: await afterShown(tab,
// () => tab.goBack()). (The mark stays: without it the page hides all but
// its frame, as it does while it loads.)
async function afterShown(tab, action) {
  const before = await tab.evaluate(() => document.documentElement.dataset.shownAt);
  await action();
  await tab.waitForFunction((mark) => document.documentElement.dataset.shownAt !== mark, {}, before);
}

// Opens `url` afresh in puppeteer tab `tab`, a new visit rather than a
// move within the page, and waits until the page has shown its report.
async function openPage(tab, url) {
  await tab.goto("about:blank");
  await tab.goto(url, { waitUntil: "load" });
  await shownIn(tab);
}

// Returns what the native kinday `native` prints for the arguments
// `args`, in time zone `tz`, decoded from ISO-8859-1; each run once.
const nativeRuns = new Map();
function nativeText(native, args, tz = "UTC") {
  const key = JSON.stringify([native, args, tz]);
  if (!nativeRuns.has(key)) {
    nativeRuns.set(key, execFileSync(native, args, { env: { ...process.env, TZ: tz } }).toString("latin1"));
  }
  return nativeRuns.get(key);
}

// Returns the rows of tests/argument_table.txt, in directory `testsDir`:
// { selects, firstLine, args }, each argument's \xHH the byte HH (a
// character of one byte).
function argumentTable(testsDir) {
  const text = fs.readFileSync(path.join(testsDir, "argument_table.txt"), "latin1");
  return text.split("\n").filter((l) => l !== "" && !l.startsWith("#")).map((line) => {
    const fields = line.split("\t");
    const args = fields.slice(2).map((a) =>
      a.replace(/\\x([0-9A-Fa-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16))));
    return { selects: fields[0], firstLine: fields[1], args };
  });
}

// Returns the cases of tests/whole_reports.txt, in directory `testsDir`:
// { argument, report }, the report as bytes.
function wholeReports(testsDir) {
  const text = fs.readFileSync(path.join(testsDir, "whole_reports.txt")).toString("latin1");
  const found = [...text.matchAll(/^\$ kinday (.*)\n/gm)];
  return found.map((m, i) => {
    const end = i + 1 < found.length ? found[i + 1].index : text.length;
    return { argument: m[1], report: Buffer.from(text.slice(m.index + m[0].length, end), "latin1") };
  });
}

// Returns the fills of report/palette.h, the one place they are written:
// { colours: [red, white, blue, yellow], portal, central }, each
// "#rrggbb".
function palette() {
  const text = fs.readFileSync(path.join(__dirname, "..", "report", "palette.h"), "utf8");
  const colours = text.match(/colour_fills\{([^}]*)\}/)[1].match(/#[0-9a-f]{6}/g);
  const named = (name) => text.match(new RegExp(`${name} = "(#[0-9a-f]{6})"`))[1];
  return { colours, portal: named("PORTAL_FILL"), central: named("CENTRAL_COLUMN_FILL") };
}

// Returns "#rrggbb" as CSS computes it: "rgb(r, g, b)".
function cssColour(hex) {
  const [r, g, b] = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
  return `rgb(${r}, ${g}, ${b})`;
}

// The content types a static host gives the site's files.
const siteTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".png": "image/png",
  ".webmanifest": "application/manifest+json", ".txt": "text/plain",
};

// Starts a static host on 127.0.0.1: each request's path ("/sw.js") is
// answered with what `answer(path)` gives, { bytes, headers } with the
// type of its extension ("/" is an index.html) unless its headers give
// one, { status, headers } for a body-less answer (a redirect), null for
// a 404, or false for no answer at all, as of a host that is down.
// Resolves to { origin, close }, close() ending every connection too.
async function serve(answer) {
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, "http://x").pathname;
    const found = answer(name);
    if (found === false) {
      request.socket.destroy();
      return;
    }
    if (!found) {
      response.writeHead(404).end();
      return;
    }
    if (!found.bytes) {
      response.writeHead(found.status, found.headers).end();
      return;
    }
    const type = siteTypes[path.extname(name.endsWith("/") ? name + "index.html" : name)];
    response.writeHead(200, { "Content-Type": type || "application/octet-stream", ...found.headers });
    response.end(found.bytes);
  });
  const sockets = new Set();
  server.on("connection", (s) => { sockets.add(s); s.on("close", () => sockets.delete(s)); });
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    close() {
      server.close();
      sockets.forEach((s) => s.destroy());
    },
  };
}

// Returns an answer for serve() from the files of folder `dir`, as any
// static host serves them: "/" is "/index.html", and nothing outside it.
function folderAnswer(dir) {
  const root = path.resolve(dir);
  return (name) => {
    let file;
    try {
      file = path.join(root, path.normalize(decodeURIComponent(name).replace(/\/$/, "/index.html")));
    } catch (e) {
      return null;  // a malformed escape
    }
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) return null;
    return { bytes: fs.readFileSync(file), headers: {} };
  };
}

// Runs the async `test`, then finish(); a test that throws fails.
function run(test) {
  test().then(finish, (e) => {
    console.error(e);
    process.exit(1);
  });
}

// Returns ISO date "YYYY-MM-DD" in the Spanish page's short form, "13 dic
// 32767": the answer written out here, not read from the page's words.
function spanishShortDate(iso) {
  const [y, m, d] = iso.split("-").map(Number);
  return `${d} ${["ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"][m - 1]} ${y}`;
}

module.exports = {
  spanishShortDate, chromiumFlags, chromiumFolders, launch, pageTab, shownIn, afterShown, openPage, nativeText, argumentTable, wholeReports,
  palette, cssColour, serve, folderAnswer, run, check, same, finish,
};
