// How a new release reaches a reader who has the site installed: the site
// (build/web/site/) as release A, served from 127.0.0.1 as static hosts
// serve it, visited twice in headless Chromium; then the files switch to a
// release B and the reader visits again. Under each host's headers, B must
// show within two visits, and the reader must never see, nor the worker
// keep, a mix of A and B. One deploy is seen half done: B's sw.js before
// its other files; A must stay whole until the rest arrives. And A's own
// worker, changed in a byte, fails to install again: A keeps what it kept.
//
//   node update_test.js build/web chromium
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const { launch, shownIn, serve, run, check, same } = require("./browser_support.js");
const { worker } = require("./make_site.js");

const [buildDir, chromium] = process.argv.slice(2);
const siteDir = path.resolve(buildDir, "site");

// Returns the files of the site, name to bytes.
function readSite(dir) {
  return Object.fromEntries(fs.readdirSync(dir).map((name) => [name, fs.readFileSync(path.join(dir, name))]));
}

// Returns release `a` changed as a new release would be: `change` edits
// its files (name to text), and its worker is made anew for them.
function release(a, change) {
  const files = Object.fromEntries(Object.entries(a).filter(([name]) => name !== "sw.js")
    .map(([name, bytes]) => [name, name.endsWith(".png") ? bytes : bytes.toString("utf8")]));
  change(files);
  files["sw.js"] = worker(files);
  return Object.fromEntries(Object.entries(files).map(([name, content]) => [name, Buffer.from(content)]));
}

const A = readSite(siteDir);
const B = release(A, (files) => {
  files["index.html"] = files["index.html"].replace("<h1 data-w=\"heading\">",
    "<h1 data-w=\"heading\" data-release=\"B\">");
});
const onlyManifest = release(A, (files) => {
  files["manifest.webmanifest"] = files["manifest.webmanifest"].replace("kinday: la lectura", "kinday, B: la lectura");
});
const sha = (bytes) => crypto.createHash("sha256").update(bytes).digest("hex");

// The host: it serves `served.files`, but sw.js from `served.worker` when
// that is set, with the headers of `served.headers`.
const thirtyDaysAgo = new Date(Date.now() - 30 * 86400 * 1000).toUTCString();
const hosts = {
  "no caching headers": {},
  "Last-Modified 30 days old": { "Last-Modified": thirtyDaysAgo },
  "Cache-Control: max-age=600": { "Cache-Control": "max-age=600", "Last-Modified": thirtyDaysAgo },
};
const served = { files: A, worker: null, headers: {} };
// Answers a request from `served`: "/" is index.html.
function answer(pathname) {
  const name = pathname.slice(1) || "index.html";
  const bytes = name === "sw.js" && served.worker ? served.worker : served.files[name];
  return bytes ? { bytes, headers: served.headers } : null;
}

run(async () => {
  const host = await serve(answer);
  const origin = host.origin;
  // Which release each file's bytes are: "A", "B", or "?" for neither.
  const releaseOf = (sum, b) => (Object.values(A).some((f) => sha(f) === sum) &&
    !Object.values(b).some((f) => sha(f) === sum) ? "A" :
    Object.values(b).some((f) => sha(f) === sum) && !Object.values(A).some((f) => sha(f) === sum) ? "B" :
    Object.values(A).some((f) => sha(f) === sum) ? "both" : "?");

  // Visits the site as the reader of `tab` does, and returns what they
  // see and what the worker keeps: each cache's files, by release.
  async function visit(tab, b) {
    // A new visit from the page itself, which stays the worker's client
    // while the next is asked for, as a reader's own reload or link is.
    if (tab.url().startsWith(origin)) {
      await tab.reload({ waitUntil: "load" });
    } else {
      await tab.goto(origin + "/#7-26-1995", { waitUntil: "load" });
    }
    await shownIn(tab);
    await tab.evaluate(() => navigator.serviceWorker.ready);
    // The browser looks for a new worker at each visit, on its own time:
    // ask for that look now, and wait until it has settled, the new worker
    // installed or failed.
    await tab.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update().catch(() => {});
    });
    await tab.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration && !registration.installing && !registration.waiting &&
        registration.active && registration.active.state === "activated";
    }, { timeout: 20000, polling: 100 }).catch(() =>
      check(false, "a new worker installs and takes over at once, not waiting for the old one's windows"));
    const seen = await tab.evaluate(async () => {
      const kept = {};
      for (const name of await caches.keys()) {
        const cache = await caches.open(name);
        kept[name] = [];
        for (const request of await cache.keys()) {
          const body = await (await cache.match(request)).arrayBuffer();
          const digest = await crypto.subtle.digest("SHA-256", body);
          kept[name].push([...new Uint8Array(digest)].map((x) => x.toString(16).padStart(2, "0")).join(""));
        }
      }
      return { release: document.querySelector("h1").dataset.release || "A", kept };
    });
    const releases = new Set(Object.values(seen.kept).flat().map((sum) => releaseOf(sum, b)));
    releases.delete("both");  // the files that the two releases share
    return { shows: seen.release, caches: Object.keys(seen.kept).length,
      keeps: [...releases].sort().join("") };
  }

  // A reader with the site installed, who visits at each step of `deploy`:
  // a list of [what is served, the releases the visit may show].
  async function reader(what, headers, b, deploy) {
    const browser = await launch(chromium, buildDir);
    const tab = await browser.newPage();
    // The app open in a second window all along, as readers leave it,
    // which keeps the old worker's client.
    const window2 = await browser.newPage();
    served.headers = headers;
    const shown = [];
    for (const [serve, may] of deploy) {
      serve();
      const v = await visit(tab, b);
      if (shown.length === 0) await window2.goto(origin + "/#7-26-1995", { waitUntil: "load" });
      shown.push(v.shows);
      check(may.includes(v.shows), `${what}: visit ${shown.length} shows ${may.join(" or ")}`, JSON.stringify(v));
      check(v.caches === 1 && (v.keeps === "A" || v.keeps === "B"),
        `${what}: visit ${shown.length}: the worker keeps one whole release`, JSON.stringify(v));
      check(v.keeps === "B" || v.shows === "A", `${what}: visit ${shown.length}: what shows is what is kept`,
        JSON.stringify(v));
    }
    await browser.close();
    return shown;
  }
  const serveA = () => { served.files = A; served.worker = null; };
  const serveB = (b) => () => { served.files = b; served.worker = null; };
  for (const [what, headers] of Object.entries(hosts)) {
    await reader(what, headers, B, [[serveA, ["A"]], [serveA, ["A"]], [serveB(B), ["A", "B"]], [serveB(B), ["B"]]]);
  }
  // Half a deploy: B's worker arrives before B's files.
  await reader("B's sw.js before its files", hosts["Last-Modified 30 days old"], B, [
    [serveA, ["A"]], [serveA, ["A"]],
    [() => { served.files = A; served.worker = B["sw.js"]; }, ["A"]],
    [serveB(B), ["A", "B"]], [serveB(B), ["B"]],
  ]);
  // A's own worker again, a byte changed (as a host that adds a line
  // would), while one of A's files is missing: its install fails, and the
  // running release keeps all it kept.
  const missing = Object.fromEntries(Object.entries(A).filter(([name]) => name !== "manifest.pt.webmanifest"));
  await reader("A's worker again, with a file missing", hosts["no caching headers"], B, [
    [serveA, ["A"]], [serveA, ["A"]],
    [() => { served.files = missing; served.worker = Buffer.concat([A["sw.js"], Buffer.from("\n// again\n")]); },
      ["A"]],
    [serveA, ["A"]],
  ]);
  // A release that changes the manifest alone reaches the reader too.
  {
    const browser = await launch(chromium, buildDir);
    const tab = await browser.newPage();
    served.headers = hosts["Last-Modified 30 days old"];
    serveA();
    await visit(tab, onlyManifest);
    await visit(tab, onlyManifest);
    serveB(onlyManifest)();
    await visit(tab, onlyManifest);
    const v = await visit(tab, onlyManifest);
    same(v.keeps, "B", "a release of a new manifest alone: the worker keeps it");
    await browser.close();
  }
  host.close();
});
