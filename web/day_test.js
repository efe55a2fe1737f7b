// The day as its readers read it, in headless Chromium through
// puppeteer-core: the oracle, the wave, the plasma, the castle, the week
// and the harmonic, the page's title and the search for a kin's days,
// each figure held against the native engine's view of the day
// (kinday_figures) and the native kinday's; and what a newcomer met: the phone's first screen, the
// wide page, Tab out of the date field, the selected day's ring, the grid
// on a phone and under the arrow keys, Back from the date field.
//
//   node day_test.js build/web/kinday.html build/web/native/kinday \
//     build/web/native/web/kinday_figures chromium
"use strict";
const { execFileSync } = require("child_process");
const path = require("path");
const { pathToFileURL } = require("url");
const { launch, pageTab, openPage, shownIn, afterShown, run, check, same, spanishShortDate } = require("./browser_support.js");
const words = require("./words/es.json");

const [page, native, figures, chromium] = process.argv.slice(2);
const pageUrl = pathToFileURL(path.resolve(page)).href;
const buildDir = path.dirname(path.resolve(page));

// Today in UTC, the browser's time zone here, as the address writes it.
const now = new Date();
const today = `${now.getUTCMonth() + 1}-${now.getUTCDate()}-${now.getUTCFullYear()}`;

// Returns the native engine's view of the day `argument` selects.
function nativeView(argument) {
  return JSON.parse(execFileSync(figures, [argument, today]).toString("utf8"));
}

// Returns the kin number that the native kinday gives the date "M-D-Y".
function nativeKin(argument) {
  return Number(execFileSync(native, [argument]).toString("latin1").match(/Kin : (\d+)/)[1]);
}

// Returns an ISO date "YYYY-MM-DD" as the address writes it, "#M-D-Y".
const hashOf = (iso) => {
  const [y, m, d] = iso.split("-").map(Number);
  return `#${m}-${d}-${y}`;
};

// Returns an ISO date as the page writes it, long: "26 de julio de 2025".
const spoken = (iso) => {
  const [y, m, d] = iso.split("-").map(Number);
  return `${d} de ${words.engine.months[m - 1]} de ${y}`;
};

run(async () => {
  const browser = await launch(chromium, buildDir);
  const tab = await pageTab(browser);
  // Opens the page afresh at `hash` and waits for its report.
  const open = (hash) => openPage(tab, pageUrl + hash);
  // Reads what the page shows around the day.
  const shown = () => tab.evaluate(() => {
    const box = (e) => { const r = e.getBoundingClientRect(); return { top: r.top, bottom: r.bottom, left: r.left, right: r.right }; };
    const oracle = [...document.querySelectorAll("#oracle [data-role]")].map((e) => ({
      role: e.dataset.role, kin: Number(e.dataset.kin), text: e.innerText.replace(/\s+/g, " "),
      href: e.getAttribute("href"),
      label: e.getAttribute("aria-label"), box: box(e),
      swatch: getComputedStyle(e.querySelector(".swatch")).backgroundColor,
    }));
    const wave = document.getElementById("wave");
    const plasma = document.getElementById("plasma");
    const castle = document.getElementById("castle");
    const heptad = document.getElementById("heptad");
    const harmonic = document.getElementById("harmonic");
    return {
      oracle,
      title: document.title,
      heptad: heptad.dataset.heptad ? Number(heptad.dataset.heptad) : null, heptadText: heptad.textContent,
      heptadSwatch: heptad.querySelector(".swatch") && getComputedStyle(heptad.querySelector(".swatch")).backgroundColor,
      harmonic: Number(harmonic.dataset.harmonic), harmonicText: harmonic.textContent,
      harmonicKin: [...harmonic.querySelectorAll("[data-kin]")].map((e) => ({
        kin: Number(e.dataset.kin), href: e.getAttribute("href") })),
      wave: {
        name: document.getElementById("wave-name").textContent, first: Number(wave.dataset.firstKin),
        days: [...wave.querySelectorAll("ol > li")].map((li) => ({
          kin: Number(li.dataset.kin), tone: Number(li.dataset.tone), date: li.dataset.date || null,
          href: li.querySelector("a") && li.querySelector("a").getAttribute("href"),
          current: li.getAttribute("aria-current"),
        })),
      },
      plasma: plasma.dataset.plasma ? Number(plasma.dataset.plasma) : null, plasmaText: plasma.textContent,
      castle: Number(castle.dataset.castle), castleText: castle.textContent,
      found: [...document.querySelectorAll("#found a")].map((a) => a.dataset.date),
      hrefs: [...document.querySelectorAll("#found a")].map((a) => a.getAttribute("href")),
      legend: [...document.querySelectorAll("#legend .swatch")].map((s) => getComputedStyle(s).backgroundColor),
    };
  });
  const colourWords = ["Rojo", "Blanco", "Azul", "Amarillo"];
  const roleNames = { destiny: "Destino", guide: "Gu\u00eda", analog: "An\u00e1logo", antipode: "Ant\u00edpoda",
    occult: "Oculto" };

  // The figures of a table of dates, each against the native engine.
  // The weeks: 26 July, 2, 9 and 22 August 2025 (day 28); the day out of
  // time; kin 152, 260, 1, 4 and 5.
  for (const hash of ["#7-26-2025", "#8-2-2025", "#8-9-2025", "#8-22-2025", "#8-23-2025", "#12-9-2025",
    "#12-10-2025", "#12-13-2025", "#12-14-2025", "#2-29-2024", "#7-25-1995", "#7-26-1995", "#6-27-1996",
    "#2-30-1995", "#1-1-100", "#12-31-32767"]) {
    await open(hash);
    const want = nativeView(hash.slice(1));
    const got = await shown();
    same(got.oracle.map((o) => o.role).sort(), Object.keys(roleNames).sort(), `${hash}: the oracle's five`);
    for (const o of got.oracle) {
      const w = want.oracle.find((place) => place.role === o.role);
      const what = `${hash}: the oracle's ${o.role}`;
      same(o.kin, w.kin + 1, `${what}: its kin`);
      check(o.text.includes(w.name), `${what}: its seal, tone and colour`, `${o.text} / ${w.name}`);
      same(o.href, w.day ? w.day.address : null, `${what}: its nearest day`);
      same(o.label, null, `${what}: named by its own text`);
      check(o.text.startsWith(roleNames[o.role] + ", kin " + (w.kin + 1)), `${what}: shows what it is`, o.text);
      check(!w.day || o.text.endsWith(spoken(w.day.iso)), `${what}: shows its day`, o.text);
      same(o.swatch, got.legend[colourWords.indexOf(w.name.split(" ").pop())], `${what}: its colour`);
    }
    if (hash === "#2-29-2024") {
      same(got.oracle.find((o) => o.role === "destiny").href, "#2-29-2024", `${hash}: the destiny leads to the day shown`);
    }
    const at = Object.fromEntries(got.oracle.map((o) => [o.role, o.box]));
    check(at.guide.bottom <= at.destiny.top && at.occult.top >= at.destiny.bottom &&
      at.antipode.right <= at.destiny.left && at.analog.left >= at.destiny.right,
    `${hash}: a cross, the guide above, the antipode left, the analog right, the occult below`, JSON.stringify(at));
    same(got.wave.name, want.wave.name, `${hash}: the wave's name`);
    same(got.wave.first, want.wave.first + 1, `${hash}: the wave's first kin`);
    same(got.wave.days.map((d) => [d.kin, d.tone, d.date]),
      want.wave.days.map((d, place) => [d.kin + 1, place + 1, d.day && d.day.iso]), `${hash}: the wave's days`);
    same(got.wave.days.map((d) => d.href), want.wave.days.map((d) => (d.day ? d.day.address : null)),
      `${hash}: the wave's links`);
    same(got.wave.days.filter((d) => d.current).map((d) => d.kin), [want.kin + 1],
      `${hash}: the day's place in its wave`);
    check(got.wave.days.every((d) => !d.date || !d.date.endsWith("-02-29")), `${hash}: no 29 February in the wave`);
    same(got.plasma, want.plasma && want.plasma.index + 1, `${hash}: the plasma`);
    check(want.plasma === null ? got.plasmaText === "" : got.plasmaText.includes(want.plasma.name),
      `${hash}: the plasma's name`, got.plasmaText);
    same(got.castle, want.castle.index + 1, `${hash}: the castle`);
    check(got.castleText.includes(want.castle.colour), `${hash}: the castle's colour`, got.castleText);
    same(got.found, want.found.map((d) => d.iso), `${hash}: the next days of its kin, from today`);
    const heptad = want.heptad && want.heptad.index + 1;
    same(got.heptad, heptad, `${hash}: the week of the moon`);
    if (heptad === null) {
      same(got.heptadText, "", `${hash}: no week on the day out of time`);
    } else {
      same(got.heptadText, `${words.script.heptad_names[heptad - 1]}: ${words.script.heptad_words[heptad - 1]}.`,
        `${hash}: the week's words`);
      same(got.heptadSwatch, got.legend[heptad - 1], `${hash}: the week's colour`);
    }
    same(got.harmonic, want.harmonic.index + 1, `${hash}: the harmonic`);
    check(got.harmonicText.startsWith(`Arm\u00f3nica ${want.harmonic.index + 1} \u00b7 ${want.harmonic.cell}:`),
      `${hash}: the harmonic's number and cell`, got.harmonicText);
    same(got.harmonicKin, want.harmonic.kin.map((k) => ({ kin: k.kin + 1, href: k.day ? k.day.address : null })),
      `${hash}: the harmonic's kin, each to its nearest day`);
    // The title's day: the address's, or for a date the calendar lacks
    // (30 February), the real day it reads as, which is in its wave.
    let [m, d, y] = hash.slice(1).split("-").map(Number);
    if (new Date(Date.UTC(y, m - 1, d)).getUTCDate() !== d) {
      [y, m, d] = want.wave.days.find((w) => w.kin === want.kin).day.iso.split("-").map(Number);
    }
    {
      check(got.title === `${spanishShortDate(`${y}-${String(m).padStart(2, "0")}-${String(d).padStart(2, "0")}`)} \u00b7 Kin ${want.kin + 1} ${want.name} \u00b7 kinday`,
        `${hash}: the page's title names the day`, got.title);
    }
  }

  // The oracle's kin, worked out by hand from the day's seal s and tone:
  // the guide's seal by the tone (s, s + 12, s + 4, s + 16 or s + 8), the
  // antipode s + 10, the analog 17 - s (seals 0..19), each at the day's
  // tone; the occult 261 minus the kin.
  for (const [hash, want] of [
    ["#7-26-1995", { guide: 198, antipode: 224, destiny: 94, analog: 185, occult: 167 }],
    ["#1-1-1995", { guide: 96, antipode: 18, destiny: 148, analog: 31, occult: 113 }]]) {
    await open(hash);
    const got = Object.fromEntries((await shown()).oracle.map((o) => [o.role, o.kin]));
    same(got, want, `${hash}: the oracle's kin`);
  }

  // The names of the 20 waves, each of its first kin's seal, with the
  // article the seal takes: a day of each, counted from 1 March 1996, kin
  // 52, with no 29 February on the way.
  const waveNames = ["del Dragon", "del Viento", "de la Noche", "de la Semilla", "de la Serpiente",
    "del Conector de Mundos", "de la Mano", "de la Estrella", "de la Luna", "del Perro", "del Mono", "del Humano",
    "del Caminante de Cielos", "del Hechicero", "del Aguila", "del Guerrero", "de la Tierra", "del Espejo",
    "de la Tormenta", "del Sol"];
  const waveWrong = [];
  for (let wave = 0; wave < 20; wave++) {
    const day = new Date(Date.UTC(1996, 2, 1) + ((13 * wave - 51 + 260) % 260) * 86400000);
    await open(`#${day.getUTCMonth() + 1}-${day.getUTCDate()}-${day.getUTCFullYear()}`);
    const name = await tab.$eval("#wave-name", (e) => e.textContent);
    const want = `Onda Encantada ${waveNames[(13 * wave) % 20]}`;
    if (name !== want) waveWrong.push(`${name} / ${want}`);
  }
  same(waveWrong, [], "each wave's name, its seal's article with it");

  // The search: a kin number, or a seal and a tone; bad input says why,
  // lists nothing and leaves the page's date alone.
  await open("#7-26-2025");
  const search = async (kin) => {
    await tab.$eval("#find-kin", (e) => { e.value = ""; });
    await tab.type("#find-kin", kin);
    await tab.keyboard.press("Enter");
    await new Promise((r) => setTimeout(r, 100));
    return tab.evaluate(() => ({ found: [...document.querySelectorAll("#found a")].map((a) => a.dataset.date),
      said: document.getElementById("find-said").textContent, hash: location.hash,
      what: document.getElementById("find-what").textContent,
      seal: document.getElementById("find-seal").value, tone: document.getElementById("find-tone").value }));
  };
  const days54 = await search("54");
  same(days54.found.length, 3, "kin 54: three days");
  same(days54.found.map((d) => nativeKin(hashOf(d).slice(1))), [54, 54, 54], "kin 54: each day is kin 54");
  const todayIso = now.toISOString().slice(0, 10);
  check(days54.found[0] >= todayIso && days54.found.every((d, i) => i === 0 || d > days54.found[i - 1]),
    "kin 54: from today on, in order", JSON.stringify(days54.found));
  same(days54.hash, "#7-26-2025", "a search leaves the address alone");
  const linkLooks = await tab.evaluate(() => {
    const looks = (a) => { const s = getComputedStyle(a); return [s.color, s.textDecorationLine]; };
    return { found: looks(document.querySelector("#found a")), wave: looks(document.querySelector("#wave a")) };
  });
  same(linkLooks.found, linkLooks.wave, "the days found look like the page's other links");
  for (const bad of ["0", "261", "abc", " ", "1000", "-5"]) {
    const after = await search(bad);
    same(after.said, "Escriba un n\u00famero de kin del 1 al 260.", `kin "${bad}": a message`);
    same([after.found, after.what, after.seal, after.tone], [[], "", "", ""],
      `kin "${bad}": no list, no kin, no seal and no tone left beside the message`);
    same(after.hash, "#7-26-2025", `kin "${bad}": the address stays`);
  }
  // Every kin of the count is found as it is typed, spaces around it
  // too, and a good search takes the last message away.
  for (const [typed, kin] of [["1", 1], ["99", 99], ["100", 100], ["259", 259], ["260", 260], [" 54", 54],
    ["54 ", 54], ["007", 7]]) {
    await search("abc");
    const got = await search(typed);
    same(got.found.map((d) => nativeKin(hashOf(d).slice(1))), [kin, kin, kin], `kin "${typed}": three days of kin ${kin}`);
    same(got.said, "", `kin "${typed}": no message left from the search before`);
  }
  await tab.select("#find-seal", "3");
  await tab.select("#find-tone", "6");
  same(await tab.evaluate(() => [...document.querySelectorAll("#found a")].map((a) => a.dataset.date)),
    nativeView("7-26-2025").found.map((d) => d.iso), "Semilla and Resonante: the days of kin 124");
  same(await tab.$eval("#find-kin", (e) => e.value), "124", "the seal and tone give the kin's number");

  // In the dark scheme a portal's cell stands out from the paper by at
  // least 3:1 (its fill, or else its edge), as WCAG asks of what is not
  // text.
  await tab.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "dark" }]);
  await open("#7-25-1995");
  const portal = await tab.evaluate(() => {
    const rgb = (c) => c.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number);
    const lum = (c) => {
      const [r, g, b] = rgb(c).map((v) => { v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const ratio = (a, b) => { const [x, y] = [lum(a), lum(b)].sort((p, q) => q - p); return (x + 0.05) / (y + 0.05); };
    const paper = getComputedStyle(document.body).backgroundColor;
    // (The selected day and kin wear the selection's ring instead.)
    return [...document.querySelectorAll("#moon td.portal, #grid td.portal")]
      .filter((td) => !td.matches(".selected, [aria-current]")).map((td) => {
      const s = getComputedStyle(td);
      const edge = s.outlineStyle !== "none" ? ratio(s.outlineColor, paper) : 0;
      return Math.max(ratio(s.backgroundColor, paper), edge);
    });
  });
  check(portal.length > 0 && portal.every((r) => r >= 3), "in the dark, each portal stands out by 3:1 or more",
    Math.min(...portal).toFixed(2));
  await tab.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "light" }]);

  // A day of the moon is named for a screen reader by its day, its date,
  // its kin with its name, and its marks in words.
  for (const [hash, want] of [
    ["#7-25-1995", "D\u00eda fuera del tiempo, 25 de julio de 1995: kin 93, Caminante de Cielos Lunar Rojo, portal de activaci\u00f3n"],
    ["#8-22-1995", "28, 22 de agosto de 1995: kin 121, Dragon Auto-Existente Rojo, columna central"],
    ["#7-26-1995", "1, 26 de julio de 1995: kin 94, Hechicero Electrico Blanco"]]) {
    await open(hash);
    same(await tab.evaluate(() => document.querySelector('#moon td[aria-current="date"] a').getAttribute("aria-label")),
      want, `${hash}: the moon's day is named in words`);
  }

  // The links to the sections: the first stops of Tab, each moving the
  // focus to its section and leaving the address as it is; the people's
  // form is a few keys away.
  await open("#7-26-2025");
  const sections = [];
  for (let i = 0; i < 4; i++) {
    await tab.keyboard.press("Tab");
    sections.push(await tab.evaluate(() => [document.activeElement.textContent,
      document.activeElement.getBoundingClientRect().top >= 0]));
  }
  same(sections, [["El d\u00eda", true], ["La luna", true], ["Buscar un kin", true], ["Sus personas", true]],
    "the first Tabs reach the links to the sections, shown as they are reached");
  await tab.keyboard.press("Enter");
  await tab.keyboard.press("Tab");
  same(await tab.evaluate(() => [document.activeElement.id, location.hash]), ["person-name", "#7-26-2025"],
    "the people's link leads the next Tab to their form, the date kept");

  // Tab out of the date field lands on the next control, though the page
  // is made anew as the field's date is taken.
  await open("#7-26-2025");
  await tab.focus("#date");
  await tab.keyboard.type("08012025", { delay: 20 });
  // A Tab for each part of the field that is left, then out of it, before
  // the keys' pause has written the date: leaving writes it.
  for (let i = 0; i < 4 && await tab.evaluate(() => document.activeElement.id === "date"); i++) {
    await tab.keyboard.press("Tab");
  }
  await tab.waitForFunction(() => location.hash === "#8-1-2025");
  await new Promise((r) => setTimeout(r, 300));
  const next = await tab.evaluate(() => {
    const controls = [...document.querySelectorAll("a[href], input, select, button, summary, [tabindex='0']")];
    return { next: document.activeElement === controls[controls.indexOf(document.getElementById("date")) + 1],
      at: document.activeElement.id || document.activeElement.tagName };
  });
  check(next.next, "Tab from the date field lands on the next control", next.at);

  // Back with the focus in the date field: the field, the report and the
  // address agree, and leaving the field takes the page nowhere.
  await open("#7-26-2025");
  await afterShown(tab, () => tab.click("#next-day"));
  await tab.focus("#date");
  await afterShown(tab, () => tab.goBack());
  const back = await tab.evaluate(() => ({ hash: location.hash, field: document.getElementById("date").value,
    report: document.getElementById("report").textContent.split("\n")[0] }));
  same(back, { hash: "#7-26-2025", field: "2025-07-26", report: "26 julio 2025" },
    "Back from the date field: the field, the report and the address agree");
  await tab.click("#heptad");
  await new Promise((r) => setTimeout(r, 900));  // past the field's pause
  same(await tab.evaluate(() => location.hash), "#7-26-2025", "leaving the field after Back stays on its day");

  // The arrow keys scroll the grid when it has the focus, and change the
  // day everywhere else.
  await tab.setViewport({ width: 360, height: 740 });
  await open("#7-26-2025");
  await tab.evaluate(() => { document.querySelector(".scroll").scrollLeft = 0; });
  await tab.focus(".scroll");
  await tab.keyboard.press("ArrowRight");
  await new Promise((r) => setTimeout(r, 300));
  const scrolled = await tab.evaluate(() => ({ hash: location.hash, left: document.querySelector(".scroll").scrollLeft }));
  check(scrolled.hash === "#7-26-2025" && scrolled.left > 0, "ArrowRight in the grid scrolls it and keeps the day",
    JSON.stringify(scrolled));
  // In the finder's lists of seals and tones the arrows choose, and the
  // day stays.
  for (const id of ["find-seal", "find-tone"]) {
    await tab.focus("#" + id);
    for (const key of ["ArrowRight", "ArrowLeft", "ArrowDown"]) await tab.keyboard.press(key);
    await new Promise((r) => setTimeout(r, 300));
    same(await tab.evaluate(() => location.hash), "#7-26-2025", `the arrows in #${id} keep the day`);
  }
  // Following a link of the wave keeps the focus on the link followed.
  await tab.setViewport({ width: 1280, height: 900 });
  await tab.focus('[data-focus="wave-4"]');
  await afterShown(tab, () => tab.keyboard.press("Enter"));
  same(await tab.evaluate(() => [document.activeElement.dataset.focus, location.hash]), ["wave-4", "#7-24-2025"],
    "following the wave's fifth link keeps the focus on it");
  // The seals' column stays in view as the grid scrolls, each row as tall
  // as the others.
  await tab.evaluate(() => { const s = document.querySelector(".scroll"); s.scrollLeft = s.scrollWidth; });
  const column = await tab.evaluate(() => {
    const scroll = document.querySelector(".scroll").getBoundingClientRect();
    const seals = [...document.querySelectorAll("#grid th.seal")];
    return { inView: seals.every((th) => Math.abs(th.getBoundingClientRect().left - scroll.left) < 1),
      heights: [...new Set([...document.querySelectorAll("#grid tr")].map((r) => Math.round(r.getBoundingClientRect().height)))] };
  });
  check(column.inView, "at 360 px the seals' names stay in view as the grid scrolls");
  same(column.heights.length, 1, "at 360 px every row of the grid is as tall as the others");
  await tab.setViewport({ width: 1280, height: 900 });

  // The selected day's ring leaves its text uncovered.
  for (const hash of ["#7-26-2025", "#1-1-1995", "#8-22-1995"]) {  // a plain day, a portal, the column
    await open(hash);
    const ring = await tab.evaluate(() => {
      const td = document.querySelector('#moon td[aria-current="date"]');
      const style = getComputedStyle(td);
      const spreads = [...style.boxShadow.matchAll(/inset\s+[-\d.]+px\s+[-\d.]+px\s+[-\d.]+px\s+([-\d.]+)px|[-\d.]+px\s+[-\d.]+px\s+[-\d.]+px\s+([-\d.]+)px\s+inset/g)]
        .map((m) => parseFloat(m[1] || m[2]));
      const band = Math.max(0, -parseFloat(style.outlineOffset), ...spreads);
      const cell = td.getBoundingClientRect();
      const range = document.createRange();
      range.selectNodeContents(td);
      const rects = [...range.getClientRects()].filter((r) => r.width > 0 && r.height > 0);
      const walker = document.createTreeWalker(td, NodeFilter.SHOW_TEXT);
      const text = [];
      for (let n = walker.nextNode(); n; n = walker.nextNode()) {
        if (!n.textContent.trim()) continue;
        const r = document.createRange();
        r.selectNodeContents(n);
        text.push(...[...r.getClientRects()].filter((x) => x.width > 0));
      }
      const inside = text.every((r) => r.left >= cell.left + band && r.right <= cell.right - band &&
        r.top >= cell.top + band && r.bottom <= cell.bottom - band);
      return { band, inside, rects: rects.length, cell: [cell.left, cell.top, cell.right, cell.bottom],
        text: text.map((r) => [r.left, r.top, r.right, r.bottom]) };
    });
    check(ring.band > 0 && ring.inside, `${hash}: the ring leaves the selected cell's text uncovered`,
      JSON.stringify(ring));
  }

  // The wide page: the oracle and the wave beside the report.
  await open("#7-26-2025");
  const wide = await tab.evaluate(() => {
    const box = (id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return { top: r.top, bottom: r.bottom, left: r.left, right: r.right };
    };
    return { report: box("report"), oracle: box("oracle"), wave: box("wave") };
  });
  check(wide.oracle.left >= wide.report.right && wide.wave.left >= wide.report.right &&
    wide.oracle.top < wide.report.bottom, "at 1280 px the oracle and the wave are beside the report",
  JSON.stringify(wide));

  // The phone's first screen: the steps on one row, then the report, the
  // year and the oracle, all before the moon; the grid shows the day's kin.
  await tab.setViewport({ width: 360, height: 740 });
  for (const hash of ["#7-26-2025", "#6-27-1996"]) {
    await open(hash);
    // The page scrolls the grid to its kin once the report is painted:
    // the test waits for it as a reader would, however slow the machine.
    const kinSeen = await tab.waitForFunction(() => {
      const box = (e) => e.getBoundingClientRect();
      const cell = document.querySelector("#grid td.selected");
      const scroll = document.querySelector(".scroll");
      const seals = cell.parentElement.cells[0];
      return box(cell).left >= box(seals).right && box(cell).right <= box(scroll).right;
    }, { timeout: 20000 }).then(() => true, () => false);
    const phone = await tab.evaluate(() => {
      const box = (e) => e.getBoundingClientRect();
      const steps = [...document.querySelectorAll("#steps a")].map((a) => box(a).top);
      return {
        stepRows: new Set(steps).size, widest: document.documentElement.scrollWidth,
        order: ["report", "year", "oracle", "moon"].map((id) => box(document.getElementById(id)).top),
        oracleBottom: box(document.getElementById("oracle")).bottom,
        names: [...document.querySelectorAll("#steps a")].map((a) => a.getAttribute("aria-label") || a.textContent),
      };
    });
    same(phone.stepRows, 1, `${hash} at 360 px: the steps on one row`);
    same(phone.names, ["Luna anterior", "D\u00eda anterior", "Hoy", "D\u00eda siguiente", "Luna siguiente"],
      `${hash} at 360 px: the steps' names`);
    check(phone.widest <= 360, `${hash} at 360 px: nothing wider than the screen`, phone.widest);
    check(phone.order.every((top, i) => i === 0 || top > phone.order[i - 1]),
      `${hash} at 360 px: the report, the year and the oracle before the moon`, JSON.stringify(phone.order));
    check(phone.oracleBottom <= 740, `${hash} at 360 px: the oracle on the first screen`, phone.oracleBottom);
    check(kinSeen, `${hash} at 360 px: the grid shows the day's kin`);
  }
  await tab.screenshot({ path: path.join(buildDir, "page_phone_first_screen.png") });

  // On a narrow phone, in each language, every plasma's name above the
  // moon and every seal's name in the grid is whole inside its box.
  for (const language of ["es", "en", "pt"]) {
    for (const width of [320, 360]) {
      await tab.setViewport({ width, height: 740 });
      await open("#12-29-2026");
      await tab.select("#language", language);
      const cut = await tab.evaluate(() => [...document.querySelectorAll("#moon thead th, #grid th.seal")]
        .filter((th) => th.scrollWidth > th.clientWidth).map((th) => th.textContent));
      same(cut, [], `${language} at ${width} px: no name cut in the moon's head or the seals' column`);
    }
  }
  await tab.select("#language", "es");

  // The page holds still while it loads: what is drawn before the day is
  // there does not move when it comes (layout shifts summed, as
  // Lighthouse's CLS; the phone's processor slowed four times, as
  // Lighthouse's mobile run does).
  for (const [width, height, slower] of [[1280, 900, 1], [1920, 1080, 1], [360, 740, 4]]) {
    const still = await pageTab(browser);
    await still.setViewport({ width, height });
    const cdp = await still.target().createCDPSession();
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: slower });
    await still.evaluateOnNewDocument(() => {
      window.shifted = 0;
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) if (!entry.hadRecentInput) window.shifted += entry.value;
      }).observe({ type: "layout-shift", buffered: true });
    });
    await still.goto(`${pageUrl}#7-26-1995`, { waitUntil: "load" });
    await shownIn(still);
    const shifted = await still.evaluate(() => new Promise((done) =>
      requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() => done(window.shifted), 200)))));
    check(shifted <= 0.1, `at ${width} x ${height} px the page's layout shifts add up to 0.1 at most`, shifted);
    await still.close();
  }
  await browser.close();
});
