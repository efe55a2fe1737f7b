// The day: the report of the date the address selects, the line of its
// thirteen-moon year, and all that the other views lay out around it, from
// the engine's view of the day (day_view.h); and the date field, which
// writes its date into the address.
// Uses: engine, WORDS, view, say, utf8, todayParts, leadTo.

// Returns the text after '#' in the address, as the user typed it.
function address() {
  var hash = location.hash.slice(1);
  try {
    return decodeURIComponent(hash);
  } catch (e) {
    return hash;  // a stray '%' stays as it is
  }
}

// Returns the address that the date field's date, "yyyy-mm-dd", writes,
// month first ("#7-26-1995"), or null while it holds no whole date.
function fieldAddress(field) {
  var parts = field.value.split("-");
  if (parts.length !== 3) return null;
  return "#" + Number(parts[1]) + "-" + Number(parts[2]) + "-" + Number(parts[0]);
}

// Sets the date field to the selected date, or empties it for a date it
// cannot hold; not while the reader's keys in it have led to this date.
function setField() {
  var field = document.getElementById("date");
  if (document.activeElement === field && fieldAddress(field) === location.hash) return;
  field.value = view ? view.field : "";
}

// Shows `text` where the report goes, and no calendar around it.
function showMessage(text) {
  view = null;
  document.getElementById("report").textContent = text;
  ["year", "facts", "heptad", "harmonic", "moon", "oracle", "wave-name", "found",
    "find-what"].forEach(function (id) {
    document.getElementById(id).textContent = "";
  });
  delete document.getElementById("heptad").dataset.heptad;
  delete document.getElementById("harmonic").dataset.harmonic;
  document.title = WORDS.page.title;
  document.querySelector("#wave ol").textContent = "";
  document.querySelector("#meaning dl").textContent = "";
  offerCalendar(null);
  markKin(-1);
  document.documentElement.dataset.shownAt = performance.now().toFixed(1);
}

// Writes the report's lines into #report, each a span of its own.
function showReport(report) {
  var shown = document.getElementById("report");
  shown.textContent = "";
  report.split(/(?<=\n)/).forEach(function (line) {
    shown.appendChild(document.createElement("span")).className = "line";
    shown.lastChild.textContent = line;
  });
}

// Shows the report of the date the address selects over today, and all
// that the page lays out around it. The control that had the focus keeps
// it, though its part of the page is made anew.
function show() {
  var focused = document.activeElement && document.activeElement.dataset ?
      document.activeElement.dataset.focus : undefined;
  var t = todayParts();
  var text = address();
  var size = engine.lengthBytesUTF8(text) + 1;
  var argument = engine._malloc(size);
  if (!argument) {
    showMessage(WORDS.script.too_long);
    return;
  }
  engine.stringToUTF8(text, argument, size);
  var json = utf8(engine._kinday_web_day_view(argument, t[0], t[1], t[2]));
  engine._free(argument);
  if (!json) {
    showMessage(WORDS.script.no_clock);
    return;
  }
  view = JSON.parse(json);
  showReport(view.report);
  setField();
  markKin(view.kin);
  document.getElementById("year").textContent = view.year.name ?
      say(WORDS.script.named_year, view.year.name, view.year.span) : say(WORDS.script.year, view.year.span);
  document.title = say(WORDS.script.title, view.day.short, view.kin + 1, view.name);
  buildMeaning(view);
  buildFacts(view);
  buildHeptad(view);
  buildHarmonic(view);
  buildOracle(view);
  buildWave(view);
  buildMoon(view.moon);
  leadTo("prev-day", view.before);
  leadTo("next-day", view.after);
  leadTo("prev-moon", view.moonBefore);
  leadTo("next-moon", view.moonAfter);
  offerCalendar(view.year.ics ? view.year.year : null);
  listDays(view.kin, view.found);
  if (focused) {
    var again = document.querySelector('[data-focus="' + focused + '"]');
    if (again) again.focus({ preventScroll: true });
  }
  document.documentElement.dataset.shownAt = performance.now().toFixed(1);
}

// Writes the field's date into the address, month first, when it is a
// whole date: while the reader types, once the keys pause, and only with
// a year of four digits from 1000 on (the field passes through 0002,
// 0020 and 0202 on the way to 2024); when the reader leaves the field or
// presses Enter, any year it holds.
function follow(field, typing) {
  clearTimeout(pause);
  var hash = fieldAddress(field);
  if (!hash || (typing && Number(field.value.split("-")[0]) < 1000)) return;
  if (location.hash !== hash) location.hash = hash;
}
