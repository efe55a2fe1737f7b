// What the page's tests share: how they start Debian's Chromium
// (headless, with a profile of its own in the build tree, and off the
// network), puppeteer-core, and their tally of checks.
// No request leaves a
// test: every host name but 127.0.0.1 resolves to nothing, and the services that
// Chromium calls on its own stay off.
"use strict";
const fs = require("fs");
const path = require("path");

// Returns Chromium's command-line flags, with its profile in `profile`.
function chromiumFlags(profile) {
  const flags = [
    "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-quic",
    "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1", "--no-default-browser-check",
    "--disable-domain-reliability", "--disable-client-side-phishing-detection",
    "--disable-features=OptimizationHints,MediaRouter,Translate,AutofillServerCommunication",
    "--metrics-recording-only", "--no-pings", "--lang=en-US",
    `--user-data-dir=${profile}`,
  ];
  // Chromium will not start as root with its sandbox; the tests' users
  // are not root, and keep it.
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  return flags;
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
// folder of `dir`; the browser's close() removes the profile too.
async function launch(chromium, dir) {
  const profile = fs.mkdtempSync(path.join(path.resolve(dir), "chromium-profile-"));
  const browser = await loadPuppeteer().launch({
    executablePath: chromium, headless: true, args: chromiumFlags(profile),
    env: { ...process.env, TZ: "UTC" },
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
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

// Opens `url` afresh in puppeteer tab `tab`, a new visit rather than a
// move within the page, and waits until the page has shown its report.
async function openPage(tab, url) {
  await tab.goto("about:blank");
  await tab.goto(url, { waitUntil: "load" });
  await tab.waitForFunction(() => document.documentElement.dataset.shownAt !== undefined);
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

// Runs the async `test`, then finish(); a test that throws fails.
function run(test) {
  test().then(finish, (e) => {
    console.error(e);
    process.exit(1);
  });
}

module.exports = { chromiumFlags, launch, pageTab, openPage, palette, cssColour, run, check, same, finish };
