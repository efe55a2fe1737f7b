// The page in Spanish, English and Portuguese, in headless Chromium: the
// report of each language held to lines written by hand (the Spanish one
// to the native kinday's bytes), every figure and what the day means in
// the page's language, no word of another language left in it (its text,
// labels, titles, manifest and calendar files), the first visit's choice
// for the browser's languages, the switch by keyboard keeping the date and
// the people, the kept choice and an unknown one, axe-core in each
// language at 360 and 1280 px in both colour schemes, and the calendar
// files of each language read by python3-icalendar, with the same UIDs.
//
//   node languages_test.js build/web build/web/native/kinday chromium python3
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const { pathToFileURL } = require("url");
const { launch, pageTab, openPage, nativeText, run, check, same } = require("./browser_support.js");

const [buildDir, native, chromium, python] = process.argv.slice(2);
const pageUrl = pathToFileURL(path.join(buildDir, "kinday.html")).href;
const tables = Object.fromEntries(["es", "en", "pt"].map((language) =>
  [language, JSON.parse(fs.readFileSync(path.join(__dirname, "words", `${language}.json`), "utf8"))]));
const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

// The reports of English and Portuguese, written by hand: the date; the
// kin's name in the language's order and agreement; the moon's day with
// the kin and its mark; the six lines of the affirmation, the last the
// portal's or empty.
const reports = {
  "7-26-1995": {  // kin 94, the first day of the year
    en: ["26 July 1995", "", "White Electric Wizard", "Day 1 of the Magnetic Moon, Kin 94", "",
      "I Activate in order to Enchant,", "Bonding Receptivity.", "I seal the Output of Timelessness",
      "With the Electric tone of Service.", "I am guided by the power of Endlessness.", ""],
    pt: ["26 de julho de 1995", "", "Mago Elétrico Branco", "Dia 1 da Lua Magnética, Kin 94", "",
      "Eu Ativo para Encantar,", "Vinculando a Receptividade.", "Selo a Saída da Atemporalidade",
      "Com o tom Elétrico do Serviço.", "Sou guiado pelo poder da Infinitude.", ""],
  },
  "7-25-1995": {  // the day out of time, a portal
    en: ["25 July 1995", "", "Red Lunar Skywalker", "Day Out of Time, Kin 93 *", "",
      "I Polarize in order to Explore,", "Stabilizing Wakefulness.", "I seal the Output of Space",
      "With the Lunar tone of Challenge.", "I am guided by the power of Life Force.",
      "I am a Galactic Activation Portal."],
    pt: ["25 de julho de 1995", "", "Caminhante do Céu Lunar Vermelho", "Dia Fora do Tempo, Kin 93 *", "",
      "Eu Polarizo para Explorar,", "Estabilizando a Vigília.", "Selo a Saída do Espaço",
      "Com o tom Lunar do Desafio.", "Sou guiado pelo poder da Força Vital.",
      "Sou um Portal de Ativação Galáctica."],
  },
  "8-22-1995": {  // the central column, a moon's last day
    en: ["22 August 1995", "", "Red Self-Existing Dragon", "Day 28 of the Magnetic Moon, Kin 121 C", "",
      "I Define in order to Nurture,", "Measuring Being.", "I seal the Input of Birth",
      "With the Self-Existing tone of Form.", "I am guided by the power of Navigation.", ""],
    pt: ["22 de agosto de 1995", "", "Dragão Auto-Existente Vermelho", "Dia 28 da Lua Magnética, Kin 121 C", "",
      "Eu Defino para Nutrir,", "Medindo o Ser.", "Selo a Entrada do Nascimento",
      "Com o tom Auto-Existente da Forma.", "Sou guiado pelo poder da Navegação.", ""],
  },
  "7-29-1995": {  // guided by its own power; a feminine seal in Portuguese
    en: ["29 July 1995", "", "Red Rhythmic Earth", "Day 4 of the Magnetic Moon, Kin 97", "",
      "I Organize in order to Evolve,", "Balancing Synchronicity.", "I seal the Matrix of Navigation",
      "With the Rhythmic tone of Equality.", "I am guided by my own power doubled.", ""],
    pt: ["29 de julho de 1995", "", "Terra Rítmica Vermelha", "Dia 4 da Lua Magnética, Kin 97", "",
      "Eu Organizo para Evoluir,", "Equilibrando a Sincronicidade.", "Selo a Matriz da Navegação",
      "Com o tom Rítmico da Igualdade.", "Sou guiado pelo meu próprio poder duplicado.", ""],
  },
  "2-29-2024": {  // 1 March's reading, the date as the address has it
    en: ["29 February 2024", "", "Yellow Lunar Human", "Day 23 of the Galactic Moon, Kin 132 C", "",
      "I Polarize in order to Influence,", "Stabilizing Wisdom.", "I seal the Process of Free Will",
      "With the Lunar tone of Challenge.", "I am guided by the power of Flowering.", ""],
    pt: ["29 de fevereiro de 2024", "", "Humano Lunar Amarelo", "Dia 23 da Lua Galáctica, Kin 132 C", "",
      "Eu Polarizo para Influenciar,", "Estabilizando a Sabedoria.", "Selo o Processo do Livre-Arbítrio",
      "Com o tom Lunar do Desafio.", "Sou guiado pelo poder do Florescimento.", ""],
  },
};

// The figures of 26 July 1995 around the report, written by hand, in
// each language.
const figures = {
  es: { wave: "Onda Encantada del Humano", castle: "Castillo 2 de 5, blanco", plasma: "Plasma Dali",
    moon: "Luna 1 Magnética del Murciélago", heptad: "Semana roja: el conocimiento inicia la visión.",
    harmonic: "Armónica 24 · el rendimiento", destiny: "Destino, kin 94Hechicero Electrico Blanco",
    year: "Año Hechicero Electrico Blanco · 26 jul 1995 – 25 jul 1996",
    meaning: ["Sello Hechicero", "Acción: Encantar · Poder: Atemporalidad · Esencia: Receptividad",
      "Tono 3, Electrico", "Acción: Vincular · Poder: Activar · Esencia: Servicio",
      "La pregunta del tono, y de la Luna Eléctrica: ¿Cómo puedo servir mejor?"] },
  en: { wave: "Wavespell of the Human", castle: "Castle 2 of 5, white", plasma: "Plasma Dali",
    moon: "Moon 1 · Magnetic Moon of the Bat", heptad: "Red week: knowledge initiates view.",
    harmonic: "Harmonic 24 · Output", destiny: "Destiny, kin 94White Electric Wizard",
    year: "Year of the White Electric Wizard · 26 Jul 1995 – 25 Jul 1996",
    meaning: ["Seal Wizard", "Action: Enchant · Power: Timelessness · Essence: Receptivity",
      "Tone 3, Electric", "Action: Bond · Power: Activate · Essence: Service",
      "The tone's question, and the Electric Moon's: How can I best serve?"] },
  pt: { wave: "Onda Encantada do Humano", castle: "Castelo 2 de 5, branco", plasma: "Plasma Dali",
    moon: "Lua 1 Magnética do Morcego", heptad: "Semana vermelha: o conhecimento inicia a visão.",
    harmonic: "Harmônica 24 · a Saída", destiny: "Destino, kin 94Mago Elétrico Branco",
    year: "Ano Mago Elétrico Branco · 26 jul 1995 – 25 jul 1996",
    meaning: ["Selo Mago", "Ação: Encantar · Poder: Atemporalidade · Essência: Receptividade",
      "Tom 3, Elétrico", "Ação: Vincular · Poder: Ativar · Essência: Serviço",
      "A pergunta do tom, e da Lua Elétrica: Como posso servir melhor?"] },
};

// The words of a text: its runs of letters, lower-cased, outside markup.
function wordsOf(text) {
  return String(text).replace(/<[^>]*>|&[a-z#0-9]+;|%[sd]/gi, " ").toLowerCase().match(/\p{L}+/gu) || [];
}

// Returns every text of a table, flattened.
function textsOfTable(value) {
  if (value === null || value === undefined) return [];
  if (typeof value === "string") return [value];
  return Object.values(value).flatMap(textsOfTable);
}

// The count's names that every language keeps as they are.
const kept = new Set(["kin", "kinday", "dali", "seli", "kali", "limi", "silio", "c"]);

// Returns what tab `tab` shows a reader: every text, label and title
// outside scripts, and the year's calendar file's SUMMARY and DESCRIPTION
// lines, unfolded.
async function textsOf(tab) {
  return tab.evaluate(() => {
    const found = [document.title];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!node.parentElement.closest("script, style, #language")) found.push(node.textContent);
    }
    document.querySelectorAll("[aria-label], [title], [download], meta[name=description]").forEach((e) => {
      found.push(e.getAttribute("aria-label") || "", e.getAttribute("title") || "",
        e.getAttribute("download") || "", e.getAttribute("content") || "");
    });
    const file = utf8(engine._kinday_web_ics(calendarYear)).replace(/\r\n /g, "");
    found.push(...file.split("\r\n").filter((line) => /^(SUMMARY|DESCRIPTION):/.test(line))
      .map((line) => line.replace(/^[A-Z]+:/, "").replace(/\\n/g, "\n").replace(/\\([,;\\])/g, "$1")));
    return found;
  });
}

// Sets the languages that the browser of tab `tab` asks for.
async function askFor(tab, languages) {
  const session = await tab.target().createCDPSession();
  await session.send("Emulation.setUserAgentOverride",
    { userAgent: await tab.browser().userAgent(), acceptLanguage: languages });
}

// Returns what the page in tab `tab` shows of the day.
async function shownDay(tab) {
  return tab.evaluate(() => ({
    lang: document.documentElement.lang,
    report: document.getElementById("report").textContent,
    wave: document.getElementById("wave-name").textContent,
    castle: document.getElementById("castle").textContent,
    plasma: document.getElementById("plasma").textContent,
    moon: document.querySelector("#moon caption").firstChild.textContent.trim(),
    heptad: document.getElementById("heptad").textContent,
    harmonic: document.getElementById("harmonic").textContent.split(":")[0],
    destiny: [...document.querySelectorAll('#oracle [data-role="destiny"] .role, #oracle [data-role="destiny"] .name')]
      .map((e) => e.textContent).join(""),
    year: document.getElementById("year").textContent,
    meaning: [...document.querySelectorAll("#meaning dt, #meaning dd")].map((e) => e.textContent),
    switchNames: [...document.querySelectorAll("#language option")].map((o) => [o.lang, o.textContent,
      String(o.selected)]),
  }));
}

run(async () => {
  const browser = await launch(chromium, buildDir);
  const tab = await pageTab(browser);
  // Opens the one-file page at `hash` in `language`, as a reader whose
  // browser asks for it and who has chosen none.
  const openIn = async (language, hash) => {
    await askFor(tab, language);
    await tab.goto("about:blank");
    await openPage(tab, pageUrl + hash);
    await tab.evaluate(() => localStorage.clear());
    await openPage(tab, pageUrl + hash);
  };

  // The report and the figures in each language; the Spanish report is
  // the command's.
  for (const [date, byLanguage] of Object.entries(reports)) {
    for (const language of ["es", "en", "pt"]) {
      await openIn(language, "#" + date);
      const got = await shownDay(tab);
      same(got.lang, language, `#${date} in ${language}: <html lang>`);
      const want = language === "es" ? nativeText(native, [date]) : byLanguage[language].join("\n") + "\n";
      same(got.report, want, `#${date} in ${language}: the report`);
      same(got.switchNames, [["es", "Español", String(language === "es")], ["en", "English", String(language === "en")],
        ["pt", "Português", String(language === "pt")]], `#${date} in ${language}: the switch, each named in itself`);
    }
  }
  for (const [language, want] of Object.entries(figures)) {
    await openIn(language, "#7-26-1995");
    const got = await shownDay(tab);
    for (const key of Object.keys(want)) same(got[key], want[key], `#7-26-1995 in ${language}: the ${key}`);
  }

  // No word of another language: the words of its table and of its page
  // that the page's own table lacks are nowhere in the page, its
  // manifest or its calendar file, in a table of days.
  const shownWords = {};
  for (const language of ["es", "en", "pt"]) {
    shownWords[language] = new Set();
    for (const hash of ["#7-26-1995", "#7-25-2026", "#8-22-1995", "#2-29-2024", "#1-1-100", "#12-31-32767"]) {
      await openIn(language, hash);
      (await textsOf(tab)).flatMap(wordsOf).forEach((w) => shownWords[language].add(w));
    }
  }
  for (const language of ["en", "pt"]) {
    const own = new Set(textsOfTable(tables[language]).flatMap(wordsOf));
    const manifest = JSON.parse(fs.readFileSync(path.join(buildDir, "site", `manifest.${language}.webmanifest`), "utf8"));
    same(manifest.lang, language, `the ${language} manifest says its language`);
    const shown = new Set([...shownWords[language], ...wordsOf(manifest.name), ...wordsOf(manifest.description)]);
    for (const other of ["es", "en", "pt"].filter((l) => l !== language)) {
      const foreign = new Set([...textsOfTable(tables[other]).flatMap(wordsOf), ...shownWords[other]]);
      const left = [...shown].filter((w) => foreign.has(w) && !own.has(w) && !kept.has(w));
      same(left, [], `the ${language} page, manifest and calendar file: no word of ${other} alone`);
    }
  }

  // The first visit takes the first of the browser's languages that the
  // page has, else English.
  for (const [asked, want] of [["pt-BR", "pt"], ["pt-PT", "pt"], ["es-419", "es"], ["es-ES,en", "es"],
    ["en-GB", "en"], ["fr-FR,de", "en"], ["de,pt-BR,es", "pt"], ["zh-Hans-CN", "en"]]) {
    await openIn(asked, "#7-26-1995");
    same(await tab.evaluate(() => document.documentElement.lang), want, `a browser asking for ${asked}: ${want}`);
  }

  // The switch by keyboard: the date, the people and the place stay, and
  // the choice is kept for the next visit, over the browser's languages.
  await openIn("es", "#7-26-1995");
  await tab.evaluate(() => {
    localStorage.setItem("kinday.personas", JSON.stringify({ format: "kinday-personas", version: 1,
      people: [{ name: "Ana", date: "1990-05-17" }] }));
  });
  await openPage(tab, pageUrl + "#7-26-1995");
  for (let i = 0; i < 40 && await tab.evaluate(() => document.activeElement.id !== "language"); i++) {
    await tab.keyboard.press("Tab");
  }
  await tab.keyboard.press("ArrowDown");  // Español, then English
  await new Promise((r) => setTimeout(r, 300));
  const switched = await tab.evaluate(() => ({ lang: document.documentElement.lang, hash: location.hash,
    people: [...document.querySelectorAll("li.person .who")].map((e) => e.textContent),
    kin: document.querySelector("li.person .kin").textContent, focus: document.activeElement.id,
    report: document.getElementById("report").textContent.split("\n")[0] }));
  same(switched, { lang: "en", hash: "#7-26-1995", people: ["Ana"], kin: switched.kin, focus: "language",
    report: "26 July 1995" }, "the switch by keyboard: English, the date and the people kept");
  check(/^Kin \d+ [A-Z][a-z]+ /.test(switched.kin) && !/Rojo|Blanco|Azul|Amarillo/.test(switched.kin),
    "the people's kin in English", switched.kin);
  // Down the page, the switch leaves the reader where they were.
  await tab.evaluate(() => {
    window.scrollTo(0, 600);
    document.getElementById("language").focus({ preventScroll: true });
  });
  await tab.keyboard.press("ArrowDown");  // English, then Português
  await new Promise((r) => setTimeout(r, 300));
  const place = await tab.evaluate(() => [document.documentElement.lang, window.scrollY]);
  check(place[0] === "pt" && Math.abs(place[1] - 600) < 2, "the switch keeps the place on the page",
    JSON.stringify(place));
  await askFor(tab, "en-GB");
  await openPage(tab, pageUrl + "#7-26-1995");
  same(await tab.evaluate(() => document.documentElement.lang), "pt", "the kept choice wins over the browser's");
  await tab.evaluate(() => localStorage.setItem("kinday.language", "fr"));
  await openPage(tab, pageUrl + "#7-26-1995");
  same(await tab.evaluate(() => document.documentElement.lang), "en",
    "a kept choice the page lacks is ignored: the browser's language");

  // axe-core in each language, at both widths, in both schemes.
  for (const language of ["es", "en", "pt"]) {
    await openIn(language, "#7-26-1995");
    await tab.evaluate(axeSource);
    for (const scheme of ["light", "dark"]) {
      await tab.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
      for (const width of [360, 1280]) {
        await tab.setViewport({ width, height: 900 });
        const violations = await tab.evaluate(async () => (await window.axe.run(document,
          { resultTypes: ["violations"] })).violations.map((v) => `${v.id}: ${v.nodes.length}`));
        same(violations, [], `${language} at ${width} px, ${scheme}: no axe-core violation`);
      }
    }
  }
  await tab.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "light" }]);

  // The calendar files in each language: read by python3-icalendar, their
  // summaries and descriptions in it, and the same UIDs in all three.
  const files = {};
  for (const language of ["es", "en", "pt"]) {
    await openIn(language, "#7-26-1995");
    files[language] = await tab.evaluate(() => {
      const year = utf8(engine._kinday_web_ics(2025));
      engine._kinday_web_people_ics_start(12, 29, 2026, 20261229, 120000, 0);
      const name = engine._malloc(4);
      engine.stringToUTF8("Ana", name, 4);
      engine._kinday_web_people_ics_add(name, 19900517);
      engine._free(name);
      return { year, people: utf8(engine._kinday_web_people_ics()) };
    });
  }
  const read = (text) => JSON.parse(execFileSync(python, ["-c", `
import json, sys
from icalendar import Calendar
c = Calendar.from_ical(sys.stdin.read())
print(json.dumps([[str(e["UID"]), str(e["SUMMARY"]), str(e.get("DESCRIPTION", ""))] for e in c.walk("VEVENT")]))
`], { input: text }).toString());
  const events = Object.fromEntries(Object.entries(files).map(([l, f]) => [l, { year: read(f.year), people: read(f.people) }]));
  for (const kind of ["year", "people"]) {
    same(events.en[kind].map((e) => e[0]), events.es[kind].map((e) => e[0]), `the ${kind} file: the same UIDs in en`);
    same(events.pt[kind].map((e) => e[0]), events.es[kind].map((e) => e[0]), `the ${kind} file: the same UIDs in pt`);
  }
  same([events.es.year[0][1], events.en.year[0][1], events.pt.year[0][1]],
    ["Kin 124 Semilla Resonante Amarillo · 1 Magnética", "Kin 124 Yellow Resonant Seed · Day 1 of the Magnetic Moon",
      "Kin 124 Semente Ressonante Amarela · Dia 1 da Lua Magnética"], "the year's first summary in each language");
  same(events.en.year[0][2].split("\n")[0], "26 July 2025", "the year's first description in English");
  same(events.pt.year[0][2].split("\n")[0], "26 de julho de 2025", "the year's first description in Portuguese");
  check(events.en.people.some((e) => e[1].startsWith("Birthday of Ana")) &&
    events.pt.people.some((e) => e[1].startsWith("Aniversário de Ana")), "the people's summaries in each language");
  await browser.close();
});
