// The reader's people (#people): a form to add and change them, their
// list with each one's kin, its next return and their next birthday, the
// day's note of today's returns and birthdays (#today-people), and their
// export, import and calendar file. Every figure is the engine's
// (people.h); a name is only ever set as text. Each change reads the
// stored list again first and changes that, so that two pages of one
// browser never lose each other's people, and a page follows the other's
// changes as they are kept.
// Uses: engine, WORDS, people, store, say, utf8, swatchOf, todayParts.
var editing = null;  // the key of the person the form changes, or null
var undone = null;   // what undoes the last removal or change

var peopleUrls = {};  // each download link's file, made as it is followed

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

// Says `text` beside the form, and offers an undo when `undo` is set.
function peopleSaid(text, undo) {
  if (!undo) undone = null;
  var said = document.getElementById("people-said");
  said.textContent = text;
  if (undo) {
    var button = said.appendChild(document.createElement("button"));
    button.type = "button";
    button.id = "people-undo";
    button.textContent = WORDS.script.undo;
    button.addEventListener("click", undoLast);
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
  li.dataset.nextReturn = f.nextReturn.iso;
  li.dataset.nextBirthday = f.nextBirthday.iso;
  li.dataset.birthdayKin = f.birthdayKin + 1;
  li.setAttribute("data-return-52", f.return52.iso);
  var who = li.appendChild(document.createElement("bdi"));
  who.className = "who";
  who.textContent = person.name;
  var kin = li.appendChild(document.createElement("a"));
  kin.className = "kin";
  kin.href = f.address;
  kin.appendChild(swatchOf(f.colour));
  kin.appendChild(document.createTextNode(say(WORDS.script.kin, f.kin + 1) + " " + f.name));
  var lines = [
    say(WORDS.script.person_return, f.nextReturn.long, howFar(f.returnIn)),
    say(WORDS.script.person_birthday, f.nextBirthday.long, f.moonDay, f.birthdayKin + 1, howFar(f.birthdayIn)),
    say(f.return52In < 0 ? WORDS.script.person_52_past : WORDS.script.person_52, f.return52.long),
  ];
  lines.forEach(function (text) {
    li.appendChild(document.createElement("span")).textContent = text;
  });
  var change = li.appendChild(document.createElement("button"));
  change.type = "button";
  change.textContent = WORDS.script.change;
  change.setAttribute("aria-label", say(WORDS.script.change_who, person.name));
  change.addEventListener("click", function () { startChange(person); });
  var remove = li.appendChild(document.createElement("button"));
  remove.type = "button";
  remove.textContent = WORDS.script.remove;
  remove.setAttribute("aria-label", say(WORDS.script.remove_who, person.name));
  remove.addEventListener("click", function () { removePerson(person); });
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
  document.getElementById("person-submit").textContent = editing !== null ? WORDS.script.save :
    WORDS.page.person_add;
  var editingNote = document.getElementById("person-editing");
  editingNote.hidden = editing === null;
  editingNote.textContent = editing === null ? "" : say(WORDS.script.editing, editing.split("\n")[0]);
  document.getElementById("person-cancel").hidden = editing === null;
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

// Returns the place of the person of key `key` in `list`, or -1.
function placeOf(list, key) {
  for (var at = 0; at < list.length; at++) {
    if (keyOf(list[at]) === key) return at;
  }
  return -1;
}

// Changes the list as `change(list)` does, on the stored list as it is
// now, keeps it and draws it.
function changePeople(change) {
  if (store.state === "ok") {
    var kept = loadPeople();
    if (store.state === "ok") people = kept;
  }
  change(people);
  savePeople(people);
  drawPeople();
}

// Adds the form's person, or saves the one it changes; or says why not.
function submitPerson() {
  var person = { name: cleanName(document.getElementById("person-name").value),
    date: document.getElementById("person-date").value };
  var why = badPerson(person);
  var was = editing;
  if (!why) {
    changePeople(function (list) {
      var key = keyOf(person);
      if (list.some(function (p) { return keyOf(p) === key && key !== was; })) {
        why = WORDS.script.person_twice;
        return;
      }
      var at = was === null ? -1 : placeOf(list, was);
      if (at >= 0) {
        var before = list[at];
        list[at] = person;
        undone = function (again) {
          var now = placeOf(again, key);
          if (now >= 0) again[now] = before;
        };
      } else {
        list.push(person);
      }
    });
  }
  if (why) {
    peopleSaid(why);
    return;
  }
  endChange();
  if (was !== null) {
    var undo = undone;
    peopleSaid(say(WORDS.script.person_changed, person.name), true);
    undone = undo;
  } else {
    peopleSaid("");
  }
}

// Puts person `person` in the form, to be changed.
function startChange(person) {
  editing = keyOf(person);
  document.getElementById("person-name").value = person.name;
  document.getElementById("person-date").value = person.date;
  drawPeople();
  document.getElementById("person-name").focus();
}

// Empties the form, for a new person.
function endChange() {
  editing = null;
  document.getElementById("person-name").value = "";
  document.getElementById("person-date").value = "";
  drawPeople();
}

// Removes person `person`, which the reader can undo at once.
function removePerson(person) {
  var key = keyOf(person);
  var removed = null;
  changePeople(function (list) {
    var at = placeOf(list, key);
    if (at < 0) return;
    removed = list.splice(at, 1)[0];
    undone = function (again) {
      if (placeOf(again, key) < 0) again.splice(Math.min(at, again.length), 0, removed);
    };
  });
  if (editing === key) endChange();
  var undo = undone;
  peopleSaid(say(WORDS.script.person_removed, person.name), true);
  undone = undo;
  document.getElementById("people-undo").focus();
}

// Undoes the last removal or change.
function undoLast() {
  var last = undone;
  undone = null;
  if (last) changePeople(last);
  peopleSaid("");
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

// Makes the people's calendar file as its link is followed, made now
// (its DTSTAMP, in UTC), with a reminder on each day if the reader asks
// for one; or, when the engine cannot make it, says so and offers no file.
function peopleCalendar(event) {
  var t = todayParts();
  var now = new Date();
  var stampDate = now.getUTCFullYear() * 10000 + (now.getUTCMonth() + 1) * 100 + now.getUTCDate();
  var stampTime = now.getUTCHours() * 10000 + now.getUTCMinutes() * 100 + now.getUTCSeconds();
  var link = document.getElementById("people-ics");
  var file = "";
  try {
    if (engine._kinday_web_people_ics_start(t[0], t[1], t[2], stampDate, stampTime,
        document.getElementById("people-alarm").checked ? 1 : 0)) {
      people.forEach(function (person) {
        var size = engine.lengthBytesUTF8(person.name) + 1;
        var name = engine._malloc(size);
        if (!name) throw new Error("no memory for a name");
        engine.stringToUTF8(person.name, name, size);
        var added = engine._kinday_web_people_ics_add(name, packedOf(person.date));
        engine._free(name);
        if (!added) throw new Error("a person the engine refused");
      });
      file = utf8(engine._kinday_web_people_ics());
    }
  } catch (e) {
    file = "";
  }
  if (!file) {
    event.preventDefault();
    if (peopleUrls["people-ics"]) URL.revokeObjectURL(peopleUrls["people-ics"]);
    delete peopleUrls["people-ics"];
    link.href = "#";
    peopleSaid(WORDS.script.ics_failed);
    return;
  }
  offerFile("people-ics", file, "text/calendar");
}

// Merges the people of the chosen file into the list by name and date,
// up to PEOPLE_MOST, and says how many were added, how many were there and
// how many the list had no room for; a file that is not the format, or
// that holds a person who cannot be in the list, changes nothing, and the
// page says which person and why.
function importPeople(input) {
  var file = input.files && input.files[0];
  if (!file) return;
  file.text().then(function (text) {
    var why = {};
    var found = peopleOf(text, why);
    if (found === null) {
      peopleSaid(why.at ? say(WORDS.script.import_bad_entry, why.at, why.name, why.said) :
        WORDS.script.import_bad);
      return;
    }
    var added = 0;
    var there = 0;
    var left = 0;
    changePeople(function (list) {
      var known = new Set(list.map(keyOf));
      found.forEach(function (person) {
        var key = keyOf(person);
        if (known.has(key)) {
          there++;
        } else if (list.length >= PEOPLE_MOST) {
          left++;
        } else {
          known.add(key);
          list.push(person);
          added++;
        }
      });
    });
    peopleSaid(say(WORDS.script.imported, added, there) +
      (left ? " " + say(WORDS.script.people_cap, PEOPLE_MOST, left) : ""));
  }, function () {
    peopleSaid(WORDS.script.import_bad);
  }).then(function () { input.value = ""; });
}

// Reads the kept list and makes the section answer the reader, and
// follows another page's changes to it.
function startPeople() {
  people = loadPeople();
  drawPeople();
  var form = document.getElementById("person-form");
  form.addEventListener("submit", function (event) {
    event.preventDefault();
    submitPerson();
  });
  document.getElementById("person-cancel").addEventListener("click", function () {
    endChange();
    document.getElementById("person-name").focus();
  });
  form.addEventListener("keydown", function (event) {
    if (event.key === "Escape" && editing !== null) {
      event.preventDefault();
      endChange();
    }
  });
  document.getElementById("people-export").addEventListener("click", exportPeople);
  document.getElementById("people-ics").addEventListener("click", peopleCalendar);
  document.getElementById("people-import").addEventListener("change", function (event) {
    importPeople(event.target);
  });
  window.addEventListener("storage", function (event) {
    if (event.key !== PEOPLE_KEY && event.key !== null) return;
    store.state = "ok";
    store.raw = null;
    people = loadPeople();
    drawPeople();
  });
}
