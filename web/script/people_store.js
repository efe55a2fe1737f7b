// The reader's people, kept in the browser (localStorage, one key) in a
// small format of its own, which the export writes and the import reads:
//
//   {"format": "kinday-personas", "version": 1,
//    "people": [{"name": "Ana", "date": "1990-05-17"}, ...]}
//
// A name is any text of 1 to 60 characters as a reader counts them (a
// letter with its accents, a family emoji: one each), kept as it is
// written in Unicode's composed form (NFC), with no control and no lone
// half of a letter (U+FFFD in its place), and trimmed; a date, a birth
// date of the years 100..9999, not after today, as the date field writes
// it. One name and date are one person. The list holds at most 5,000.
// Nothing leaves the device.
// Uses: engine, WORDS, people, store, say, utf8, todayParts.
var PEOPLE_KEY = "kinday.personas";
var PEOPLE_FORMAT = "kinday-personas";
var PEOPLE_VERSION = 1;
var NAME_MOST = 60;
var PEOPLE_MOST = 5000;

// Returns name `name` as the list keeps it: composed (NFC), its lone
// surrogates as U+FFFD, without controls (C0, C1, U+2028, U+2029), trimmed.
function cleanName(name) {
  return name.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(^|[^\uD800-\uDBFF])[\uDC00-\uDFFF]/g,
    function (found, before) { return (before || "") + "\uFFFD"; })
    .normalize("NFC").replace(/[\u0000-\u001f\u007f-\u009f\u2028\u2029]/g, "").trim();
}

// Returns how many characters a reader counts in `text`: its graphemes.
function nameLength(text) {
  if (typeof Intl !== "undefined" && Intl.Segmenter) {
    var count = 0;
    var graphemes = new Intl.Segmenter(undefined, { granularity: "grapheme" }).segment(text);
    for (var it = graphemes[Symbol.iterator](), step = it.next(); !step.done; step = it.next()) count++;
    return count;
  }
  return Array.from(text).length;
}

// Returns the key of a person: one name and date are one person.
function keyOf(person) {
  return cleanName(person.name) + "\n" + person.date;
}

// Returns the packed date (yyyymmdd) of an ISO date "1990-05-17", or 0.
function packedOf(iso) {
  return /^\d{4}-\d{2}-\d{2}$/.test(iso) ? Number(iso.replace(/-/g, "")) : 0;
}

// Returns why person {name, date} cannot be in the list (a phrase of the
// page's words), or null: a name of 1 to 60 characters, a birth date the
// engine reads, not after today.
function badPerson(person) {
  if (!person || typeof person.name !== "string" || typeof person.date !== "string") {
    return WORDS.script.person_bad;
  }
  var letters = nameLength(cleanName(person.name));
  if (letters === 0) return WORDS.script.name_empty;
  if (letters > NAME_MOST) return say(WORDS.script.name_long, NAME_MOST);
  var t = todayParts();
  var figures = utf8(engine._kinday_web_person(packedOf(person.date), t[0], t[1], t[2]));
  if (!figures) return WORDS.script.date_bad;
  if (JSON.parse(figures).future) return WORDS.script.person_future;
  return null;
}

// Returns the people of stored or imported text `text` in the format
// above, their names as the list keeps them, or null when it is not that
// format or any person in it is bad; `why`, when given, gets
// {at, name, said} of the first bad person (at 1, 2...).
function peopleOf(text, why) {
  var value;
  try {
    value = JSON.parse(text);
  } catch (e) {
    return null;
  }
  if (!value || value.format !== PEOPLE_FORMAT || value.version !== PEOPLE_VERSION ||
      !Array.isArray(value.people)) {
    return null;
  }
  var people = value.people.map(function (p) {
    return p && typeof p === "object" ? { name: p.name, date: p.date } : null;
  });
  for (var at = 0; at < people.length; at++) {
    var said = badPerson(people[at]);
    if (said !== null) {
      if (why) {
        why.at = at + 1;
        why.name = people[at] && typeof people[at].name === "string" ? people[at].name : "";
        why.said = said;
      }
      return null;
    }
    people[at].name = cleanName(people[at].name);
  }
  return people;
}

// Returns the people as the format writes them.
function formatted(people) {
  return JSON.stringify({ format: PEOPLE_FORMAT, version: PEOPLE_VERSION,
    people: people.map(function (p) { return { name: p.name, date: p.date }; }) }, null, 1) + "\n";
}

// Returns the people the browser keeps, setting store's state; [] when it
// keeps none or none that can be read.
function loadPeople() {
  var raw;
  try {
    raw = window.localStorage.getItem(PEOPLE_KEY);
  } catch (e) {
    store.state = "blocked";
    return [];
  }
  if (raw === null) return [];
  var people = peopleOf(raw);
  if (people === null) {
    store.state = "broken";
    store.raw = raw;
    return [];
  }
  return people;
}

// Keeps `people` in the browser, unless it cannot or the stored value is
// one it cannot read.
function savePeople(people) {
  if (store.state !== "ok") return;
  try {
    window.localStorage.setItem(PEOPLE_KEY, formatted(people));
  } catch (e) {
    store.state = "blocked";
  }
}

// Forgets the stored value that could not be read, and keeps `people`.
function clearStored(people) {
  try {
    window.localStorage.removeItem(PEOPLE_KEY);
  } catch (e) {
    store.state = "blocked";
    return;
  }
  store.state = "ok";
  store.raw = null;
  savePeople(people);
}
