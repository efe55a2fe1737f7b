// The reader's people, kept in the browser (localStorage, one key) in a
// small format of its own, which the export writes and the import reads:
//
//   {"format": "kinday-personas", "version": 1,
//    "people": [{"name": "Ana", "date": "1990-05-17"}, ...]}
//
// A name is any text of 1 to 60 characters; a date, a birth date of the
// years 100..9999 as the date field writes it. Nothing leaves the device.
// Uses: engine, WORDS, people, store, say, utf8.
var PEOPLE_KEY = "kinday.personas";
var PEOPLE_FORMAT = "kinday-personas";
var PEOPLE_VERSION = 1;
var NAME_MOST = 60;


// Returns the packed date (yyyymmdd) of an ISO date "1990-05-17", or 0.
function packedOf(iso) {
  return /^\d{4}-\d{2}-\d{2}$/.test(iso) ? Number(iso.replace(/-/g, "")) : 0;
}

// Returns why person {name, date} cannot be in the list (a phrase of the
// page's words), or null: a name of 1 to 60 characters, a birth date the
// engine reads.
function badPerson(person) {
  if (!person || typeof person.name !== "string" || typeof person.date !== "string") {
    return WORDS.script.person_bad;
  }
  var letters = Array.from(person.name.trim()).length;
  if (letters === 0) return WORDS.script.name_empty;
  if (letters > NAME_MOST) return say(WORDS.script.name_long, NAME_MOST);
  var now = new Date();
  if (!utf8(engine._kinday_web_person(packedOf(person.date), now.getMonth() + 1, now.getDate(),
      now.getFullYear()))) {
    return WORDS.script.date_bad;
  }
  return null;
}

// Returns whether `a` and `b` are the same person: the same name and date.
function samePerson(a, b) {
  return a.name.trim() === b.name.trim() && a.date === b.date;
}

// Returns the people of stored or imported text `text` in the format
// above, or null when it is not that format or any person in it is bad.
function peopleOf(text) {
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
  return people.every(function (p) { return badPerson(p) === null; }) ? people : null;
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
