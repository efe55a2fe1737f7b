// The site (build/web/site/) served over http from 127.0.0.1, and the
// one-file page (build/web/kinday.html) from disk, in headless Chromium
// through puppeteer-core: installable, offline after the first visit, no
// Content Security Policy violation and no request beyond its own file or
// origin, no axe-core violation at 360 and 1280 px in the light and the
// dark scheme, every control reached by keyboard with a visible focus,
// and Lighthouse's mobile audits, its accessibility in both schemes. (When
// the report is painted is a figure of the machine's speed, and
// bench/page.js measures it.)
//
//   node site_test.js build/web chromium
"use strict";
const fs = require("fs");
const path = require("path");
const url = require("url");
const zlib = require("zlib");
const { launch, afterShown, shownIn, palette, serve, folderAnswer, run, check, same } = require("./browser_support.js");


const [buildDir, chromium] = process.argv.slice(2);
const siteDir = path.resolve(buildDir, "site");
const onePage = url.pathToFileURL(path.resolve(buildDir, "kinday.html")).href;
// What a first visit may transfer: the page, which holds the engine and
// the words of its three languages, its manifest and icons.
const FIRST_VISIT_BYTES = 220 * 1000;


// Returns a PNG's size and its pixel(x, y) as "#rrggbb": 8-bit RGBA, as
// make_site.js writes it (unfiltered rows).
function readPng(bytes) {
  const width = bytes.readUInt32BE(16);
  const height = bytes.readUInt32BE(20);
  const chunks = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    if (bytes.toString("ascii", at + 4, at + 8) === "IDAT") chunks.push(bytes.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const rows = zlib.inflateSync(Buffer.concat(chunks));
  const pixel = (x, y) => {
    const at = y * (width * 4 + 1) + 1 + x * 4;
    return "#" + [0, 1, 2].map((i) => rows[at + i].toString(16).padStart(2, "0")).join("");
  };
  return { width, height, pixel };
}

run(async () => {
  const host = await serve(folderAnswer(siteDir));
  const origin = host.origin;
  const browser = await launch(chromium, buildDir);
  const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

  // Opens a new tab that records its console errors, its Content Security
  // Policy violations and every request it makes.
  async function newTab(width, scheme = "light") {
    const tab = await browser.newPage();
    await tab.setViewport({ width, height: 900 });
    await tab.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
    tab.errors = [];
    tab.requests = [];
    tab.on("console", (m) => { if (m.type() === "error") tab.errors.push(m.text()); });
    tab.on("pageerror", (e) => tab.errors.push(e.message));
    tab.on("request", (r) => tab.requests.push(r.url()));
    await tab.evaluateOnNewDocument(() => {
      window.violations = [];
      document.addEventListener("securitypolicyviolation",
        (e) => window.violations.push(`${e.violatedDirective} ${e.blockedURI}`));
    });
    return tab;
  }
  async function shown(tab, url) {
    await tab.goto(url, { waitUntil: "load" });
    await shownIn(tab);
  }
  // Checks a page: no violation of its policy, no console error, no
  // request but its own, and none of axe-core's violations.
  async function audit(tab, what, own) {
    const violations = await tab.evaluate(() => window.violations);
    check(violations.length === 0, `${what}: no Content Security Policy violation`, violations.join("\n  "));
    check(tab.errors.length === 0, `${what}: no console error`, tab.errors.join("\n  "));
    const foreign = tab.requests.filter((u) => !own(u) && !u.startsWith("blob:") && !u.startsWith("data:"));
    check(foreign.length === 0, `${what}: no request beyond its own`, foreign.join("\n  "));
    await tab.evaluate(axeSource);
    const axe = await tab.evaluate(async () => (await window.axe.run(document, { resultTypes: ["violations"] }))
      .violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`));
    check(axe.length === 0, `${what}: no axe-core violation`, axe.join("\n  "));
  }

  for (const scheme of ["light", "dark"]) {
    for (const width of [360, 1280]) {
      for (const hash of ["#7-26-1995", "#6-27-1996", "#2-29-2024"]) {
        const one = await newTab(width, scheme);
        await shown(one, onePage + hash);
        await audit(one, `the one-file page ${hash} at ${width} px, ${scheme}`, (u) => u.startsWith(onePage));
        await one.close();
        const site = await newTab(width, scheme);
        await shown(site, origin + "/" + hash);
        await audit(site, `the site ${hash} at ${width} px, ${scheme}`, (u) => u.startsWith(origin + "/"));
        await site.close();
      }
    }
  }

  // By keyboard: Tab reaches every link and the field, each with a visible
  // focus; Enter on a link follows it.
  {
    const tab = await newTab(1280);
    await shown(tab, origin + "/#7-26-1995");
    // (A control that is hidden, as the form's Cancel is until a change
    // begins, is none.)
    const reachable = await tab.evaluate(() =>
      [...document.querySelectorAll("a[href], input, select, button, summary, [tabindex='0']")]
        .filter((e) => !e.closest("[hidden]")).length);
    const stops = [];
    // The date field takes a Tab for each of its parts. Each stop is known
    // by its place among the controls; the body is none of them.
    for (let i = 0; i < reachable + 6; i++) {
      await tab.keyboard.press("Tab");
      stops.push(await tab.evaluate(() => {
        const e = document.activeElement;
        const controls = [...document.querySelectorAll("a[href], input, select, button, summary, [tabindex='0']")]
          .filter((c) => !c.closest("[hidden]"));
        const style = getComputedStyle(e);
        return { at: controls.indexOf(e), what: e.id || e.dataset.focus || e.tagName,
          visible: style.outlineStyle !== "none" && parseFloat(style.outlineWidth) >= 2 };
      }));
    }
    const seen = new Set(stops.filter((s) => s.at >= 0).map((s) => s.at));
    check(seen.size === reachable, "Tab reaches every control", `${seen.size} of ${reachable}`);
    const hidden = stops.filter((s) => s.at >= 0 && !s.visible);
    check(hidden.length === 0, "each focus is visible", JSON.stringify(hidden.slice(0, 3)));
    await tab.focus("#next-day");
    await afterShown(tab, () => tab.keyboard.press("Enter"));
    check(await tab.evaluate(() => location.hash) === "#7-27-1995", "Enter on a link follows it");
    await tab.close();
  }

  // Lighthouse, on a phone (its default), on the served site. What it
  // measures of the machine (the performance score, its timings) is
  // reported; what depends on the page alone is held: accessibility, best
  // practices and SEO at 100, the bytes of a first visit, and no request
  // for a script or a style sheet, which would block the first paint.
  {
    const { default: lighthouse } = await import("lighthouse");
    const port = Number(new URL(browser.wsEndpoint()).port);
    const result = await lighthouse(origin + "/#7-26-1995", {
      port, output: "json", logLevel: "error",
      onlyCategories: ["performance", "accessibility", "best-practices", "seo"],
    });
    const scores = Object.fromEntries(Object.entries(result.lhr.categories)
      .map(([id, c]) => [id, Math.round(c.score * 100)]));
    console.log(`Lighthouse, mobile: ${JSON.stringify(scores)} (performance measures this machine and is not held)`);
    for (const id of ["accessibility", "best-practices", "seo"]) {
      const missed = Object.values(result.lhr.audits)
        .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode !== "informative" &&
          result.lhr.categories[id].auditRefs.some((r) => r.id === a.id && r.weight > 0))
        .map((a) => `${a.id} ${a.score}`);
      check(scores[id] === 100, `Lighthouse ${id}: ${scores[id]}, 100`, missed.join(", "));
    }
    const bytes = result.lhr.audits["total-byte-weight"].numericValue;
    console.log(`Lighthouse: a first visit transfers ${bytes} bytes`);
    check(bytes <= FIRST_VISIT_BYTES, `a first visit transfers at most ${FIRST_VISIT_BYTES} bytes`, bytes);
    const blocking = result.lhr.audits["network-requests"].details.items
      .filter((r) => ["Script", "Stylesheet", "Font"].includes(r.resourceType) && !r.url.startsWith("data:"))
      .map((r) => r.url);
    check(blocking.length === 0, "no request for a script, style sheet or font", blocking.join(", "));
    fs.writeFileSync(path.join(path.resolve(buildDir), "lighthouse.json"), result.report);
  }

  // Lighthouse's accessibility in the dark scheme, in a browser whose
  // reader prefers it.
  {
    const dark = await launch(chromium, buildDir, ["--blink-settings=preferredColorScheme=0"]);
    const tab = await dark.newPage();
    await tab.goto(origin + "/#7-26-1995", { waitUntil: "load" });
    const background = await tab.evaluate(() => getComputedStyle(document.body).backgroundColor);
    check(background === "rgb(18, 18, 18)", "the dark scheme's page is dark", background);
    await tab.close();
    const { default: lighthouse } = await import("lighthouse");
    const port = Number(new URL(dark.wsEndpoint()).port);
    const result = await lighthouse(origin + "/#7-26-1995", {
      port, output: "json", logLevel: "error", onlyCategories: ["accessibility"],
    });
    const score = Math.round(result.lhr.categories.accessibility.score * 100);
    const missed = Object.values(result.lhr.audits).filter((x) => x.score !== null && x.score < 1 &&
      x.scoreDisplayMode !== "informative").map((x) => `${x.id} ${x.score}`);
    check(score === 100, `Lighthouse accessibility in the dark scheme: ${score}, 100`, missed.join(", "));
    await dark.close();
  }

  // Installable, controlled from its first visit, and, after it, open
  // with no network, with a query in its address too.
  {
    // In a context of its own, where the site has never been.
    const context = await browser.createBrowserContext();
    const tab = await context.newPage();
    await tab.setViewport({ width: 360, height: 900 });
    await shown(tab, origin + "/#7-25-1995");
    await tab.evaluate(() => navigator.serviceWorker.ready);
    const controlled = await tab.waitForFunction(() => navigator.serviceWorker.controller !== null,
      { timeout: 10000 }).then(() => true, () => false);
    check(controlled, "the first visit is controlled by the worker, with no reload");
    // Installable (which a private context never is).
    const own = await newTab(360);
    await shown(own, origin + "/#7-25-1995");
    await own.evaluate(() => navigator.serviceWorker.ready);
    const client = await own.createCDPSession();
    const { installabilityErrors } = await client.send("Page.getInstallabilityErrors");
    check(installabilityErrors.length === 0, "the site is installable",
      JSON.stringify(installabilityErrors));
    await own.close();
    host.close();
    await tab.setOfflineMode(true);
    for (const address of [origin + "/#7-25-1995", origin + "/?from=home#7-25-1995"]) {
      await shown(tab, address).catch((e) => check(false, `offline, ${address} opens`, e.message));
      const text = await tab.$eval("#report", (e) => e.textContent);
      check(text.startsWith("25 julio 1995\n"), `offline, ${address} opens from what its worker kept`,
        text.slice(0, 40));
    }
    await context.close();
  }

  // The manifest, its icons and the policies, as the files say them.
  {
    const fills = palette();
    const manifest = JSON.parse(fs.readFileSync(path.join(siteDir, "manifest.webmanifest"), "utf8"));
    same([manifest.lang, manifest.display, manifest.start_url, manifest.scope, manifest.theme_color],
      ["es", "standalone", "./", "./", fills.portal], "the manifest: language, display, a start under any path, theme");
    const index = fs.readFileSync(path.join(siteDir, "index.html"), "utf8");
    same(index.match(/<meta name="theme-color" content="([^"]*)">/)[1], fills.portal, "the page's theme colour");
    check(manifest.icons.some((i) => i.purpose === "maskable"), "a maskable icon");
    const engine = await require(path.join(path.resolve(buildDir), "kinday_engine.js"))();
    for (const icon of manifest.icons) {
      const { width, height, pixel } = readPng(fs.readFileSync(path.join(siteDir, icon.src)));
      same(`${width}x${height}`, icon.sizes, `${icon.src}: drawn at the size the manifest declares`);
      // Each kin's cell at its centre: dark for a portal, the central
      // column's fill, else its seal's colour.
      const margin = Math.round(width * 0.12);
      const wrong = [];
      for (let k = 0; k < 260; k++) {
        const x = Math.floor(margin + (Math.floor(k / 20) + 0.5) * (width - 2 * margin) / 13);
        const y = Math.floor(margin + (k % 20 + 0.5) * (height - 2 * margin) / 20);
        const want = engine._kinday_web_kin_is_portal(k) ? "#111111" :
          engine._kinday_web_kin_in_central_column(k) ? fills.central : fills.colours[(k % 20) % 4];
        if (pixel(x, y) !== want) wrong.push(`kin ${k + 1}: ${pixel(x, y)}, not ${want}`);
      }
      check(wrong.length === 0, `${icon.src}: each kin in the palette's fill`, wrong.slice(0, 3).join(", "));
    }
    const policies = {
      "the one-file page": [fs.readFileSync(path.resolve(buildDir, "kinday.html"), "utf8"), false],
      "the site": [index, true],
    };
    for (const [what, [html, site]] of Object.entries(policies)) {
      const policy = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)[1];
      const directives = Object.fromEntries(policy.split("; ").map((d) => [d.split(" ")[0], d.split(" ").slice(1)]));
      const hashes = (list) => list.every((v) => /^'sha256-[A-Za-z0-9+/]+=*'$/.test(v));
      const scripts = directives["script-src"] || [];
      check(hashes(scripts.filter((v) => v !== "'wasm-unsafe-eval'")) && scripts.includes("'wasm-unsafe-eval'") &&
        hashes(directives["style-src"] || []), `${what}: scripts and styles by hash alone`, policy);
      same(Object.keys(directives).sort(), ["base-uri", "default-src", "form-action", "img-src", "script-src",
        "style-src", ...(site ? ["connect-src", "manifest-src", "worker-src"] : [])].sort(), `${what}: its directives`);
      same([directives["default-src"], directives["base-uri"], directives["form-action"], directives["img-src"]],
        [["'none'"], ["'none'"], ["'none'"], [site ? "'self'" : "'none'"]], `${what}: nothing else`);
      if (site) {
        same([directives["manifest-src"], directives["worker-src"], directives["connect-src"]],
          [["'self'"], ["'self'"], ["'self'"]], `${what}: its manifest, worker and files from its own origin`);
      }
    }
  }

  await browser.close();
});
