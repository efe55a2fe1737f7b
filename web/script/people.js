// The reader's people (#people): a form to add and change them, their
// list with each one's kin, its next return and their next birthday, the
// day's note of today's returns and birthdays (#today-people), and their
// export, import and calendar file. Every figure is the engine's
// (people.h); a name is only ever set as text.
// Uses: engine, WORDS, people, store, say, utf8, swatchOf.
var editing = -1;    // the person the form changes, or -1: a new one
var removed = null;  // the last removed person and their place, for undo
var peopleUrls = {};  // each download link's file, made as it is followed

// Returns today in the browser's time zone as [month, day, year].
function todayParts() {
  var now = new Date();
  return [now.getMonth() + 1, now.getDate(), now.getFullYear()];
}

// Returns the engine's figures of person `person` (people.h), today, in
// the page's language: each birth date's once a day, so that a list of hundreds draws again at
// once as one person changes.
var figuresSeen = { today: "", of: {} };
function figuresOf(person) {
  var t = todayParts();
  var today = t.join("-") + " " + WORDS.language;
  if (figuresSeen.today !== today) figuresSeen = { today: today, of: {} };
  if (!figuresSeen.of[person.date]) {
    figuresSeen.of[person.date] = JSON.parse(utf8(engine._kinday_web_person(packedOf(person.date),
        t[0], t[1], t[2])));
  }
  return figuresSeen.of[person.date];
}

// Returns how far a day is, `days` from today: "hoy", "mañana", "dentro
// de 12 días".
function howFar(days) {
  return days === 0 ? WORDS.script.today : days === 1 ? WORDS.script.tomorrow :
    say(WORDS.script.in_days, days);
}

// Returns an ISO date in the page's words, short: "17 mayo 2027".
function isoDate(iso) {
  var parts = iso.split("-").map(Number);
  return say(WORDS.script.short_date, parts[2], WORDS.engine.months[parts[1] - 1], parts[0]);
}

// Says `text` beside the form, and offers an undo when `undo` is set.
function peopleSaid(text, undo) {
  var said = document.getElementById("people-said");
  said.textContent = text;
  if (undo) {
    var button = said.appendChild(document.createElement("button"));
    button.type = "button";
    button.id = "people-undo";
    button.textContent = WORDS.script.undo;
    button.addEventListener("click", undoRemove);
  }
}

// Says what the browser keeps of the list, when it is not all of it, and
// offers to clear a stored value that cannot be read.
function sayStore() {
  var note = document.getElementById("people-store");
  note.textContent = store.state === "blocked" ? WORDS.script.store_blocked :
    store.state === "broken" ? WORDS.script.store_broken : "";
  if (store.state !== "broken") return;
  var clear = note.appendChild(document.createElement("button"));
  clear.type = "button";
  clear.id = "people-clear";
  clear.textContent = WORDS.script.clear;
  clear.addEventListener("click", function () {
    clearStored(people);
    drawPeople();
  });
}

// Returns the list item of person `person`, whose figures are `f`, at
// place `at` of the list.
function personItem(person, f, at) {
  var li = document.createElement("li");
  li.className = "person";
  li.dataset.name = person.name;
  li.dataset.date = person.date;
  li.dataset.kin = f.kin + 1;
  li.dataset.nextReturn = f.nextReturn;
  li.dataset.nextBirthday = f.nextBirthday;
  li.dataset.birthdayKin = f.birthdayKin + 1;
  li.dataset.return52 = f.return52;
  var who = li.appendChild(document.createElement("bdi"));
  who.className = "who";
  who.textContent = person.name;
  var kin = li.appendChild(document.createElement("a"));
  kin.className = "kin";
  kin.href = f.address;
  kin.appendChild(swatchOf(f.colour));
  kin.appendChild(document.createTextNode(say(WORDS.script.kin, f.kin + 1) + " " + f.name));
  var lines = [
    say(WORDS.script.person_return, isoDate(f.nextReturn), howFar(f.returnIn)),
    say(WORDS.script.person_birthday, isoDate(f.nextBirthday), f.moonDay, f.birthdayKin + 1, howFar(f.birthdayIn)),
    say(WORDS.script.person_52, isoDate(f.return52)),
  ];
  lines.forEach(function (text) {
    li.appendChild(document.createElement("span")).textContent = text;
  });
  var change = li.appendChild(document.createElement("button"));
  change.type = "button";
  change.textContent = WORDS.script.change;
  change.setAttribute("aria-label", say(WORDS.script.change_who, person.name));
  change.addEventListener("click", function () { startChange(at); });
  var remove = li.appendChild(document.createElement("button"));
  remove.type = "button";
  remove.textContent = WORDS.script.remove;
  remove.setAttribute("aria-label", say(WORDS.script.remove_who, person.name));
  remove.addEventListener("click", function () { removePerson(at); });
  return li;
}

// Draws the list, ordered by the next day that comes (a return or a
// birthday), and says in #today-people whose return or birthday is today.
function drawPeople() {
  var rows = people.map(function (person, at) { return { person: person, at: at, f: figuresOf(person) }; });
  rows.sort(function (a, b) {
    return Math.min(a.f.returnIn, a.f.birthdayIn) - Math.min(b.f.returnIn, b.f.birthdayIn) ||
      a.person.name.localeCompare(b.person.name);
  });
  document.getElementById("person-submit").textContent = editing >= 0 ? WORDS.script.save :
    WORDS.page.person_add;
  var list = document.getElementById("people-list");
  var items = document.createDocumentFragment();
  var today = [];
  rows.forEach(function (row) {
    items.appendChild(personItem(row.person, row.f, row.at));
    if (row.f.returnIn === 0) today.push(say(WORDS.script.today_return, row.person.name));
    if (row.f.birthdayIn === 0) today.push(say(WORDS.script.today_birthday, row.person.name, row.f.birthdayKin + 1));
  });
  list.textContent = "";
  list.appendChild(items);
  var note = document.getElementById("today-people");
  note.textContent = "";
  today.forEach(function (text) {
    note.appendChild(document.createElement("bdi")).textContent = text;
    note.appendChild(document.createTextNode(". "));
  });
  sayStore();
}

// Keeps the list and draws it.
function peopleChanged() {
  savePeople(people);
  drawPeople();
}

// Adds the form's person, or saves the one it changes; or says why not.
function submitPerson() {
  var person = { name: document.getElementById("person-name").value.trim(),
    date: document.getElementById("person-date").value };
  var why = badPerson(person);
  if (!why && people.some(function (p, at) { return at !== editing && samePerson(p, person); })) {
    why = WORDS.script.person_twice;
  }
  if (why) {
    peopleSaid(why);
    return;
  }
  if (editing >= 0) {
    people[editing] = person;
  } else {
    people.push(person);
  }
  endChange();
  peopleSaid("");
  peopleChanged();
}

// Puts person `at` in the form, to be changed.
function startChange(at) {
  editing = at;
  document.getElementById("person-name").value = people[at].name;
  document.getElementById("person-date").value = people[at].date;
  document.getElementById("person-submit").textContent = WORDS.script.save;
  document.getElementById("person-name").focus();
}

// Empties the form, for a new person.
function endChange() {
  editing = -1;
  document.getElementById("person-name").value = "";
  document.getElementById("person-date").value = "";
  document.getElementById("person-submit").textContent = WORDS.page.person_add;
}

// Removes person `at`, which the reader can undo at once.
function removePerson(at) {
  removed = { person: people[at], at: at };
  people.splice(at, 1);
  endChange();
  peopleChanged();
  peopleSaid(say(WORDS.script.person_removed, removed.person.name), true);
  document.getElementById("people-undo").focus();
}

// Puts the last removed person back where they were.
function undoRemove() {
  if (!removed) return;
  people.splice(removed.at, 0, removed.person);
  removed = null;
  peopleSaid("");
  peopleChanged();
  document.getElementById("person-name").focus();
}

// Points download link `id` at a new file of `text`, of type `type`.
function offerFile(id, text, type) {
  if (peopleUrls[id]) URL.revokeObjectURL(peopleUrls[id]);
  peopleUrls[id] = URL.createObjectURL(new Blob([text], { type: type }));
  document.getElementById(id).href = peopleUrls[id];
}

// Makes the export as its link is followed: the list, or the stored value
// that could not be read, as it is.
function exportPeople() {
  offerFile("people-export", store.state === "broken" ? store.raw : formatted(people), "application/json");
}

// Makes the people's calendar file as its link is followed.
function peopleCalendar() {
  var t = todayParts();
  engine._kinday_web_people_ics_start(t[0], t[1], t[2]);
  people.forEach(function (person) {
    // No control reaches the file, a NUL, which would end the name, least.
    var text = person.name.replace(/[\u0000-\u001f\u007f-\u009f]/g, "");
    var size = engine.lengthBytesUTF8(text) + 1;
    var name = engine._malloc(size);
    if (!name) return;
    engine.stringToUTF8(text, name, size);
    engine._kinday_web_people_ics_add(name, packedOf(person.date));
    engine._free(name);
  });
  offerFile("people-ics", utf8(engine._kinday_web_people_ics()), "text/calendar");
}

// Merges the people of the chosen file into the list by name and date,
// and says how many were added and how many were there; a file that is
// not the format changes nothing.
function importPeople(input) {
  var file = input.files && input.files[0];
  if (!file) return;
  file.text().then(function (text) {
    var found = peopleOf(text);
    if (found === null) {
      peopleSaid(WORDS.script.import_bad);
      return;
    }
    var added = 0;
    found.forEach(function (person) {
      person.name = person.name.trim();
      if (people.some(function (p) { return samePerson(p, person); })) return;
      people.push(person);
      added++;
    });
    peopleChanged();
    peopleSaid(say(WORDS.script.imported, added, found.length - added));
  }, function () {
    peopleSaid(WORDS.script.import_bad);
  }).then(function () { input.value = ""; });
}

// Reads the kept list and makes the section answer the reader.
function startPeople() {
  people = loadPeople();
  drawPeople();
  document.getElementById("person-form").addEventListener("submit", function (event) {
    event.preventDefault();
    submitPerson();
  });
  document.getElementById("people-export").addEventListener("click", exportPeople);
  document.getElementById("people-ics").addEventListener("click", peopleCalendar);
  document.getElementById("people-import").addEventListener("change", function (event) {
    importPeople(event.target);
  });
}
