// The day on paper and shared, in headless Chromium through
// puppeteer-core: the year's sheet, held against the native kinday, and
// printed to PDF on one landscape page of A4 and of Letter; the page's
// own print of the day, at most two portrait A4 pages with no control in
// them; and the share button with a share sheet, with only a clipboard,
// and with neither.
//
//   node paper_test.js build/web/kinday.html build/web/native/kinday chromium
"use strict";
const { execFileSync } = require("child_process");
const path = require("path");
const { pathToFileURL } = require("url");
const { launch, pageTab, openPage, run, check, same, serve, folderAnswer } = require("./browser_support.js");
const words = require("./words/es.json");

const [page, native, chromium] = process.argv.slice(2);
const pageUrl = pathToFileURL(path.resolve(page)).href;

// Returns the number of pages of PDF `pdf` and whether they are landscape.
function pagesOf(pdf) {
  const text = Buffer.from(pdf).toString("latin1");
  const boxes = [...text.matchAll(/\/MediaBox \[0 0 ([\d.]+) ([\d.]+)\]/g)].map((m) => [Number(m[1]), Number(m[2])]);
  return { count: Number(text.match(/\/Type \/Pages[^>]*\/Count (\d+)/)[1]),
    landscape: boxes.length > 0 && boxes.every(([w, h]) => w > h) };
}

// Returns the kin number and mark ("124 C") the native kinday gives date
// "YYYY-MM-DD".
function nativeKin(iso) {
  const [y, m, d] = iso.split("-").map(Number);
  const line = execFileSync(native, [`${m}-${d}-${y}`]).toString("latin1").split("\n")[3];
  return line.match(/Kin : (\d+ ?[*C]?)/)[1].trim();
}

run(async () => {
  const browser = await launch(chromium, path.dirname(path.resolve(page)));

  // The year's sheet of 26 July 2023 to 25 July 2024, which has a 29
  // February: every day against the native kinday, the moons' names and
  // the day out of time; printed, one landscape page on A4 and on Letter.
  {
    const tab = await pageTab(browser);
    await tab.evaluateOnNewDocument(() => { window.print = () => { window.printed = (window.printed || 0) + 1; }; });
    await openPage(tab, pageUrl + "#1-15-2024");
    await tab.click("#print-year");
    const sheet = await tab.evaluate(() => ({
      printed: window.printed,
      rows: [...document.querySelectorAll("#year-sheet tbody tr")].map((tr) => ({
        head: tr.querySelector("th").textContent,
        days: [...tr.querySelectorAll("td")].map((td) => [...td.children].map((c) => c.textContent).join(" ")),
      })),
      columns: [...document.querySelectorAll("#year-sheet thead th")].map((th) => th.textContent),
    }));
    same(sheet.printed, 1, "the print button prints");
    same(sheet.rows.length, 14, "the sheet: 13 moons and the day out of time");
    same(sheet.columns, [0, 1, 2, 3].flatMap(() => words.engine.plasma_names), "the sheet's days of the week");
    const titles = sheet.rows.slice(0, 13).map((r) => r.head);
    same(titles[0], "Luna 1 Magn\u00e9tica del Murci\u00e9lago", "the first moon's name and animal");
    same(titles[12], "Luna 13 C\u00f3smica de la Tortuga", "the last moon's name and animal");
    const days = sheet.rows.slice(0, 13).flatMap((r) => r.days);
    same(days.length + sheet.rows[13].days.length, 365, "the sheet has 365 days");
    const first = new Date(Date.UTC(2023, 6, 26));
    const wrong = [];
    for (let i = 0; i < 365; i++) {
      // The counted days skip 29 February, which 1 March stands for.
      const date = new Date(first.getTime() + (i + (i >= 218 ? 1 : 0)) * 86400000);
      const iso = date.toISOString().slice(0, 10);
      const month = words.engine.months[date.getUTCMonth()].slice(0, 3);
      const moonDay = i < 364 ? String(i % 28 + 1) : words.engine.out_of_time;
      const want = `${moonDay} ${date.getUTCDate()} ${month}${iso === "2024-03-01" ? " y 29 feb" : ""} ${nativeKin(iso)}`;
      const got = i < 364 ? days[i] : sheet.rows[13].days[0];
      if (got !== want) wrong.push(`${iso}: ${got} / ${want}`);
    }
    same(wrong.slice(0, 5), [], "each day of the sheet: its moon day, its day and month, its kin and mark");
    // Three days worked out by hand: 26 July 2023 is 28 years of 365 days
    // after kin 94, so kin 174; 1 March 2024, day 219 of the count (29
    // February is not counted), and the day out of time, day 365.
    same([days[0], days[218], sheet.rows[13].days[0]],
      ["1 26 jul 174", "23 1 mar y 29 feb 132 C", "D\u00eda fuera del tiempo 25 jul 18"],
      "the sheet's first day, its 1 March and its day out of time");
    // In each language, on A4 and on Letter (their landscape width inside
    // the margins, in CSS px): one page, and each name and day inside its
    // box.
    for (const [language, format, width] of ["es", "en", "pt"].flatMap((l) => [[l, "A4", 1077], [l, "Letter", 1010]])) {
      await tab.select("#language", language);
      await tab.setViewport({ width, height: 700 });
      await tab.click("#print-year");  // printing empties the sheet again
      await tab.emulateMediaType("print");
      const spilt = await tab.evaluate(() => [...document.querySelectorAll("#year-sheet th, #year-sheet td")]
        .filter((cell) => {
          const box = cell.getBoundingClientRect();
          const text = document.createRange();
          text.selectNodeContents(cell);
          return cell.scrollWidth > cell.clientWidth ||
            [...text.getClientRects()].some((r) => r.left < box.left || r.right > box.right);
        }).map((cell) => cell.textContent));
      same(spilt, [], `the year's sheet in ${language} on ${format}: every name and day inside its box`);
      const pages = pagesOf(await tab.pdf({ format }));
      same(pages, { count: 1, landscape: true }, `the year's sheet in ${language} on ${format}: one landscape page`);
      await tab.emulateMediaType(null);
    }
    await tab.select("#language", "es");
    await tab.setViewport({ width: 1280, height: 900 });
    const after = await tab.evaluate(() => [document.getElementById("year-sheet").childElementCount,
      document.documentElement.classList.contains("printing-year")]);
    same(after, [0, false], "once printed, the sheet is emptied");
    // The page's own print of the day: the report and what is read around
    // it, no control.
    await tab.emulateMediaType("print");
    const printed = await tab.evaluate(() => {
      const shows = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
      return {
        controls: [...document.querySelectorAll("input, select, button, nav, form")].filter(shows).map((e) => e.id || e.tagName),
        parts: ["report", "year", "heptad", "oracle", "wave", "moon"].filter((id) => shows(document.getElementById(id))),
      };
    });
    same(printed.controls, [], "the printed day has no control");
    same(printed.parts, ["report", "year", "heptad", "oracle", "wave", "moon"], "the printed day: the report, the year, the week, the oracle, the wave, the moon");
    await tab.emulateMediaType(null);
    const day = pagesOf(await tab.pdf({ format: "A4" }));
    check(day.count <= 2 && !day.landscape, "the printed day: at most two portrait A4 pages", JSON.stringify(day));
    await tab.close();
  }

  // Share: the report and, from a web server, the day's address (from a
  // file, no address), through a share sheet; with only a clipboard,
  // copied, and said; with neither, said.
  const host = await serve(folderAnswer(path.join(path.dirname(path.resolve(page)), "site")));
  const shares = [
    ["a share sheet", () => {
      navigator.share = (data) => { window.shared = data; return Promise.resolve(); };
    }],
    ["a share sheet, closed", () => {
      navigator.share = () => Promise.reject(new DOMException("closed", "AbortError"));
      Object.defineProperty(navigator, "clipboard", { value: { writeText: (t) => { window.copied = t; return Promise.resolve(); } } });
    }],
    ["only a clipboard", () => {
      Object.defineProperty(navigator, "share", { value: undefined });
      Object.defineProperty(navigator, "clipboard", { value: { writeText: (t) => { window.copied = t; return Promise.resolve(); } } });
    }],
    ["neither", () => {
      Object.defineProperty(navigator, "share", { value: undefined });
      Object.defineProperty(navigator, "clipboard", { value: { writeText: () => Promise.reject(new DOMException("no", "NotAllowedError")) } });
    }],
  ];
  for (const [what, stub, from] of shares.flatMap((s) => [[...s, "file"], [...s, "site"]])) {
    const tab = await pageTab(browser);
    await tab.evaluateOnNewDocument(stub);
    const address = (from === "file" ? pageUrl : host.origin + "/") + "#7-26-1995";
    await openPage(tab, address);
    const before = await tab.evaluate(() => [location.hash, document.getElementById("report").textContent]);
    await tab.click("#share");
    await new Promise((r) => setTimeout(r, 200));
    const got = await tab.evaluate(() => ({ shared: window.shared || null, copied: window.copied || null,
      said: document.getElementById("share-said").textContent, hash: location.hash,
      report: document.getElementById("report").textContent }));
    const url = from === "file" ? undefined : address;
    if (what === "a share sheet") {
      same(got.shared && [got.shared.text, got.shared.url], [before[1], url],
        `from a ${from}, with a share sheet: the report${url ? " and the day's address" : ", no address"}`);
      same(got.said, "", `from a ${from}, with a share sheet: nothing said`);
    } else if (what === "a share sheet, closed") {
      same([got.copied, got.said], [null, ""], `from a ${from}, a share sheet closed: nothing copied, nothing said`);
    } else if (what === "only a clipboard") {
      same(got.copied, before[1] + (url ? url + "\n" : ""),
        `from a ${from}, with only a clipboard: the report${url ? " and the day's address" : ""} copied`);
      same(got.said, words.script.share_copied, `from a ${from}, with only a clipboard: said`);
    } else {
      same(got.said, words.script.share_none, `from a ${from}, with neither: said`);
    }
    same([got.hash, got.report], before, `from a ${from}, with ${what}: the page stays as it was`);
    await tab.close();
  }
  await host.close();
  await browser.close();
});
