// The page's words all come from its table: a page made from a
// pseudo-language (words/es.json with each letter doubled, "Luna" becoming
// "LLuunnaa") shows no Spanish word of the table anywhere, in its text,
// its labels, its title, the engine's words (the moon, the wave, the
// plasma, the castle, the calendar file) or the site's manifest. The
// report and the count's names inside the page stay the command's, so
// their words are not asked of the table. The Spanish page, read the same
// way, shows the table's words, which shows that the reading finds them.
//
//   node words_test.js build/web chromium
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { pathToFileURL } = require("url");
const { launch, pageTab, openPage, run, check } = require("./browser_support.js");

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
  if (value === null) return null;  // the words the command gives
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
tableWords.delete("español");  // the switch names each language in itself
// The words of the page's own texts (its markup's and script's): a page
// shows most of them, but only a day's of the count's meanings.
const pageWords = new Set();
eachText({ page: spanish.page, script: spanish.script },
  (text) => { wordsOf(text).forEach((w) => pageWords.add(w)); return text; });
const pseudo = {
  language: "qps",
  page: eachText(spanish.page, (t) => t.replace(/\p{L}/gu, "$&$&")),
  script: eachText(spanish.script, (t) => t.replace(/\p{L}/gu, "$&$&")),
  engine: eachText(spanish.engine, (t) => t.replace(/\p{L}/gu, "$&$&")),
};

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
    const text = (p) => utf8(p);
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
      const shown = found.filter((w) => pageWords.has(w)).length;
      check(shown > pageWords.size / 2, `the Spanish page ${hash} shows the table's words`,
        `${shown} of ${pageWords.size}`);
    }
    const manifest = JSON.parse(fs.readFileSync(path.join(scratch, "site", "manifest.webmanifest"), "utf8"));
    const leftInManifest = spanishIn([manifest.name, manifest.description], new Set());
    check(leftInManifest.length === 0, "the pseudo-language's manifest has no Spanish word", leftInManifest.join(" "));
    await browser.close();
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
});
