// The installed site harms no host and no reader, whatever the host does:
// two copies of it, of two releases, on one origin beside another site's
// cache (each keeps
// its own caches and the other's, and each opens offline); a host that
// redirects its start address to index.html, or index.html to its
// folder (either way, the address opens online and offline); and a host
// that lacks one of the worker's files, or serves the worker as text (the
// page works, and says that it cannot work offline). Offline is the host
// down: the worker's own requests fail then too.
//
//   node host_test.js build/web chromium
"use strict";
const fs = require("fs");
const path = require("path");
const { launch, shownIn, serve, run, check, same } = require("./browser_support.js");
const { worker } = require("./make_site.js");

const [buildDir, chromium] = process.argv.slice(2);
const siteDir = path.resolve(buildDir, "site");
const site = Object.fromEntries(fs.readdirSync(siteDir).map((name) => [name, fs.readFileSync(path.join(siteDir, name))]));
// Another release of the site, at /b/: the same but for its robots.txt,
// so another version with a worker of its own.
const other = { ...site, "robots.txt": Buffer.from("User-agent: *\nAllow: /\n# b\n") };
delete other["sw.js"];
other["sw.js"] = Buffer.from(worker(other));

// The host: each folder of `copies` serves the site, as a static host
// would ("/a/" is "/a/index.html"); `special(pathname)` answers first
// where it answers at all.
let special = () => undefined;
function answer(pathname) {
  const said = special(pathname);
  if (said !== undefined) return said;
  const match = pathname.match(/^\/([a-z])\/(.*)$/);
  if (!match) return null;
  const bytes = (match[1] === "b" ? other : site)[match[2] || "index.html"];
  return bytes ? { bytes, headers: {} } : null;
}

run(async () => {
  // A release that changes any one file the worker keeps is a new
  // version, with a cache of its own name.
  const versionOf = (sw) => String(sw).match(/const CACHE = OWN \+ "([^"]*)"/)[1];
  const kept = Object.keys(site).filter((name) => name !== "sw.js");
  for (const name of kept) {
    const changed = { ...site, [name]: Buffer.concat([site[name], Buffer.from(" ")]) };
    delete changed["sw.js"];
    check(versionOf(worker(changed)) !== versionOf(site["sw.js"]), `a release that changes only ${name}: a new version`);
  }

  const host = await serve(answer);
  const browser = await launch(chromium, buildDir);
  const at = (folder, file = "") => `${host.origin}/${folder}/${file}#7-25-1995`;

  // Opens `url` in a new tab of `context`, waits for the report and for
  // the worker to control the page; returns the tab.
  async function installed(context, url) {
    const tab = await context.newPage();
    await tab.goto(url, { waitUntil: "load" });
    await shownIn(tab);
    const controlled = await tab.waitForFunction(() => navigator.serviceWorker.controller !== null,
      { timeout: 20000 }).then(() => true, () => false);
    check(controlled, `${url}: its worker takes over`);
    return tab;
  }
  // Returns whether `url` opens with its report, in a new tab of `context`.
  async function opens(context, url) {
    const tab = await context.newPage();
    const ok = await tab.goto(url, { waitUntil: "load" }).then(() => shownIn(tab)).then(() => true, () => false);
    const text = ok ? await tab.$eval("#report", (e) => e.textContent) : "";
    await tab.close();
    return text.startsWith("25 julio 1995\n");
  }

  // Two copies and a foreign cache on one origin.
  {
    const context = await browser.createBrowserContext();
    const first = await context.newPage();
    await first.goto(`${host.origin}/a/`, { waitUntil: "load" });
    await first.evaluate(() => caches.open("other-app-v1").then((c) => c.put("/other", new Response("other"))));
    await first.close();
    await (await installed(context, at("a"))).close();
    await (await installed(context, at("b"))).close();
    const tab = await context.newPage();
    await tab.goto(`${host.origin}/a/`, { waitUntil: "load" });
    const names = await tab.evaluate(() => caches.keys());
    await tab.close();
    check(names.includes("other-app-v1"), "another site's cache stays", JSON.stringify(names));
    same(["/a/", "/b/"].map((scope) => names.filter((n) => n.includes(host.origin + scope)).length), [1, 1],
      "each copy keeps a cache of its own");
    special = () => false;  // the host is down
    const offline = await context.newPage();
    for (const folder of ["a", "b"]) {
      const ok = await offline.goto(at(folder), { waitUntil: "load" }).then(() => shownIn(offline))
        .then(() => true, () => false);
      check(ok, `offline, the copy at /${folder}/ opens`);
    }
    special = () => undefined;
    await context.close();
  }

  // Hosts that redirect, either way.
  for (const [from, to, start] of [["/d/", "/d/index.html", "d/"], ["/e/index.html", "/e/", "e/index.html"]]) {
    special = (pathname) => (pathname === from ? { status: 302, headers: { Location: to } } : undefined);
    const context = await browser.createBrowserContext();
    await (await installed(context, `${host.origin}/${start}#7-25-1995`)).close();
    check(await opens(context, `${host.origin}/${start}#7-25-1995`),
      `a host that redirects ${from} to ${to}: ${start} opens again, online`);
    special = () => false;  // the host is down
    const offline = await context.newPage();
    const ok = await offline.goto(`${host.origin}/${start}#7-25-1995`, { waitUntil: "load" })
      .then(() => shownIn(offline)).then(() => true, () => false);
    check(ok, `a host that redirects ${from} to ${to}: ${start} opens offline`);
    await context.close();
  }

  // Hosts that lack a file of the worker's, or serve it as text.
  for (const [what, fault] of [
    ["a host without robots.txt", (p) => (p === "/f/robots.txt" ? null : undefined)],
    ["a host without the manifest", (p) => (p === "/f/manifest.webmanifest" ? null : undefined)],
    ["a host that serves sw.js as text", (p) => (p === "/f/sw.js" ?
      { bytes: site["sw.js"], headers: { "Content-Type": "text/plain" } } : undefined)]]) {
    special = fault;
    const context = await browser.createBrowserContext();
    const tab = await context.newPage();
    await tab.goto(at("f"), { waitUntil: "load" });
    await shownIn(tab);
    const said = await tab.waitForFunction(() => !document.getElementById("offline").hidden, { timeout: 20000 })
      .then(() => tab.$eval("#offline", (e) => e.textContent), () => "");
    check(said.startsWith("Esta copia no funciona sin conexi\u00f3n: "), `${what}: the page says it cannot work offline`, said);
    check((await tab.$eval("#report", (e) => e.textContent)).startsWith("25 julio 1995\n"), `${what}: the page works`);
    await context.close();
  }
  special = () => undefined;

  await browser.close();
  host.close();
});
