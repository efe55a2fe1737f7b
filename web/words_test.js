// The page's words all come from its table: a page made from a
// pseudo-language (words/es.json with each letter doubled, "Luna" becoming
// "LLuunnaa") shows no Spanish word of the table anywhere, in its text,
// its labels, its title, the engine's words (the moon, the wave, the
// plasma, the castle, the calendar file) or the site's manifest. The
// report and the count's names inside the page stay the command's, so
// their words are not asked of the table. The Spanish page, read the same
// way, shows the table's words, which shows that the reading finds them.
// A table of a second language, whole and of real words, makes a page
// beside the Spanish one that speaks its language, its engine too.
//
//   node words_test.js build/web chromium
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { pathToFileURL } = require("url");
const { launch, pageTab, openPage, run, check, same } = require("./browser_support.js");

const [buildDir, chromium] = process.argv.slice(2);
const spanish = JSON.parse(fs.readFileSync(path.join(__dirname, "words", "es.json"), "utf8"));

// The words of a text of the table: its runs of letters, lower-cased,
// outside markup, entities and the "%s" and "%d" it is filled at.
function wordsOf(text) {
  return text.replace(/<[^>]*>|&[a-z#0-9]+;|%[sd]/gi, " ").toLowerCase().match(/\p{L}+/gu) || [];
}

// Returns `value` (a text, or a list or table of them) with `change`
// applied to each text, outside markup, entities and placeholders.
function eachText(value, change) {
  if (typeof value === "string") {
    return value.split(/(<[^>]*>|&[a-z#0-9]+;|%[sd])/i).map((part, i) => (i % 2 ? part : change(part))).join("");
  }
  if (Array.isArray(value)) return value.map((v) => eachText(v, change));
  return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, eachText(v, change)]));
}

// The Spanish table's words, and its pseudo-language: each letter twice.
const tableWords = new Set();
eachText({ page: spanish.page, script: spanish.script, engine: spanish.engine },
  (text) => { wordsOf(text).forEach((w) => tableWords.add(w)); return text; });
const pseudo = {
  language: "qps",
  page: eachText(spanish.page, (t) => t.replace(/\p{L}/gu, "$&$&")),
  script: eachText(spanish.script, (t) => t.replace(/\p{L}/gu, "$&$&")),
  engine: eachText(spanish.engine, (t) => t.replace(/\p{L}/gu, "$&$&")),
};

// A second language of real words, English, on the Spanish table's
// shape: the page's heading, the castles, the moons and the calendar
// file's summary in English, and every other word as it was.
const english = JSON.parse(JSON.stringify(spanish));
english.language = "en";
english.page.heading = "The kin reading of a date";
english.script.castle = "Castle %d of %d, %s";
Object.assign(english.engine, {
  moon_title: "Moon %d, %s, %s %s",
  day_summary: "Kin %d %s, on %s",
  castle_colours: ["red", "white", "blue", "yellow", "green"],
  moon_names: ["Magnetic", "Lunar", "Electric", "Self-Existing", "Overtone", "Rhythmic", "Resonant",
    "Galactic", "Solar", "Planetary", "Spectral", "Crystal", "Cosmic"],
  moon_animals: ["Bat", "Scorpion", "Deer", "Owl", "Peacock", "Lizard", "Monkey", "Hawk", "Jaguar", "Dog",
    "Serpent", "Rabbit", "Turtle"],
  moon_animal_articles: Array(13).fill("of the"),
});

// Returns every text a reader or their screen reader meets in the page in
// tab `tab`, the report aside: the text of each element, its labels and
// titles, the page's title and description, a refused kin's message, and
// the calendar file of the year.
async function textsOf(tab) {
  return tab.evaluate(() => {
    const found = [document.title];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!node.parentElement.closest("#report, script, style")) found.push(node.textContent);
    }
    document.querySelectorAll("[aria-label], [title], meta[name=description]").forEach((e) => {
      found.push(e.getAttribute("aria-label") || "", e.getAttribute("title") || "", e.getAttribute("content") || "");
    });
    document.getElementById("find-kin").value = "999";
    document.querySelector("#find button").click();
    found.push(document.getElementById("find-said").textContent);
    // The summaries of the file its link makes (their descriptions are
    // the report).
    const file = utf8(engine._kinday_web_ics(calendarYear)).replace(/\r\n /g, "");
    found.push(...file.split("\r\n").filter((line) => line.startsWith("SUMMARY:")));
    return found;
  });
}

// Returns the count's own names, which the report writes (seals, tones,
// colours, kin, the seals' cells), as words: they are not the table's to
// give.
async function countWords(tab) {
  const names = await tab.evaluate(() => {
    const text = (p) => { let s = ""; for (let b = engine.HEAPU8[p]; b; b = engine.HEAPU8[++p]) s += String.fromCharCode(b); return s; };
    const all = [];
    for (let k = 0; k < engine._kinday_web_kin_count(); k++) all.push(text(engine._kinday_web_kin_name(k)));
    for (let s = 0; s < engine._kinday_web_seal_count(); s++) all.push(text(engine._kinday_web_seal_name(s)));
    for (let t = 0; text(engine._kinday_web_tone_name(t)); t++) all.push(text(engine._kinday_web_tone_name(t)));
    all.push(view.harmonic.cell);  // the seals' cell of the day's harmonic
    return all;
  });
  return new Set(names.flatMap(wordsOf));
}

// The program's name, and the report's mark of the central column ("C"),
// which the moon's days repeat.
const notWords = new Set(["kinday", "c"]);

// Returns the table's words among `texts`, other than the count's own and
// `notWords`.
function spanishIn(texts, own) {
  const left = new Set();
  texts.flatMap(wordsOf).forEach((w) => {
    if (tableWords.has(w) && !own.has(w) && !notWords.has(w)) left.add(w);
  });
  return [...left];
}

run(async () => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "kinday-words-"));
  try {
    fs.writeFileSync(path.join(scratch, "qps.json"), JSON.stringify(pseudo));
    execFileSync(process.execPath, [path.join(__dirname, "make_site.js"), path.join(buildDir, "kinday_page.html"),
      path.join(buildDir, "kinday_engine.js"), scratch, path.join(scratch, "qps.json")]);
    const browser = await launch(chromium, scratch);
    const tab = await pageTab(browser);
    for (const hash of ["#7-26-2025", "#7-25-2026"]) {
      await openPage(tab, pathToFileURL(path.join(scratch, "kinday.html")).href + hash);
      const own = await countWords(tab);
      const texts = await textsOf(tab);
      const left = spanishIn(texts, own);
      check(left.length === 0, `the pseudo-language's page ${hash} has no Spanish word of the page`, left.join(" "));
      check(texts.join(" ").includes("LLuunnaa") && texts.join(" ").includes("OOnnddaa"),
        `the engine writes the pseudo-language's words ${hash}`);
      await openPage(tab, pathToFileURL(path.join(buildDir, "kinday.html")).href + hash);
      const found = spanishIn(await textsOf(tab), own);
      check(found.length > tableWords.size / 2, `the Spanish page ${hash} shows the table's words`,
        `${found.length} of ${tableWords.size}`);
    }
    // The second language's page, made beside the Spanish one, as the
    // build makes each language's: its table is whole, and it speaks it.
    fs.writeFileSync(path.join(scratch, "en.json"), JSON.stringify(english));
    execFileSync("cmake", [`-DREFERENCE=${path.join(__dirname, "words", "es.json")}`,
      `-DTABLE=${path.join(scratch, "en.json")}`, "-P", path.join(__dirname, "..", "cmake", "page_words.cmake")]);
    const both = path.join(scratch, "both");
    execFileSync(process.execPath, [path.join(__dirname, "make_site.js"), path.join(buildDir, "kinday_page.html"),
      path.join(buildDir, "kinday_engine.js"), both, path.join(__dirname, "words", "es.json"),
      path.join(scratch, "en.json")]);
    check(fs.existsSync(path.join(both, "site", "index.en.html")), "the site has the second language's page");
    await openPage(tab, pathToFileURL(path.join(both, "kinday.en.html")).href + "#2-20-2028");
    const second = await tab.evaluate(() => ({
      lang: document.documentElement.lang,
      heading: document.querySelector("h1").textContent,
      moon: document.querySelector("#moon caption").textContent,
      castle: document.getElementById("castle").textContent,
      summary: utf8(engine._kinday_web_ics(calendarYear)).replace(/\r\n /g, "").split("\r\n")
        .find((line) => line.startsWith("SUMMARY:")),
    }));
    same(second.lang, "en", "the second language's page says its language");
    same(second.heading, english.page.heading, "the second language's page has its words");
    check(second.moon.startsWith("Moon 8, Galactic, of the Hawk"), "its engine names the moon in it", second.moon);
    same(second.castle, "Castle 1 of 5, red", "its engine names the castle in it");
    same(second.summary, "SUMMARY:Kin 74 Hechicero Solar Blanco\\, on 1 Magnetic",
      "its engine writes the calendar file's summary in it");
    await openPage(tab, pathToFileURL(path.join(both, "kinday.html")).href + "#2-20-2028");
    same(await tab.evaluate(() => [document.documentElement.lang, document.getElementById("castle").textContent]),
      ["es", "Castillo 1 de 5, rojo"], "the first language's page made beside it stays Spanish");
    const manifest = JSON.parse(fs.readFileSync(path.join(scratch, "site", "manifest.webmanifest"), "utf8"));
    const leftInManifest = spanishIn([manifest.name, manifest.description], new Set());
    check(leftInManifest.length === 0, "the pseudo-language's manifest has no Spanish word", leftInManifest.join(" "));
    await browser.close();
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
});
