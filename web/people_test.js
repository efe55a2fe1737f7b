// The reader's people, in headless Chromium through puppeteer-core, on
// the one-file page from disk: their figures for a table of birth dates
// against the native engine's (kinday_figures person); the list's round
// trip (add, change, remove and undo, reload, export, import into a clean
// profile, and again); the faults (bad input, a stored value that cannot
// be read, storage blocked, a broken import, hostile names); axe-core on
// the list at 360 and 1280 px in both schemes; 500 people; and their
// calendar file, read by python3-icalendar.
//
//   node people_test.js build/web/kinday.html build/web/native/web/kinday_figures chromium python3
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { pathToFileURL } = require("url");
const { launch, openPage, afterShown, run, check, same } = require("./browser_support.js");
const words = require("./words/es.json");

const [page, figures, chromium, python] = process.argv.slice(2);
const pageUrl = pathToFileURL(path.resolve(page)).href + "#7-26-2025";

// Today in UTC, the browser's time zone here.
const now = new Date();
const todayIso = now.toISOString().slice(0, 10);
const today = `${now.getUTCMonth() + 1}-${now.getUTCDate()}-${now.getUTCFullYear()}`;

// Returns the native engine's figures of a person born on ISO date `iso`.
function nativePerson(iso) {
  const [y, m, d] = iso.split("-").map(Number);
  return JSON.parse(execFileSync(figures, ["person", `${m}-${d}-${y}`, today]).toString("utf8"));
}

// Returns the people file of `people` ([name, date] pairs).
const peopleFile = (people) => JSON.stringify({ format: "kinday-personas", version: 1,
  people: people.map(([name, date]) => ({ name, date })) });

run(async () => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "kinday-people-"));
  const browser = await launch(chromium, scratch);
  try {
    // Returns a tab in a profile of its own, which downloads into
    // `scratch`/`folder`, with `before` run ahead of every page (given
    // `args`).
    const profile = async (folder, before, ...args) => {
      const context = await browser.createBrowserContext({ downloadBehavior: { policy: "allow",
        downloadPath: path.join(scratch, folder) } });
      const tab = await context.newPage();
      await tab.setViewport({ width: 1280, height: 900 });
      tab.on("pageerror", (e) => check(false, "no script error", e.message));
      if (before) await tab.evaluateOnNewDocument(before, ...args);
      await openPage(tab, pageUrl);
      tab.folder = path.join(scratch, folder);
      return tab;
    };
    // Returns what the list shows.
    const list = (tab) => tab.evaluate(() => ({
      people: [...document.querySelectorAll("#people-list li.person")].map((li) => ({ ...li.dataset,
        text: li.textContent })),
      said: document.getElementById("people-said").textContent,
      store: document.getElementById("people-store").firstChild ?
        document.getElementById("people-store").firstChild.textContent : "",
      today: document.getElementById("today-people").textContent,
      stored: (() => { try { return localStorage.getItem("kinday.personas"); } catch (e) { return "blocked"; } })(),
    }));
    // Adds a person by the form's keys.
    const add = async (tab, name, mmddyyyy) => {
      await tab.$eval("#person-name", (e) => { e.value = ""; });
      await tab.type("#person-name", name);
      await tab.focus("#person-date");
      await tab.keyboard.type(mmddyyyy);
      await tab.click("#person-submit");
    };
    // Imports the file of text `text`.
    const importText = async (tab, text) => {
      const file = path.join(scratch, `import-${Math.random().toString(36).slice(2)}.json`);
      fs.writeFileSync(file, text);
      await tab.$eval("#people-said", (e) => { e.textContent = ""; });
      await (await tab.$("#people-import")).uploadFile(file);
      await tab.waitForFunction(() => document.getElementById("people-said").textContent !== "");
    };
    // Returns the text of the file that link `id` downloads.
    const download = async (tab, id) => {
      const name = await tab.$eval("#" + id, (e) => e.download);
      const file = path.join(tab.folder, name);
      fs.rmSync(file, { force: true });
      await tab.click("#" + id);
      for (let i = 0; i < 200 && !fs.existsSync(file); i++) await new Promise((r) => setTimeout(r, 50));
      await new Promise((r) => setTimeout(r, 100));
      return fs.existsSync(file) ? fs.readFileSync(file, "utf8") : "";
    };

    // The figures of a table of birth dates, against the native engine.
    {
      const births = ["2000-02-29", "1990-03-01", "1995-07-25", "1995-07-26", "1985-12-31", "0100-01-01",
        todayIso];
      const tab = await profile("figures");
      await importText(tab, peopleFile(births.map((b, i) => [`P${i}`, b])));
      const shown = await list(tab);
      same(shown.people.length, births.length, "the table's people are listed");
      for (const [i, birth] of births.entries()) {
        const want = nativePerson(birth);
        const got = shown.people.find((p) => p.name === `P${i}`);
        same([got.date, got.kin, got.nextReturn, got.nextBirthday, got.birthdayKin, got["return-52"]],
          [birth, String(want.kin + 1), want.nextReturn.iso, want.nextBirthday.iso, String(want.birthdayKin + 1), want.return52.iso],
          `born ${birth}: the birth kin, the next return, the next birthday, its kin, the 52nd`);
        check(got.text.includes(want.name) && got.text.includes(want.moonDay),
          `born ${birth}: the kin's name and the birthday's place in the moons`, got.text);
      }
      const soonest = shown.people.map((p) => {
        const w = nativePerson(p.date);
        return Math.min(w.returnIn, w.birthdayIn);
      });
      same(soonest, [...soonest].sort((a, b) => a - b), "the list is ordered by the next day that comes");
      await tab.emulateMediaType("print");
      same(await tab.evaluate(() => getComputedStyle(document.getElementById("today-people")).display), "none",
        "the day in print leaves the reader's people off paper");
      await tab.emulateMediaType(null);
      const born = nativePerson(todayIso);
      check(shown.today.includes("Hoy vuelve el kin de P6") &&
        shown.today.includes(`Hoy es el cumplea\u00f1os de P6: kin ${born.birthdayKin + 1}`),
      "today's return and birthday are said beside the report", shown.today);
      await tab.browserContext().close();
    }

    // What the list shows, worked out by hand: today 30 December 2026, at
    // noon in the browser's time zone, and then the next day, the clock
    // moved on by the test. Two people of one name and two births are two;
    // a removal removes one.
    {
      const clock = Date.UTC(2026, 11, 30, 12, 0, 0);
      const tab = await profile("hand", (at) => {
        const RealDate = Date;
        let offset = at - RealDate.now();
        window.moveClock = (ms) => { offset += ms; };
        // eslint-disable-next-line no-global-assign
        Date = class extends RealDate {
          constructor(...args) { if (args.length === 0) super(RealDate.now() + offset); else super(...args); }
          static now() { return RealDate.now() + offset; }
        };
      }, clock);
      await importText(tab, peopleFile([["Ana", "1995-07-26"], ["Ana", "2000-01-01"], ["Luis", "1990-05-17"]]));
      const lines = (shown) => shown.people.map((p) => [p.name, p.date, p.text.replace(/Cambiar.*$/, "")]);
      same(lines(await list(tab)), [
        ["Ana", "2000-01-01", "AnaKin 153 Caminante de Cielos Planetario Rojo" +
          "Vuelve su kin: 26 de enero de 2027 (dentro de 27 d\u00edas)" +
          "Cumplea\u00f1os: 1 de enero de 2027 \u00b7 20 R\u00edtmica \u00b7 kin 128 (dentro de 2 d\u00edas)" +
          "Cumplea\u00f1os 52, con su kin de nacimiento: 1 de enero de 2052"],
        ["Luis", "1990-05-17", "LuisKin 19 Tormenta R\u00edtmico Azul" +
          "Vuelve su kin: 1 de junio de 2027 (dentro de 153 d\u00edas)" +
          "Cumplea\u00f1os: 17 de mayo de 2027 \u00b7 16 Espectral \u00b7 kin 4 (dentro de 138 d\u00edas)" +
          "Cumplea\u00f1os 52, con su kin de nacimiento: 17 de mayo de 2042"],
        ["Ana", "1995-07-26", "AnaKin 94 Hechicero Electrico Blanco" +
          "Vuelve su kin: 15 de agosto de 2027 (dentro de 228 d\u00edas)" +
          "Cumplea\u00f1os: 26 de julio de 2027 \u00b7 1 Magn\u00e9tica \u00b7 kin 74 (dentro de 208 d\u00edas)" +
          "Cumplea\u00f1os 52, con su kin de nacimiento: 26 de julio de 2047"]],
      "each person's kin, return, birthday and 52nd, as the list shows them");
      // The next day the list counts from it, once the page looks again
      // (it does each minute, and when it is seen again).
      await tab.evaluate(() => {
        window.moveClock(86400000);
        document.dispatchEvent(new Event("visibilitychange"));
      });
      check((await list(tab)).people[0].text.includes("(ma\u00f1ana)"), "past midnight the list counts from the new day",
        (await list(tab)).people[0].text);
      await tab.click("#people-list li.person:nth-child(2) button:last-of-type");  // Quitar a Luis
      same((await list(tab)).people.map((p) => [p.name, p.date]), [["Ana", "2000-01-01"], ["Ana", "1995-07-26"]],
        "a removal removes that person alone");
      await tab.browserContext().close();
    }

    // The round trip: add, change, remove and undo, reload, export, and
    // import into a clean profile, twice.
    let exported;
    {
      const tab = await profile("trip");
      await add(tab, "Ana", "05171990");
      same((await list(tab)).people.map((p) => [p.name, p.date]), [["Ana", "1990-05-17"]], "added by the form");
      await tab.click("#people-list li button");  // Cambiar
      same(await tab.$eval("#person-name", (e) => e.value), "Ana", "the form holds the person to change");
      await tab.type("#person-name", " Mar\u00eda");
      await tab.click("#person-submit");
      same((await list(tab)).people.map((p) => p.name), ["Ana Mar\u00eda"], "changed by the form, not added");
      await tab.click("#people-list li button:last-of-type");  // Quitar
      let shown = await list(tab);
      same([shown.people.length, shown.said.startsWith("Se quit\u00f3 a Ana Mar\u00eda")], [0, true], "removed, and said");
      await tab.click("#people-undo");
      same((await list(tab)).people.map((p) => p.name), ["Ana Mar\u00eda"], "the removal undone");
      await add(tab, "Luis", "12311985");
      await afterShown(tab, () => tab.reload());
      shown = await list(tab);
      same(shown.people.map((p) => p.name).sort(), ["Ana Mar\u00eda", "Luis"], "a reload keeps the list");
      exported = await download(tab, "people-export");
      const file = JSON.parse(exported);
      same([file.format, file.version, file.people.length], ["kinday-personas", 1, 2], "the export's format");
      // Bad input: a message, and nothing else changes.
      for (const [name, date, said] of [["", "1990-05-17", words.script.name_empty],
        ["x".repeat(61), "1990-05-17", "El nombre no puede pasar de 60 caracteres."],
        ["Eva", "", words.script.date_bad], ["Eva", "0099-12-31", words.script.date_bad],
        ["Luis", "1985-12-31", words.script.person_twice]]) {
        await tab.evaluate((n, d) => {
          document.getElementById("person-name").value = n;
          document.getElementById("person-date").value = d;
        }, name, date);
        await tab.click("#person-submit");
        shown = await list(tab);
        same([shown.said, shown.people.length], [said, 2], `"${name.slice(0, 10)}" born "${date}": said, and nothing added`);
      }
      await tab.browserContext().close();
    }
    {
      const tab = await profile("clean");
      await importText(tab, exported);
      let shown = await list(tab);
      same([shown.people.length, shown.said], [2, "Personas a\u00f1adidas: 2; ya estaban en la lista: 0."],
        "an import into a clean profile");
      await importText(tab, exported);
      shown = await list(tab);
      same([shown.people.length, shown.said], [2, "Personas a\u00f1adidas: 0; ya estaban en la lista: 2."],
        "a second import adds nothing");
      // A file that is not the list, and one with a person who cannot be
      // in it: refused whole, saying which person and why.
      for (const [bad, said] of [["not json", words.script.import_bad],
        ["{\"format\":\"kinday-personas\",\"version\":2,\"people\":[]}", words.script.import_bad],
        ["[]", words.script.import_bad],
        [peopleFile([["Eva", "1990-01-01"], ["", "1990-01-01"]]), "Ese archivo no es una lista de personas de " +
          "kinday: la persona 2, \u00ab\u00bb, no puede estar en ella: Escriba el nombre de la persona. La lista no cambia."],
        [peopleFile([["Eva", "1990-02-30"]]), "Ese archivo no es una lista de personas de kinday: la persona 1, " +
          "\u00abEva\u00bb, no puede estar en ella: Escriba una fecha de nacimiento entre el a\u00f1o 100 y el 9999. " +
          "La lista no cambia."]]) {
        await importText(tab, bad);
        shown = await list(tab);
        same([shown.people.length, shown.said], [2, said], `a broken import (${bad.slice(0, 30)}) changes nothing`);
      }
      await tab.browserContext().close();
    }

    // What a reader with a family met: a change begun and given up, or
    // made and undone; two pages of one browser; names as readers see
    // them; births that cannot be; a 52nd birthday that is past.
    {
      const tab = await profile("family");
      await add(tab, "Sof\u00eda", "03031970");
      await tab.click("#people-list li button");  // Cambiar a Sofía
      const editing = await tab.evaluate(() => [document.getElementById("person-editing").textContent,
        document.getElementById("person-cancel").hidden, document.getElementById("person-submit").textContent]);
      same(editing, ["Cambiando a Sof\u00eda:", false, "Guardar"], "a change says whom it changes, and offers Cancel");
      await tab.keyboard.press("Escape");
      same(await tab.evaluate(() => [document.getElementById("person-name").value,
        document.getElementById("person-editing").hidden, document.getElementById("person-submit").textContent]),
      ["", true, "A\u00f1adir"], "Escape gives the change up");
      await add(tab, "Pedro", "03031970");
      same((await list(tab)).people.map((p) => p.name).sort(), ["Pedro", "Sof\u00eda"], "then a new person is added, not put in her place");
      await tab.click("#people-list li[data-name='Sof\u00eda'] button");
      await tab.$eval("#person-name", (e) => { e.value = ""; });
      await tab.type("#person-name", "Sof\u00eda Ana");
      await tab.keyboard.press("Enter");
      let shown = await list(tab);
      same([shown.people.map((p) => p.name).sort(), shown.said.startsWith("Se cambi\u00f3 a Sof\u00eda Ana")],
        [["Pedro", "Sof\u00eda Ana"], true], "a change is said");
      await tab.click("#people-undo");
      same((await list(tab)).people.map((p) => p.name).sort(), ["Pedro", "Sof\u00eda"], "and can be undone");
      // Two pages on one profile: neither loses the other's people.
      const other = await tab.browserContext().newPage();
      await openPage(other, pageUrl);
      await tab.bringToFront();  // (a page the reader has in front, as puppeteer's clicks need)
      await add(tab, "Ana", "05171990");
      await other.bringToFront();
      await add(other, "Bob", "06011991");
      await tab.bringToFront();
      await new Promise((r) => setTimeout(r, 300));
      const stored = JSON.parse(await tab.evaluate(() => localStorage.getItem("kinday.personas"))).people.map((p) => p.name);
      same(stored.sort(), ["Ana", "Bob", "Pedro", "Sof\u00eda"], "two pages of one browser keep each other's people");
      same((await list(tab)).people.map((p) => p.name).sort(), ["Ana", "Bob", "Pedro", "Sof\u00eda"],
        "a page follows the other's change");
      await other.close();
      // Names counted and compared as readers see them; births that
      // cannot be; a past 52nd birthday.
      const family = "\ud83d\udc68\u200d\ud83d\udc69\u200d\ud83d\udc67\u200d\ud83d\udc66".repeat(13);
      const decomposed = "e\u0301".repeat(51);
      for (const [name, date, said] of [[family, "2001-01-01", ""], [decomposed, "2001-01-02", ""],
        ["x".repeat(60), "2001-01-03", ""], ["Jos\u00e9", "1960-01-01", ""],
        ["Jose\u0301", "1960-01-01", words.script.person_twice], ["Nadie", "9999-12-31", words.script.person_future]]) {
        await tab.evaluate((n, d) => {
          document.getElementById("person-name").value = n;
          document.getElementById("person-date").value = d;
        }, name, date);
        await tab.click("#person-submit");
        same((await list(tab)).said, said, `${name.length > 20 ? name.slice(0, 4) + "..." : name} born ${date}`);
      }
      const jose = (await list(tab)).people.find((p) => p.name === "Jos\u00e9");
      check(jose.text.includes("Cumpli\u00f3 52 a\u00f1os, con su kin de nacimiento: 1 de enero de 2012"),
        "a past 52nd birthday is said in the past", jose.text);
      same((await list(tab)).people.find((p) => p.name === "Sof\u00eda")["return-52"], "2022-03-03",
        "each person's data-return-52");
      await tab.browserContext().close();
    }

    // The people's calendar file as readers' calendars keep it: a UID that
    // no other person shares, names equal but for their controls one
    // person, no letter cut or joined, the file made now, each event
    // described, a reminder when asked for; and 2,000 people with long
    // names, and an import of 20,000 up to the list's 5,000.
    {
      const tab = await profile("calendar");
      await importText(tab, peopleFile([["Persona 332789", "1990-05-17"], ["Persona 529192", "1990-05-17"],
        ["Ana", "1980-01-01"], ["Ana\u0000", "1980-01-01"], ["Ana\u0085", "1980-01-01"], ["Lone\ud800A", "1981-01-01"],
        ["\u00f1".repeat(60), "1982-01-01"]]));
      same((await list(tab)).people.map((p) => p.name).sort(),
        ["Ana", "Lone\ufffdA", "Persona 332789", "Persona 529192", "\u00f1".repeat(60)],
        "names equal but for their controls are one person; a lone surrogate is U+FFFD");
      await tab.click("#people-alarm");
      const file = (await download(tab, "people-ics")).replace(/\r\n /g, "");
      const events = file.split("BEGIN:VEVENT").slice(1);
      const uids = events.map((e) => e.match(/\r\nUID:([^\r]*)/)[1]);
      same(new Set(uids).size, uids.length, "no two events share a UID");
      const byName = (name) => events.filter((e) => e.includes(`SUMMARY:Kin `) && e.includes(` de ${name}\r\n`));
      check(byName("Persona 332789").length > 0 && byName("Persona 529192").length > 0,
        "two people of one birth date have their own events");
      check(file.includes(`de ${"\u00f1".repeat(60)}\r\n`) && file.includes("de Lone\ufffdA\r\n"),
        "no name cut or joined in the middle of a letter");
      const stamps = new Set(events.map((e) => e.match(/\r\nDTSTAMP:([^\r]*)/)[1]));
      const stamp = [...stamps][0];
      const made = `${stamp.slice(0, 4)}-${stamp.slice(4, 6)}-${stamp.slice(6, 8)}T${stamp.slice(9, 11)}:${stamp.slice(11, 13)}:${stamp.slice(13, 15)}Z`;
      check(stamps.size === 1 && Math.abs(Date.parse(made) - Date.now()) < 120000, "DTSTAMP: the time of the export, UTC", stamp);
      check(events.every((e) => /\r\nDESCRIPTION:Kin \d+ [^\r]+ \u00b7 [^\r]+\r\n/.test(e) &&
        e.includes("BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;RELATED=START:PT9H\r\n")),
      "each event says its day's kin and place in the moons, with its reminder at 09:00");
      // A page word with a quotation mark or a backslash stays within the
      // engine's JSON.
      const quoted = await tab.evaluate(() => {
        const copy = (text) => { const p = engine._malloc(64); engine.stringToUTF8(text, p, 64); return p; };
        engine._kinday_web_set_word(copy("moon_names"), 0, copy("Mag\"n\u00e9\\tica"));
        const person = JSON.parse(utf8(engine._kinday_web_person(19950726, 12, 29, 2026))).moonDay;
        const moon = JSON.parse(utf8(engine._kinday_web_day_view(0, 7, 26, 1995))).moon.title;
        engine._kinday_web_use_built_in_words();
        return [person, moon];
      });
      same(quoted, ["1 Mag\"n\u00e9\\tica", "Luna 1 Mag\"n\u00e9\\tica del Murci\u00e9lago"], "a word with \" and \\ in the engine's JSON");
      // 2,000 people with names of 60 letters: the file, and no page.
      const long = Array.from({ length: 2000 }, (_, i) => [`${String(i).padStart(4, "0")} ${"\u00e1".repeat(55)}`,
        `${1900 + (i % 120)}-${String(1 + (i % 12)).padStart(2, "0")}-${String(1 + (i % 28)).padStart(2, "0")}`]);
      await importText(tab, peopleFile(long));
      const big = await download(tab, "people-ics");
      check(big.startsWith("BEGIN:VCALENDAR") && !big.includes("<html") &&
        big.split("BEGIN:VEVENT").length - 1 > 2000 * 20, "2,000 people with long names: their calendar file",
      big.slice(0, 60));
      // 20,000 imported: the list takes up to 5,000, and says so.
      const crowd = Array.from({ length: 20000 }, (_, i) => [`P${i}`, `${1900 + (i % 120)}-01-01`]);
      const started = Date.now();
      await importText(tab, peopleFile(crowd));
      console.log(`20,000 people: imported in ${Date.now() - started} ms`);
      const crowded = await list(tab);
      same([crowded.people.length, crowded.said], [5000, "Personas a\u00f1adidas: 2995; ya estaban en la lista: 0. " +
        "La lista no puede pasar de 5000 personas; no se a\u00f1adieron 17005."], "20,000 imported: the cap, said");
      await tab.browserContext().close();
    }

    // A stored value that cannot be read: said, kept as it is while the
    // page works, exported as it is, and gone only when cleared.
    {
      const tab = await profile("tampered");
      await tab.evaluate(() => localStorage.setItem("kinday.personas", "{\"format\":\"kinday-personas\",\"version\":7"));
      await afterShown(tab, () => tab.reload());
      let shown = await list(tab);
      same(shown.store, words.script.store_broken, "a tampered value is said");
      await add(tab, "Eva", "03011990");
      shown = await list(tab);
      same([shown.people.length, shown.stored], [1, "{\"format\":\"kinday-personas\",\"version\":7"],
        "the page works, and the tampered value is not written over");
      same(await download(tab, "people-export"), "{\"format\":\"kinday-personas\",\"version\":7", "its export is the value as it is");
      await tab.click("#people-clear");
      shown = await list(tab);
      same([shown.store, JSON.parse(shown.stored).people.length], ["", 1], "cleared, the list is kept again");
      await tab.browserContext().close();
    }
    // Storage blocked: said, and the list works for the session.
    {
      const tab = await profile("blocked", () => {
        Object.defineProperty(window, "localStorage", { get() { throw new DOMException("no", "SecurityError"); } });
      });
      await add(tab, "Eva", "03011990");
      const shown = await list(tab);
      same([shown.store, shown.people.length], [words.script.store_blocked, 1], "storage blocked: said, and the list works");
      await tab.browserContext().close();
    }
    // Storage full: said once a write fails.
    {
      const tab = await profile("full", () => {
        Storage.prototype.setItem = () => { throw new DOMException("full", "QuotaExceededError"); };
      });
      await add(tab, "Eva", "03011990");
      const shown = await list(tab);
      same([shown.store, shown.people.length], [words.script.store_blocked, 1], "storage full: said, and the list works");
      await tab.browserContext().close();
    }

    // Hostile names: shown as text, never markup; and the calendar file of
    // everyone, 500 people too.
    {
      const tab = await profile("hostile");
      const hostile = ["<img src=x onerror=\"window.pwned=1\">", "a\u0000b\u0007c\r\nd", "\u202eevil\u2066",
        "Ana; Luis, \\ y", "\u00c1ngel \ud83c\udf1e"];
      await importText(tab, peopleFile(hostile.map((n, i) => [n, `199${i}-02-2${i}`])));
      const page1 = await tab.evaluate(() => ({ imgs: document.querySelectorAll("#people-list img").length,
        pwned: window.pwned || null, names: [...document.querySelectorAll("#people-list .who")].map((e) => e.textContent) }));
      // (Their controls left out, as the list keeps names.)
      same([page1.imgs, page1.pwned, page1.names.sort()], [0, null, hostile.map((n) => n.replace(/[\u0000-\u001f]/g, "")).sort()],
        "hostile names are shown as text");
      await tab.evaluate(fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8"));
      for (const scheme of ["light", "dark"]) {
        for (const width of [360, 1280]) {
          await tab.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
          await tab.setViewport({ width, height: 900 });
          const axe = await tab.evaluate(async () => (await window.axe.run(document, { resultTypes: ["violations"] }))
            .violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`));
          check(axe.length === 0, `the list at ${width} px, ${scheme}: no axe-core violation`, axe.join("\n  "));
        }
      }
      await tab.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "light" }]);
      await tab.setViewport({ width: 1280, height: 900 });
      const many = Array.from({ length: 494 }, (_, i) => [`Persona ${i}`,
        `${1900 + (i % 120)}-${String(1 + (i % 12)).padStart(2, "0")}-${String(1 + (i % 28)).padStart(2, "0")}`]);
      many.push(["Bisiesto", "2000-02-29"]);
      const started = Date.now();
      await importText(tab, peopleFile(many));
      console.log(`500 people: imported and drawn in ${Date.now() - started} ms`);
      same((await list(tab)).people.length, 500, "500 people are listed");
      await afterShown(tab, () => tab.keyboard.press("ArrowRight"));
      same(await tab.evaluate(() => location.hash), "#7-27-2025", "with 500 people the keys still change the day");
      const first = await download(tab, "people-ics");
      const second = await download(tab, "people-ics");
      const uids = (t) => t.replace(/\r\n /g, "").split("\r\n").filter((l) => l.startsWith("UID:"));
      check(first !== "" && JSON.stringify(uids(first)) === JSON.stringify(uids(second)),
        "the people's calendar file: the same UIDs from one export to the next");
      check(!/[^\r]\n/.test(first) && first.endsWith("\r\n"), "the people's calendar file: CR LF");
      const long = first.split("\r\n").filter((l) => Buffer.byteLength(l) > 75);
      same(long.length, 0, "the people's calendar file: every line at most 75 octets");
      const unfolded = first.replace(/\r\n /g, "");
      check(!/[\u0000-\u0008\u000b-\u001f\u007f\u200e\u200f\u202a-\u202e\u2066-\u2069]/.test(unfolded.replace(/\r\n/g, "")),
        "the people's calendar file: no control and no mark of writing direction");
      check(unfolded.includes("SUMMARY:Kin ") && unfolded.includes("de Ana\\; Luis\\, \\\\ y"),
        "the people's calendar file: names escaped as TEXT", unfolded.split("\r\n").find((l) => l.includes("Ana")));
      const icsPath = path.join(scratch, "people.ics");
      fs.writeFileSync(icsPath, first);
      const read = JSON.parse(execFileSync(python, ["-c", `
import json, sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], "rb").read())
events = [(str(e["UID"]), str(e["SUMMARY"]), e["DTSTART"].dt.isoformat(), str(e["DTSTAMP"].to_ical(), "ascii"))
          for e in cal.walk("VEVENT")]
print(json.dumps(events))`, icsPath], { maxBuffer: 64 << 20 }).toString("utf8"));
      const byPerson = {};
      for (const [uid, summary, start, stamp] of read) {
        check(/^\d{8}T\d{6}Z$/.test(stamp) && stamp === read[0][3], "each DTSTAMP the file's making, in UTC", stamp);
        const [kind, , ...person] = uid.split("@")[0].split("-");
        const mark = person.join("-");
        (byPerson[mark] = byPerson[mark] || { kin: [], birthday: [], summary }).hasOwnProperty(kind);
        byPerson[mark][kind].push(start);
        if (kind === "birthday") byPerson[mark].summary = summary;
      }
      same(Object.keys(byPerson).length, 500, "every person has their events");
      const day = 86400000;
      const gaps = new Set();
      const wrongBirthdays = [];
      for (const p of Object.values(byPerson)) {
        const returns = p.kin.sort();
        for (let i = 1; i < returns.length; i++) gaps.add((Date.parse(returns[i]) - Date.parse(returns[i - 1])) / day);
        check(returns.length >= 13 && p.birthday.length >= 10, "ten years of returns and birthdays", JSON.stringify(p));
      }
      same([...gaps].sort(), [260, 261], "returns are 260 or 261 days apart");
      for (const [name, date] of many.concat(hostile.map((n, i) => [n, `199${i}-02-2${i}`]))) {
        const births = read.filter(([uid, summary]) => uid.startsWith("birthday-") && summary.startsWith(`Cumplea\u00f1os de ${name.replace(/[\u0000-\u001f\u007f\u200e\u200f\u202a-\u202e\u2066-\u2069]/g, "")} \u00b7`));
        for (const [, , start] of births) {
          const [y, m, d] = start.split("-").map(Number);
          const leap = (y % 4 === 0 && y % 100 !== 0) || y % 400 === 0;
          const want = date.slice(5) === "02-29" && !leap ? "03-01" : date.slice(5);
          if (start.slice(5) !== want) wrongBirthdays.push(`${name} ${date}: ${start}`);
        }
        if (births.length === 0) wrongBirthdays.push(`${name}: no birthdays`);
      }
      same(wrongBirthdays.slice(0, 5), [], "birthdays fall on the birth date's month and day");
      await tab.browserContext().close();
    }
  } finally {
    await browser.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
});
