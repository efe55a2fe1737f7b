// The page as a calendar, in headless Chromium through puppeteer-core:
// the moon, the year, the way from day to day (links, arrow keys, the
// address), the date field under the reader's keys, the grid, the calendar
// file, and the page at a phone's width. Every figure it shows is held
// against the native kinday.
//
//   node calendar_test.js build/web/kinday.html build/test/kinday chromium \
//     /usr/bin/python3   # with Debian's python3-icalendar
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const { pathToFileURL } = require("url");
const {
  launch, pageTab, afterShown, shownIn, openPage, nativeText: nativeRun, palette, cssColour, run, check, same,
  spanishShortDate,
} = require("./browser_support.js");

const [page, native, chromium, python] = process.argv.slice(2);
const pageUrl = pathToFileURL(path.resolve(page)).href;
const buildDir = path.dirname(path.resolve(page));


// Returns what the native kinday prints for `argument`, decoded from
// ISO-8859-1.
const nativeText = (argument) => nativeRun(native, [argument]);

// Returns the figures of a native report: kin number, mark, seal, tone,
// colour, the moon line, the Gregorian line.
function nativeReading(argument) {
  const lines = nativeText(argument).split("\n");
  const words = lines[2].split(" ");
  const kin = lines[3].match(/Kin : (\d+) ?([*C]?)$/);
  return {
    gregorian: lines[0], name: lines[2], moonLine: lines[3].split(",")[0],
    colour: words[words.length - 1], tone: words[words.length - 2],
    seal: words.slice(0, -2).join(" "), kin: Number(kin[1]), mark: kin[2],
  };
}

// Returns "M-D-YYYY" of an ISO date "YYYY-MM-DD".
function argumentOf(iso) {
  const [y, m, d] = iso.split("-").map(Number);
  return `${m}-${d}-${y}`;
}

// Returns the ISO date of the day after `iso`, with or without 29 February.
function nextDay(iso, skipLeapDay) {
  const date = new Date(iso + "T12:00:00Z");
  date.setUTCDate(date.getUTCDate() + 1);
  let next = date.toISOString().slice(0, 10);
  if (skipLeapDay && next.endsWith("-02-29")) next = nextDay(next, false);
  return next;
}

// The moons' names in the report, and in the page's own Spanish.
const REPORT_MOONS = ["Magnetico", "Lunar", "Electrico", "Auto-Existente", "Arm\u00f3nico", "R\u00edtmico",
  "Resonante", "Galactico", "Solar", "Planetario", "Espectral", "Cristal", "C\u00f3smico"];
const PAGE_MOONS = ["Magn\u00e9tica", "Lunar", "El\u00e9ctrica", "Autoexistente", "Arm\u00f3nica", "R\u00edtmica",
  "Resonante", "Gal\u00e1ctica", "Solar", "Planetaria", "Espectral", "Cristal", "C\u00f3smica"];

const fills = palette();

// The moon, for the days that test its edges.
async function theMoon({ tab, open, report, legend, colourWords }) {
  const moons = [
    // hash, the selected cell's date, the first cell, the year, the caption's moon, the report's
    ["#2-29-2024", "2024-03-01", "2024-02-07", 2023, "Luna 8 Gal\u00e1ctica del Halc\u00f3n", "Galactico"],
    ["#3-1-2024", "2024-03-01", "2024-02-07", 2023, "Luna 8 Gal\u00e1ctica del Halc\u00f3n", "Galactico"],
    ["#7-25-1995", "1995-07-25", "1995-06-27", 1994, "Luna 13 C\u00f3smica de la Tortuga", "C\u00f3smico"],
    ["#6-27-1996", "1996-06-27", "1996-06-27", 1995, "Luna 13 C\u00f3smica de la Tortuga", "C\u00f3smico"],
    ["#7-26-1995", "1995-07-26", "1995-07-26", 1995, "Luna 1 Magn\u00e9tica del Murci\u00e9lago", "Magnetico"],
    ["#2-30-1995", "1995-03-02", "1995-02-07", 1994, "Luna 8 Gal\u00e1ctica del Halc\u00f3n", "Galactico"],
  ];
  for (const [hash, selected, first, year, moonName, reportMoon] of moons) {
    await open(hash);
    same(await report(), nativeText(decodeURIComponent(hash.slice(1))), `${hash}: the report`);
    const cells = await tab.$$eval("#moon td[data-date]", (all) => all.map((td) => ({
      date: td.dataset.date, kin: td.dataset.kin, also: td.dataset.also || null,
      portal: td.classList.contains("portal"), central: td.classList.contains("central"),
      current: td.getAttribute("aria-current"), href: td.querySelector("a").getAttribute("href"),
      text: td.textContent, swatch: getComputedStyle(td.querySelector(".swatch")).backgroundColor,
      kinText: td.querySelector(".kin").textContent, fill: getComputedStyle(td).backgroundColor,
      alsoText: td.querySelector(".also") && td.querySelector(".also").textContent,
    })));
    const thirteenth = moonName.startsWith("Luna 13");
    same(cells.length, thirteenth ? 29 : 28, `${hash}: cells in the moon`);
    same(cells[0].date, first, `${hash}: the moon's first day`);
    let date = first;
    cells.forEach((c, i) => {
      const what = `${hash}: cell ${i + 1} (${c.date})`;
      same(c.date, date, `${what}: its date`);
      date = nextDay(date, true);
      const r = nativeReading(argumentOf(c.date));
      same(Number(c.kin), r.kin, `${what}: its kin`);
      same(c.portal, r.mark === "*", `${what}: a portal`);
      same(c.central, r.mark === "C", `${what}: in the central column`);
      same(c.href, "#" + argumentOf(c.date), `${what}: its link`);
      same(c.swatch, legend[colourWords.indexOf(r.colour)], `${what}: its colour, ${r.colour}`);
      same(c.kinText, `Kin ${r.kin}${r.mark ? " " + r.mark : ""}`, `${what}: shows its kin and mark`);
      if (c.portal || c.central) {
        same(c.fill, cssColour(c.portal ? fills.portal : fills.central), `${what}: the fill of its mark`);
      }
      const day = i < 28 ? String(i + 1) : "D\u00eda fuera del tiempo";
      check(c.text.startsWith(day), `${what}: shows its day of the moon`, c.text);
      if (i < 28) {
        check(r.moonLine === `${i + 1} ${reportMoon}`,
          `${what}: the native moon date`, r.moonLine);
      } else {
        same(r.moonLine, "Un dia fuera del tiempo", `${what}: the day out of time`);
      }
      same(c.current, c.date === selected ? "date" : null, `${what}: selected or not`);
      const leap = c.date.endsWith("-03-01") && new Date(Number(c.date.slice(0, 4)), 1, 29).getDate() === 29;
      same(c.also, leap ? c.date.slice(0, 4) + "-02-29" : null, `${what}: a 29 February too`);
      if (leap) check(c.alsoText.startsWith("y 29 "), `${what}: "y 29 febrero"`, c.alsoText);
    });
    const caption = await tab.$eval("#moon caption", (e) => e.textContent);
    check(caption.startsWith(moonName + " "), `${hash}: the caption`, caption);
    const yearText = await tab.$eval("#year", (e) => e.textContent);
    same(yearText, `A\u00f1o ${nativeReading(`7-26-${year}`).name} \u00b7 26 jul ${year} \u2013 25 jul ${year + 1}`,
      `${hash}: the year`);
  }
}

// The edges of the years 100..32767: a day no address can reach is an
// empty cell, the caption spans the days that have one, the year 99 has
// no reading of its own (1999's is not its), and a calendar file is
// offered only for a year whose days all have four-digit years.
async function theYearsEdges({ tab, open, report }) {
  const edges = [
    // hash, the moon's cells with a date, the first and last of them, the year's line, the calendar file
    ["#1-1-100", 9, "0100-01-01", "0100-01-09", "A\u00f1o 26 jul 99 \u2013 25 jul 100", null],
    ["#7-25-100", 29, "0100-06-27", "0100-07-25", "A\u00f1o 26 jul 99 \u2013 25 jul 100", null],
    ["#7-26-100", 28, "0100-07-26", "0100-08-22",
      `A\u00f1o ${nativeReading("7-26-100").name} \u00b7 26 jul 100 \u2013 25 jul 101`, "kinday-100-101.ics"],
    ["#7-26-9998", 28, "9998-07-26", "9998-08-22",
      `A\u00f1o ${nativeReading("7-26-9998").name} \u00b7 26 jul 9998 \u2013 25 jul 9999`, "kinday-9998-9999.ics"],
    ["#7-26-9999", 28, "9999-07-26", "9999-08-22",
      `A\u00f1o ${nativeReading("7-26-9999").name} \u00b7 26 jul 9999 \u2013 25 jul 10000`, null],
    ["#12-31-32767", 19, "32767-12-13", "32767-12-31",
      `A\u00f1o ${nativeReading("7-26-32767").name} \u00b7 26 jul 32767 \u2013 25 jul 32768`, null],
  ];
  for (const [hash, dated, first, last, yearLine, file] of edges) {
    await open(hash);
    const shown = await tab.evaluate(() => ({
      cells: [...document.querySelectorAll("#moon td[data-date], #moon td.none")].map((td) => td.dataset.date || null),
      perRow: [...document.querySelectorAll("#moon tbody tr")]
        .map((tr) => tr.querySelectorAll("td[data-date], td.none").length),
      caption: document.querySelector("#moon caption span").textContent,
      year: document.getElementById("year").textContent,
      offered: !document.getElementById("calendar-file").hidden,
      name: document.getElementById("ics").download,
      linkText: document.getElementById("ics").textContent,
    }));
    const dates = shown.cells.filter(Boolean);
    same(dates.length, dated, `${hash}: the moon's cells with a date`);
    same([dates[0], dates[dates.length - 1]], [first, last], `${hash}: the first and last of them`);
    same(shown.perRow.slice(0, 4), [7, 7, 7, 7], `${hash}: weeks of 7 cells, dated or not`);
    const moonDays = shown.cells.slice(0, 28).filter(Boolean);  // the day out of time aside
    same(shown.caption, `${spanishShortDate(moonDays[0])} \u2013 ${spanishShortDate(moonDays[moonDays.length - 1])}`,
      `${hash}: the caption's days`);
    same(shown.year, yearLine, `${hash}: the year`);
    same(shown.offered ? shown.name : null, file, `${hash}: the calendar file offered`);
    if (file) {
      const [, from, to] = file.match(/kinday-(\d+)-(\d+)\.ics/);
      same(shown.linkText, `Calendario del a\u00f1o ${from}\u2013${to} (.ics)`, `${hash}: the calendar link's words`);
    }
  }
}

// The way from day to day: the links, Back, and the arrow keys.
async function theWayFromDayToDay({ tab, open, report }) {
  const steps = [
    // hash, the day before, the day after, the first day of the moon before, after
    ["#2-28-2024", "#2-27-2024", "#2-29-2024", "#1-10-2024", "#3-7-2024"],
    ["#2-29-2024", "#2-28-2024", "#3-1-2024", "#1-10-2024", "#3-7-2024"],
    ["#2-30-1995", "#3-1-1995", "#3-3-1995", "#1-10-1995", "#3-7-1995"],
    ["#7-24-1995", "#7-23-1995", "#7-25-1995", "#5-30-1995", "#7-25-1995"],
    ["#7-25-1995", "#7-24-1995", "#7-26-1995", "#6-27-1995", "#7-26-1995"],
    ["#7-26-1995", "#7-25-1995", "#7-27-1995", "#6-27-1995", "#8-23-1995"],  // moon 1: « to moon 13
  ];
  for (const [hash, prev, next, prevMoon, nextMoon] of steps) {
    await open(hash);
    const links = await tab.evaluate(() => ({
      prev: document.querySelector('a[rel="prev"]').getAttribute("href"),
      next: document.querySelector('a[rel="next"]').getAttribute("href"),
      prevMoon: document.getElementById("prev-moon").getAttribute("href"),
      nextMoon: document.getElementById("next-moon").getAttribute("href"),
      today: document.getElementById("today").getAttribute("href"),
    }));
    same(links, { prev, next, prevMoon, nextMoon, today: "#" }, `${hash}: where the links lead`);
  }
  await open("#7-26-1995");
  await afterShown(tab, () => tab.click('a[rel="next"]'));
  same(await report(), nativeText("7-27-1995"), "the next day's link shows the next day");
  await afterShown(tab, () => tab.goBack());
  same(await report(), nativeText("7-26-1995"), "Back shows the day before again");
  await afterShown(tab, () => tab.keyboard.press("ArrowLeft"));
  same(await tab.evaluate(() => location.hash), "#7-25-1995", "ArrowLeft goes to the day before");
  await afterShown(tab, () => tab.keyboard.press("ArrowRight"));
  same(await tab.evaluate(() => location.hash), "#7-26-1995", "ArrowRight goes to the day after");
  await tab.focus("#date");
  await tab.keyboard.press("ArrowLeft");
  await new Promise((r) => setTimeout(r, 200));
  same(await tab.evaluate(() => location.hash), "#7-26-1995", "the arrows move nothing from the date field");
  await open("#7-26-1995%");
  same(await report(), nativeText("7-26-1995%"), "#7-26-1995% reads as the command reads its argument");
}

// The date field: set to the date shown, month first in the address,
// empty for a date the field cannot hold; and, under the reader's keys,
// changing the address only for a whole date.
async function theDateField({ tab, open, go, report }) {
  for (const [hash, value] of [["#7-26-1995", "1995-07-26"], ["#1-5-2024", "2024-01-05"],
    ["#12-31-1999", "1999-12-31"], ["#1-5-999", "0999-01-05"], ["#7-26-100", "0100-07-26"],
    ["#2-30-1995", ""], ["#2-29-2023", ""], ["#12-31-32767", ""]]) {
    await open(hash);
    same(await tab.$eval("#date", (e) => e.value), value, `${hash}: the date field`);
  }
  await open("#7-26-1995");
  await go("#2-30-1995");
  same(await tab.$eval("#date", (e) => e.value), "", "the field is emptied for an impossible date");
  await go("#7-4-1995");
  same(await tab.$eval("#date", (e) => e.value), "1995-07-04", "and set again for a real one");
  for (const [keys, hash, shown] of [["02292024", "#2-29-2024", "29 febrero 2024"],
    ["07261995", "#7-26-1995", "26 julio 1995"]]) {
    // From an empty field (an impossible date), so that no whole date but
    // the last can come of the keys, however slowly they arrive.
    await open("#2-30-1995");
    await tab.evaluate(() => {
      window.hashes = [];
      window.addEventListener("hashchange", () => window.hashes.push(location.hash));
    });
    await tab.focus("#date");  // its first part: the month, as headless Chromium orders it
    await tab.keyboard.type(keys, { delay: 30 });
    await tab.waitForFunction((h) => location.hash === h, { timeout: 5000 }, hash).catch(() => {});
    const hashes = await tab.evaluate(() => window.hashes);
    same(hashes, [hash], `typing ${keys}: only the whole date reaches the address`);
    same((await report()).split("\n")[0], shown, `typing ${keys}: the report`);
    same(await tab.$eval("#date", (e) => e.value), `${keys.slice(4)}-${keys.slice(0, 2)}-${keys.slice(2, 4)}`,
      `typing ${keys}: the field keeps what was typed`);
  }

  // A year typed in two goes, with a pause between, reaches the address
  // only once it has four digits; Enter takes the field's date at once;
  // leaving a half-typed field puts the shown date back.
  await open("#2-30-1995");
  await tab.evaluate(() => {
    window.hashes = [];
    window.addEventListener("hashchange", () => window.hashes.push(location.hash));
  });
  await tab.focus("#date");
  await tab.keyboard.type("022920", { delay: 30 });
  await new Promise((r) => setTimeout(r, 1500));
  same(await tab.evaluate(() => window.hashes), [], "a pause in a partial year leaves the address alone");
  await tab.keyboard.type("24", { delay: 30 });
  await tab.waitForFunction(() => location.hash === "#2-29-2024", { timeout: 5000 }).catch(() => {});
  same(await tab.evaluate(() => window.hashes), ["#2-29-2024"], "and the whole year reaches it");
  await open("#7-26-1995");
  await tab.focus("#date");
  await tab.keyboard.type("08011995", { delay: 30 });
  await tab.keyboard.press("Enter");
  same(await tab.evaluate(() => location.hash), "#8-1-1995", "Enter takes the field's date at once");
  await open("#7-26-1995");
  await tab.$eval("#date", (e) => { e.value = ""; });
  await tab.focus("#date");
  await tab.keyboard.type("03", { delay: 30 });
  await tab.$eval("#date", (e) => e.blur());
  same([await tab.$eval("#date", (e) => e.value), await tab.evaluate(() => location.hash)],
    ["1995-07-26", "#7-26-1995"], "leaving a half-typed field puts the shown date back");
}

// The arrows with a modifier are the browser's, and at the edge of the
// years a step that is none leads nowhere.
async function theModifiedArrows({ tab, open, go }) {
  await open("#7-26-1995");
  for (const modifier of ["Alt", "Control", "Shift", "Meta"]) {
    await tab.keyboard.down(modifier);
    await tab.keyboard.press("ArrowLeft");
    await tab.keyboard.up(modifier);
  }
  await new Promise((r) => setTimeout(r, 200));
  same(await tab.evaluate(() => location.hash), "#7-26-1995", "an arrow with a modifier steps no day");
  await open("#1-1-100");
  same(await tab.evaluate(() => [...document.querySelectorAll("#prev-day, #prev-moon")]
    .map((a) => [a.getAttribute("href"), a.getAttribute("aria-disabled")])),
  [[null, "true"], [null, "true"]], "#1-1-100: no day or moon before, and no link to one");
  await tab.keyboard.press("ArrowLeft");
  await new Promise((r) => setTimeout(r, 200));
  same(await tab.evaluate(() => location.hash), "#1-1-100", "#1-1-100: ArrowLeft goes nowhere");
  await open("#7-26-1995");
  await go("#1-1-100");
  same(await tab.evaluate(() => document.getElementById("prev-day").getAttribute("href")), null,
    "a step that becomes none drops the link it had");
}

// The grid: each kin in the row of its seal, with its colour and mark,
// against 260 days of the native kinday; the selected kin outlined.
async function theGrid({ tab, open, legend, colourWords }) {
  await open("#7-26-1995");
  const grid = await tab.evaluate(() => {
    const rows = [...document.querySelectorAll("#grid tr")].slice(1);
    return rows.map((row) => ({
      label: row.querySelector("th").textContent,
      swatch: getComputedStyle(row.querySelector(".swatch")).backgroundColor,
      nameShown: getComputedStyle(row.querySelector(".name")).display !== "none",
      cells: [...row.querySelectorAll("td")].map((td) => ({
        kin: Number(td.textContent), title: td.title, portal: td.classList.contains("portal"),
        central: td.classList.contains("central"), selected: td.classList.contains("selected"),
      })),
    }));
  });
  let day = "1995-01-01";
  const seen = new Set();
  for (let n = 0; n < 260; n++, day = nextDay(day, true)) {
    const r = nativeReading(argumentOf(day));
    seen.add(r.kin);
    const row = grid.find((g) => g.cells.some((c) => c.kin === r.kin));
    const cell = row && row.cells.find((c) => c.kin === r.kin);
    check(row && row.label.endsWith(" " + r.seal) && /^\d+ /.test(row.label),
      `grid: kin ${r.kin} in the row of ${r.seal}`, row && row.label);
    check(row && row.swatch === legend[colourWords.indexOf(r.colour)], `grid: the row of ${r.seal} is ${r.colour}`);
    check(cell && cell.portal === (r.mark === "*") && cell.central === (r.mark === "C"),
      `grid: the mark of kin ${r.kin}`, JSON.stringify(cell));
    same(cell && cell.title, `kin ${r.kin}, tono ${REPORT_MOONS.indexOf(r.tone) + 1}`, `grid: the title of kin ${r.kin}`);
  }
  same(seen.size, 260, "grid: 260 days reach every kin");
  same(grid.flatMap((g) => g.cells).filter((c) => c.selected).map((c) => c.kin),
    [nativeReading("7-26-1995").kin], "grid: the selected kin");
  same(grid.map((g, s) => g.label.startsWith(`${s + 1} `)), grid.map(() => true), "grid: the seals in order");
}

// The calendar file of the thirteen-moon year, downloaded as a reader
// downloads it, parsed by python3-icalendar.
async function theCalendarFile({ browser, tab, open, report }) {
  const downloads = fs.mkdtempSync(path.join(buildDir, "downloads-"));
  await (await browser.target().createCDPSession()).send("Browser.setDownloadBehavior",
    { behavior: "allow", downloadPath: downloads });
  // Returns the name and the text of the calendar file the page at `hash` gives.
  async function download(hash) {
    await open(hash);
    const name = await tab.$eval("#ics", (e) => e.download);
    await tab.click("#ics");
    const file = path.join(downloads, name);
    for (let i = 0; i < 100 && !fs.existsSync(file); i++) await new Promise((r) => setTimeout(r, 50));
    await new Promise((r) => setTimeout(r, 100));
    const text = fs.existsSync(file) ? fs.readFileSync(file, "utf8") : "";
    fs.rmSync(file, { force: true });
    return { name, text };
  }
  const ics = await download("#3-1-2024");
  same(ics.name, "kinday-2023-2024.ics", "the calendar file's name");
  const again = await download("#8-1-2023");
  check(again.text === ics.text && ics.text !== "", "the same year gives the same calendar file");
  fs.rmSync(downloads, { recursive: true, force: true });
  const icsPath = path.join(buildDir, "calendar_test.ics");
  fs.writeFileSync(icsPath, ics.text);
  const lines = ics.text.split("\r\n");
  check(!/[^\r]\n/.test(ics.text) && ics.text.endsWith("\r\n"), "the calendar file's lines end in CR LF");
  check(lines.every((l) => Buffer.byteLength(l, "utf8") <= 75), "the calendar file's lines fold at 75 octets");
  // As RFC 5545 writes it, not only as a tolerant reader takes it: each
  // comma and semicolon of a TEXT value escaped (3.3.11), each DTSTAMP in
  // UTC (3.8.7.2), and the calendar named for its two years.
  const unfolded = ics.text.replace(/\r\n /g, "").split("\r\n");
  const texts = unfolded.filter((l) => /^(SUMMARY|DESCRIPTION):/.test(l)).map((l) => l.replace(/^[A-Z]+:/, ""));
  const bare = texts.filter((t) => /(^|[^\\])[,;]/.test(t.replace(/\\\\/g, "")));
  check(texts.length === 2 * 366 && bare.length === 0, "each comma and semicolon of a TEXT value escaped",
    bare.slice(0, 2).join("\n  "));
  const stamps = unfolded.filter((l) => l.startsWith("DTSTAMP"));
  check(stamps.length === 366 && stamps.every((l) => /^DTSTAMP:\d{8}T\d{6}Z$/.test(l)), "each DTSTAMP in UTC",
    stamps.find((l) => !/^DTSTAMP:\d{8}T\d{6}Z$/.test(l)));
  same(unfolded.filter((l) => l.startsWith("X-WR-CALNAME")), ["X-WR-CALNAME:kinday 2023-2024"], "the calendar's name");
  const parsed = JSON.parse(execFileSync(python, ["-c", `
import json, sys
from icalendar import Calendar
cal = Calendar.from_ical(open(sys.argv[1], "rb").read())
print(json.dumps([{"uid": str(e["UID"]), "start": e.decoded("DTSTART").isoformat(),
  "end": e.decoded("DTEND").isoformat(), "summary": str(e["SUMMARY"]),
  "description": str(e["DESCRIPTION"])} for e in cal.walk("VEVENT")]))
`, icsPath]).toString());
  same(parsed.length, 366, "a year with a 29 February: 366 events");
  same(new Set(parsed.map((e) => e.uid)).size, 366, "a UID each");
  let icsDay = "2023-07-26";
  for (const e of parsed) {
    const what = `the calendar file's ${icsDay}`;
    same(e.start, icsDay, `${what}: its day`);
    same(e.end, nextDay(icsDay, false), `${what}: all day`);
    const r = nativeReading(argumentOf(icsDay));
    const [dayOfMoon, moonWord] = r.moonLine.split(" ");
    same(e.summary, `Kin ${r.kin} ${r.name} \u00b7 ` + (r.moonLine === "Un dia fuera del tiempo" ?
      "D\u00eda fuera del tiempo" : `${dayOfMoon} ${PAGE_MOONS[REPORT_MOONS.indexOf(moonWord)]}`),
    `${what}: its summary`);
    same(e.description, nativeText(argumentOf(icsDay)), `${what}: its report`);
    icsDay = nextDay(icsDay, false);
  }
}

// Returns a new tab of `browser` whose clock reads `at` (ms since 1970).
async function clockedTab(browser, at) {
  const tab = await browser.newPage();
  await tab.evaluateOnNewDocument((time) => {
    const RealDate = Date;
    // eslint-disable-next-line no-global-assign
    Date = class extends RealDate {
      constructor(...args) { super(...(args.length ? args : [time])); }
      static now() { return time; }
    };
  }, at);
  return tab;
}

// What cannot be read: an address the engine's memory cannot hold (its
// allocation failing), and a clock outside the years 100..32767. A long
// address that it can hold (12 MB, its memory growing) reads as the
// command reads its argument: its first three fields.
async function whatCannotBeRead({ browser, tab, open, report }) {
  await open("#7-26-1995");
  await afterShown(tab, () => tab.evaluate(() => { location.hash = "7-26-1995/" + "9".repeat(12 * 1000 * 1000); }));
  same((await report()).split("\n")[0], "26 julio 1995", "a 12 MB address reads as its first three fields");
  await afterShown(tab, () => tab.evaluate(() => {
    window.realMalloc = engine._malloc;
    engine._malloc = () => 0;
    location.hash = "7-27-1995";
  }));
  const tooLong = await report();
  check(/demasiado larga/.test(tooLong) && !tooLong.includes("julio"), "a too long address: a message, no report", tooLong);
  same(await tab.evaluate(() => ["moon", "oracle", "year", "found"].map((id) => document.getElementById(id).textContent)
    .concat([document.querySelectorAll("#wave li").length, document.getElementById("calendar-file").hidden])),
  ["", "", "", "", 0, true], "a too long address leaves no moon, oracle, year, wave or calendar file");
  await afterShown(tab, () => tab.evaluate(() => {
    engine._malloc = window.realMalloc;
    location.hash = "7-28-1995";
  }));
  same(await tab.evaluate(() => [document.getElementById("calendar-file").hidden, document.getElementById("ics").download]),
    [false, "kinday-1995-1996.ics"], "after a message, the same year's calendar file is offered again");
  const clockTab = await clockedTab(browser, Date.UTC(40000, 0, 1, 12));
  for (const [hash, shows] of [["", "No se puede leer la fecha de hoy"], ["#7", "No se puede leer la fecha de hoy"],
    ["#7-26-1995", "26 julio 1995"]]) {
    await clockTab.goto(pageUrl + hash, { waitUntil: "load" });
    await shownIn(clockTab);
    const text = await clockTab.$eval("#report", (e) => e.textContent);
    check(text.startsWith(shows), `a clock in the year 40000, ${hash || "no date"}`, text);
    const moonRows = await clockTab.$$eval("#moon tr", (rows) => rows.length);
    check((moonRows === 0) === shows.startsWith("No se"), `a clock in the year 40000, ${hash || "no date"}: a moon only with a report`, moonRows);
  }
  await clockTab.close();
  // A clock on the last day of a month, short or long, is a today like any.
  for (const [iso, shows] of [["2025-01-31", "31 enero 2025"], ["2025-04-30", "30 abril 2025"],
    ["2025-12-31", "31 diciembre 2025"], ["2024-02-29", "29 febrero 2024"]]) {
    const dayTab = await clockedTab(browser, Date.parse(iso + "T12:00:00Z"));
    await dayTab.goto(pageUrl, { waitUntil: "load" });
    await shownIn(dayTab);
    const text = await dayTab.$eval("#report", (e) => e.textContent);
    check(text.startsWith(shows), `a clock on ${iso}, no date: its report`, text.slice(0, 40));
    await dayTab.close();
  }
  // Near the end of the years, the finder lists the days there are and
  // says why there are no more.
  const lastTab = await clockedTab(browser, Date.UTC(32767, 11, 20, 12));
  await lastTab.goto(pageUrl, { waitUntil: "load" });
  await shownIn(lastTab);
  same(await lastTab.evaluate(() => [[...document.querySelectorAll("#found a")].map((a) => a.dataset.date),
    document.getElementById("find-said").textContent]),
  [["32767-12-20"], "No hay m\u00e1s d\u00edas de este kin: el calendario llega hasta el a\u00f1o 32767."],
  "a clock on 20 December 32767: the one day of its kin, and why no more");
  await lastTab.close();
}

// At a phone's width: nothing wider than the screen, report lines that
// wrap as continued lines, seal names shown, and a selected day that
// stands out from every cell.
async function atAPhonesWidth({ tab, open, report }) {
  await tab.setViewport({ width: 360, height: 800 });
  await open("#6-27-1996");
  const phone = await tab.evaluate(() => {
    const line = document.querySelector("#report .line");
    const style = getComputedStyle(line);
    return {
      width: document.documentElement.scrollWidth,
      indent: parseFloat(style.textIndent), padding: parseFloat(style.paddingLeft),
      names: [...document.querySelectorAll("#grid .name")].every((n) => getComputedStyle(n).display !== "none"),
      smallest: Math.min(...[...document.querySelectorAll("#grid td, #grid th, #moon td")]
        .map((e) => parseFloat(getComputedStyle(e).fontSize))),
    };
  });
  check(phone.width <= 360, "at 360 px, nothing wider than the screen", phone.width);
  check(phone.indent < 0 && phone.padding >= -phone.indent, "a long report line goes on indented", JSON.stringify(phone));
  check(phone.names, "at 360 px, the seal names are shown");
  check(phone.smallest >= 12, "at 360 px, no text under 12 px", phone.smallest);
  await tab.screenshot({ path: path.join(buildDir, "page_phone_moon13.png"), fullPage: true });
  await open("#2-29-2024");
  await tab.screenshot({ path: path.join(buildDir, "page_phone_leap.png"), fullPage: true });
  await tab.setViewport({ width: 1280, height: 900 });
  await tab.screenshot({ path: path.join(buildDir, "page_wide_leap.png"), fullPage: true });
  await open("#6-27-1996");
  await tab.screenshot({ path: path.join(buildDir, "page_wide_moon13.png"), fullPage: true });
}

run(async () => {
  const browser = await launch(chromium, buildDir);
  const tab = await pageTab(browser);

  // Opens the page afresh at `hash` and waits for its report.
  const open = (hash) => openPage(tab, pageUrl + hash);
  // Sets the address's hash and waits until the page has shown it.
  async function go(hash) {
    await afterShown(tab, () => tab.evaluate((h) => { location.hash = h; }, hash));
  }
  const report = () => tab.$eval("#report", (e) => e.textContent);
  const legend = await (async () => {
    await open("#7-26-1995");
    return tab.$$eval("#legend .swatch", (all) => all.map((s) => getComputedStyle(s).backgroundColor));
  })();
  const colourWords = ["Rojo", "Blanco", "Azul", "Amarillo"];

  const page = { browser, tab, open, go, report, legend, colourWords };
  await theMoon(page);
  await theYearsEdges(page);
  await theWayFromDayToDay(page);
  await theDateField(page);
  await theModifiedArrows(page);
  await theGrid(page);
  await theCalendarFile(page);
  await whatCannotBeRead(page);
  await atAPhonesWidth(page);
  await browser.close();
});
