// The page's script: it lays out what the engine says (web_report.h,
// kin_table.h, date_forms.h, moon_grid.h, reading_figures.h, ics.h) and computes no figure of its
// own. make_site.js puts it inside the page, so that the page stays one
// file. Text from the address is only ever set as text (textContent),
// never as markup.
"use strict";
var engine = null;  // the engine (web_report.h and the rest), once it runs
var cells = [];  // the grid's cell of each kin

// Returns the NUL-terminated ISO-8859-1 bytes at ptr as text: each byte
// is the character of the same number.
function latin1(ptr) {
  var text = "";
  for (var b = engine.HEAPU8[ptr]; b !== 0; b = engine.HEAPU8[++ptr]) {
    text += String.fromCharCode(b);
  }
  return text;
}

// Returns the NUL-terminated UTF-8 text at ptr.
function utf8(ptr) {
  return engine.UTF8ToString(ptr);
}

// Returns the text after '#' in the address, as the user typed it.
function address() {
  var hash = location.hash.slice(1);
  try {
    return decodeURIComponent(hash);
  } catch (e) {
    return hash;  // a stray '%' stays as it is
  }
}

// A date as the engine gives it: an opaque number, 0 for none, which the
// engine also writes in each form the page needs.
function hashOf(date) { return latin1(engine._kinday_web_date_address(date)); }
function isoOf(date) { return latin1(engine._kinday_web_date_iso(date)); }
function monthNameOf(date) { return utf8(engine._kinday_web_date_month_name(date)); }

// Returns a date in the page's words, short: "26 julio 1995".
function shortDate(date) {
  return engine._kinday_web_date_day(date) + " " + monthNameOf(date) + " " + engine._kinday_web_date_year(date);
}

// Returns a date in the page's words: "26 de julio de 1995".
function longDate(date) {
  return engine._kinday_web_date_day(date) + " de " + monthNameOf(date) + " de " + engine._kinday_web_date_year(date);
}

// Returns a swatch in the fill of kin `kin`'s colour.
function swatchOf(kin) {
  var swatch = document.createElement("span");
  swatch.className = "swatch";
  swatch.style.background = utf8(engine._kinday_web_colour_fill(engine._kinday_web_kin_colour(kin)));
  return swatch;
}

// Gives the legend's swatches and the marked cells the engine's fills.
function paint() {
  var root = document.documentElement.style;
  root.setProperty("--portal-fill", utf8(engine._kinday_web_portal_fill()));
  root.setProperty("--central-fill", utf8(engine._kinday_web_central_column_fill()));
  document.querySelectorAll("#legend .swatch").forEach(function (swatch) {
    swatch.style.background = utf8(engine._kinday_web_colour_fill(Number(swatch.dataset.colour)));
  });
}

// Builds the grid of the count: a row for each seal, a column for each
// run of kin from the Dragon to the Sol (13 of 20).
function buildGrid() {
  var grid = document.getElementById("grid");
  var head = grid.insertRow();
  var corner = head.appendChild(document.createElement("th"));
  corner.className = "seal";
  corner.textContent = "Sello";
  var rows = [];
  for (var s = 0; latin1(engine._kinday_web_seal_name(s)); s++) {
    var row = grid.insertRow();
    var label = row.appendChild(document.createElement("th"));
    label.className = "seal";
    label.appendChild(swatchOf(s));  // kin s, the first of its seal
    label.appendChild(document.createTextNode(s + 1 + " "));
    var name = label.appendChild(document.createElement("span"));
    name.className = "name";
    name.textContent = latin1(engine._kinday_web_seal_name(s));
    rows.push(row);
  }
  for (var k = 0; engine._kinday_web_kin_seal(k) >= 0; k++) {
    var td = rows[engine._kinday_web_kin_seal(k)].insertCell();
    td.textContent = k + 1;
    td.title = "kin " + (k + 1) + ", tono " + (engine._kinday_web_kin_tone(k) + 1);
    if (engine._kinday_web_kin_is_portal(k)) td.classList.add("portal");
    if (engine._kinday_web_kin_in_central_column(k)) td.classList.add("central");
    cells.push(td);
  }
  for (var c = 1; c < rows[0].cells.length; c++) {
    head.appendChild(document.createElement("th")).textContent = c;
  }
}

// Fills the seal and tone lists of the search, in the count's order.
function buildFind() {
  var seals = document.getElementById("find-seal");
  for (var s = 0; latin1(engine._kinday_web_seal_name(s)); s++) {
    seals.appendChild(new Option(s + 1 + " " + latin1(engine._kinday_web_seal_name(s)), s));
  }
  var tones = document.getElementById("find-tone");
  for (var t = 0; latin1(engine._kinday_web_tone_name(t)); t++) {
    tones.appendChild(new Option(t + 1 + " " + latin1(engine._kinday_web_tone_name(t)), t));
  }
}

// Points link `id` at packed date `to`, or disables it when there is none.
function leadTo(id, to) {
  var link = document.getElementById(id);
  if (to) {
    link.href = hashOf(to);
    link.removeAttribute("aria-disabled");
  } else {
    link.removeAttribute("href");
    link.setAttribute("aria-disabled", "true");
  }
}

// Writes into `span` (of class `kind`) `prefix`, then the day and month
// of a date of the moon's view: on a phone, the month's first three
// letters.
function dayAndMonth(span, kind, prefix, date) {
  span.className = kind;
  span.textContent = prefix + date.day + " ";
  span.appendChild(document.createElement("span")).className = "long";
  span.lastChild.textContent = date.month;
  span.appendChild(document.createElement("span")).className = "short";
  span.lastChild.textContent = date.month.slice(0, 3);
}

// Returns a date of the moon's view in the page's words, short: "26
// julio 1995".
function shortViewDate(date) {
  return date.day + " " + date.month + " " + date.year;
}

// Fills #moon with the selected date's moon, which the engine gives in one
// call (moon_grid.h): 4 rows of 7 days, and the day out of time after the
// thirteenth. A day that no address can reach (before the year 100, after
// 32767) is an empty cell.
function buildMoon() {
  var moon = document.getElementById("moon");
  moon.textContent = "";
  var view = JSON.parse(utf8(engine._kinday_web_moon_view()));
  var days = view.cells.slice(0, 28).filter(function (d) { return d; });
  var caption = moon.createCaption();
  caption.textContent = view.title + " ";
  var span = caption.appendChild(document.createElement("span"));
  span.textContent = shortViewDate(days[0]) + " \u2013 " + shortViewDate(days[days.length - 1]);
  var body = moon.createTBody();
  var row = null;
  view.cells.forEach(function (date, cell) {
    if (cell % 7 === 0) {
      row = body.insertRow();
      // Each week's row is headed by its number; the day out of time's
      // is no week.
      var head = row.appendChild(document.createElement(cell < 28 ? "th" : "td"));
      if (cell < 28) {
        head.scope = "row";
        head.appendChild(document.createElement("span")).className = "wide";
        head.firstChild.textContent = "Semana ";
        head.appendChild(document.createTextNode(cell / 7 + 1));
      }
    }
    if (!date) {
      row.insertCell().className = "none";
      return;
    }
    var td = row.insertCell();
    td.dataset.date = date.iso;
    td.dataset.kin = date.kin + 1;
    if (date.portal) td.classList.add("portal");
    if (date.central) td.classList.add("central");
    if (cell === view.selected) td.setAttribute("aria-current", "date");
    var link = td.appendChild(document.createElement("a"));
    link.href = date.address;
    link.dataset.focus = "moon-" + cell;
    var day = link.appendChild(document.createElement("span"));
    day.className = "day";
    day.textContent = cell < 28 ? cell + 1 : "D\u00eda fuera del tiempo";
    if (cell === 28) {
      td.colSpan = 7;
      td.classList.add("out");
    }
    dayAndMonth(link.appendChild(document.createElement("span")), "greg", "", date);
    if (date.also) {
      td.dataset.also = date.also.iso;
      dayAndMonth(link.appendChild(document.createElement("span")), "also", "y ", date.also);
    }
    var kinText = link.appendChild(document.createElement("span"));
    kinText.className = "kin";
    var swatch = kinText.appendChild(document.createElement("span"));
    swatch.className = "swatch";
    swatch.style.background = date.fill;
    kinText.appendChild(document.createTextNode("Kin " + (date.kin + 1) + date.mark));
  });
}

// The oracle's places, in the order a reader meets them, with the name a
// screen reader gives each.
var ORACLE = [
  ["guide", "Gu\u00eda", function () { return engine._kinday_web_oracle_guide(); }],
  ["antipode", "Ant\u00edpoda", function () { return engine._kinday_web_oracle_antipode(); }],
  ["destiny", "Destino", function () { return engine._kinday_web_kin(); }],
  ["analog", "An\u00e1logo", function () { return engine._kinday_web_oracle_analog(); }],
  ["occult", "Oculto", function () { return engine._kinday_web_oracle_occult(); }],
];

// Fills #oracle: the day's kin in the middle of its guide, antipode,
// analog and occult, each a link to the day of its kin nearest the date.
function buildOracle() {
  var oracle = document.getElementById("oracle");
  oracle.textContent = "";
  ORACLE.forEach(function (place) {
    var kin = place[2]();
    var link = oracle.appendChild(document.createElement("a"));
    link.dataset.role = place[0];
    link.dataset.kin = kin + 1;
    link.dataset.focus = "oracle-" + place[0];
    var day = engine._kinday_web_nearest_day_of_kin(kin);
    if (day) link.href = hashOf(day);
    var role = link.appendChild(document.createElement("span"));
    role.className = "role";
    role.textContent = place[1];
    link.appendChild(swatchOf(kin));
    var name = link.appendChild(document.createElement("span"));
    name.className = "name";
    name.textContent = latin1(engine._kinday_web_kin_name(kin));
    link.appendChild(document.createTextNode(", kin " + (kin + 1)));
    link.setAttribute("aria-label", place[1] + ": " + name.textContent + ", kin " + (kin + 1) +
        (day ? ", el " + longDate(day) : ""));
  });
}

// Fills #wave: its name and its 13 kin, each a link to its day in this
// wave, the day's own marked as current.
function buildWave() {
  var wave = document.getElementById("wave");
  var first = engine._kinday_web_wave_first_kin();
  wave.dataset.firstKin = first + 1;
  document.getElementById("wave-name").textContent = latin1(engine._kinday_web_wave_name());
  var list = wave.querySelector("ol");
  list.textContent = "";
  var kin = engine._kinday_web_kin();
  for (var place = 0; engine._kinday_web_wave_kin(place) >= 0; place++) {
    var k = engine._kinday_web_wave_kin(place);
    var item = list.appendChild(document.createElement("li"));
    item.dataset.kin = k + 1;
    item.dataset.tone = place + 1;
    if (k === kin) item.setAttribute("aria-current", "date");
    var date = engine._kinday_web_wave_day(place);
    var label = latin1(engine._kinday_web_kin_name(k)) + ", kin " + (k + 1);
    if (!date) {
      item.textContent = label;
      continue;
    }
    item.dataset.date = isoOf(date);
    var link = item.appendChild(document.createElement("a"));
    link.href = hashOf(date);
    link.dataset.focus = "wave-" + place;
    link.textContent = label;
    item.appendChild(document.createTextNode(": " + shortDate(date)));
  }
}

// Fills the line of the plasma and the castle.
function buildFacts() {
  var facts = document.getElementById("facts");
  facts.textContent = "";
  var plasma = engine._kinday_web_plasma();
  var plasmaText = facts.appendChild(document.createElement("span"));
  plasmaText.id = "plasma";
  if (plasma >= 0) {
    plasmaText.dataset.plasma = plasma + 1;
    plasmaText.textContent = "Plasma " + utf8(engine._kinday_web_plasma_name(plasma));
    facts.appendChild(document.createTextNode(" \u00b7 "));
  }
  var castle = engine._kinday_web_castle();
  var castleText = facts.appendChild(document.createElement("span"));
  castleText.id = "castle";
  castleText.dataset.castle = castle + 1;
  castleText.textContent = "Castillo " + (castle + 1) + " de " + engine._kinday_web_castle_count() + ", " +
      utf8(engine._kinday_web_castle_colour(castle));
}

var calendarYear = null;
var calendarUrl = null;

// Offers the calendar file of thirteen-moon year `year`, or hides the
// link for a year that has none. The file is made when the reader asks
// for it (makeCalendar), not at each report.
function offerCalendar(year) {
  if (year === calendarYear) return;
  calendarYear = year;
  if (calendarUrl) URL.revokeObjectURL(calendarUrl);
  calendarUrl = null;
  var link = document.getElementById("ics");
  var offered = engine._kinday_web_has_ics(year) === 1;
  link.parentNode.hidden = !offered;
  if (!offered) {
    link.removeAttribute("href");
    return;
  }
  link.href = "#";  // a link until it is asked for: makeCalendar gives it its file
  link.download = "kinday-" + year + "-" + (year + 1) + ".ics";
  link.textContent = "Calendario del a\u00f1o " + year + "\u2013" + (year + 1) + " (.ics)";
}

// Makes the offered year's calendar file as its link is followed, before
// the browser downloads what the link points at.
function makeCalendar() {
  if (calendarUrl || calendarYear === null) return;
  var file = engine._kinday_web_ics(calendarYear);
  if (!file) return;
  calendarUrl = URL.createObjectURL(new Blob([utf8(file)], { type: "text/calendar" }));
  document.getElementById("ics").href = calendarUrl;
}

// Lists in #found the next three days of kin 0..259 from today on, in the
// browser's time zone, today included.
function listDays(kin) {
  var now = new Date();
  var found = document.getElementById("found");
  found.textContent = "";
  document.getElementById("find-said").textContent = "";
  document.getElementById("find-kin").value = kin + 1;
  document.getElementById("find-seal").value = engine._kinday_web_kin_seal(kin);
  document.getElementById("find-tone").value = engine._kinday_web_kin_tone(kin);
  document.getElementById("find-what").textContent = "Los pr\u00f3ximos d\u00edas del kin " +
      (kin + 1) + ", " + latin1(engine._kinday_web_kin_name(kin)) + ":";
  for (var nth = 0; nth < 3; nth++) {
    var date = engine._kinday_web_nth_day_of_kin(kin, nth, now.getMonth() + 1, now.getDate(),
        now.getFullYear());
    if (!date) break;
    var link = found.appendChild(document.createElement("li")).appendChild(
        document.createElement("a"));
    link.href = hashOf(date);
    link.dataset.date = isoOf(date);
    link.dataset.focus = "found-" + nth;
    link.textContent = longDate(date);
  }
  if (nth < 3) {
    document.getElementById("find-said").textContent =
        "No hay m\u00e1s d\u00edas de este kin: el calendario llega hasta el a\u00f1o 32767.";
  }
}

// Lists the days of the kin the search field names, or says why it
// cannot, changing nothing else.
function find() {
  var text = document.getElementById("find-kin").value.trim();
  var kin = /^[0-9]{1,3}$/.test(text) ? Number(text) - 1 : -1;
  if (engine._kinday_web_kin_seal(kin) < 0) {  // no such kin
    document.getElementById("find-said").textContent =
        "Escriba un n\u00famero de kin del 1 al " + cells.length + ".";
    return;
  }
  listDays(kin);
}

// Sets the date field to the selected date, or empties it for a date it
// cannot hold; never under the reader's keys.
function setField() {
  var field = document.getElementById("date");
  if (document.activeElement !== field) field.value = latin1(engine._kinday_web_field_date());
}

// Shows `text` where the report goes, and no calendar around it.
function showMessage(text) {
  document.getElementById("report").textContent = text;
  ["year", "facts", "moon", "oracle", "wave-name", "found", "find-what"].forEach(function (id) {
    document.getElementById(id).textContent = "";
  });
  document.querySelector("#wave ol").textContent = "";
  document.getElementById("calendar-file").hidden = true;
  calendarYear = null;
  cells.forEach(function (td) { td.classList.remove("selected"); });
  document.documentElement.dataset.shownAt = performance.now().toFixed(1);
}

// Shows the report of the date the address selects over today, and all
// that the page lays out around it. The control that had the focus keeps
// it, though its part of the page is made anew.
function show() {
  var focused = document.activeElement && document.activeElement.dataset ?
      document.activeElement.dataset.focus : undefined;
  var now = new Date();
  var text = address();
  var size = engine.lengthBytesUTF8(text) + 1;
  var argument = engine._malloc(size);
  if (!argument) {
    showMessage("La direcci\u00f3n es demasiado larga para leer en ella una fecha.");
    return;
  }
  engine.stringToUTF8(text, argument, size);
  var report = engine._kinday_web_report(argument, now.getMonth() + 1, now.getDate(),
      now.getFullYear());
  engine._free(argument);
  if (!report) {
    showMessage("No se puede leer la fecha de hoy del reloj del sistema.");
    return;
  }
  var shown = document.getElementById("report");
  shown.textContent = "";
  latin1(report).split(/(?<=\n)/).forEach(function (line) {
    shown.appendChild(document.createElement("span")).className = "line";
    shown.lastChild.textContent = line;
  });
  setField();

  var kin = engine._kinday_web_kin();
  cells.forEach(function (td, k) {
    td.classList.toggle("selected", k === kin);
  });
  // The grid shows the day's kin, on a phone too: once the report is
  // painted, when the page is already laid out, rather than laying it out
  // again for this alone.
  requestAnimationFrame(function () {
    setTimeout(function () {
      var scroll = document.querySelector(".scroll");
      var cell = cells[kin];
      scroll.scrollLeft = cell.offsetLeft - (scroll.clientWidth - cell.offsetWidth) / 2;
    }, 0);
  });

  var moonYear = engine._kinday_web_moon_year();
  var yearName = latin1(engine._kinday_web_moon_year_name(moonYear));
  document.getElementById("year").textContent = "A\u00f1o " +
      (yearName ? yearName + " \u00b7 " : "") + utf8(engine._kinday_web_moon_year_span());
  buildFacts();
  buildOracle();
  buildWave();
  buildMoon();
  leadTo("prev-day", engine._kinday_web_day_before());
  leadTo("next-day", engine._kinday_web_day_after());
  leadTo("prev-moon", engine._kinday_web_moon_before());
  leadTo("next-moon", engine._kinday_web_moon_after());
  offerCalendar(moonYear);
  listDays(kin);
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
var pause = null;
function follow(field, typing) {
  clearTimeout(pause);
  var parts = field.value.split("-");  // yyyy-mm-dd, or "" until whole
  if (parts.length !== 3 || (typing && Number(parts[0]) < 1000)) return;
  var hash = "#" + Number(parts[1]) + "-" + Number(parts[2]) + "-" + Number(parts[0]);
  if (location.hash !== hash) location.hash = hash;
}

// On a web server, the service worker keeps the site for offline use.
// When it cannot (a file missing from the host, or the worker served as
// something else than a script), the page says so and works on.
function notOffline(why) {
  var note = document.getElementById("offline");
  note.textContent = "Esta copia no funciona sin conexi\u00f3n: " + why;
  note.hidden = false;
}
if ("serviceWorker" in navigator && /^https?:$/.test(location.protocol)) {
  navigator.serviceWorker.register("sw.js").then(function (registration) {
    var installing = registration.installing;
    if (!installing) return;
    installing.addEventListener("statechange", function () {
      if (installing.state === "redundant" && !registration.active) {
        notOffline("el servidor no da todos sus archivos.");
      }
    });
  }, function () {
    notOffline("el servidor no da su programa sin conexi\u00f3n (sw.js) como tal.");
  });
}

var Module = {
  onRuntimeInitialized: function () {
    engine = Module;
    paint();
    buildGrid();
    buildFind();
    show();
    window.addEventListener("hashchange", show);
    var field = document.getElementById("date");
    field.addEventListener("change", function () {
      clearTimeout(pause);
      pause = setTimeout(function () { follow(field, true); }, 700);
    });
    // Leaving the field writes a whole date, or puts the shown one back.
    field.addEventListener("blur", function () { follow(field, false); setField(); });
    field.addEventListener("keydown", function (event) {
      if (event.key === "Enter") follow(field, false);
    });
    document.getElementById("ics").addEventListener("click", makeCalendar);
    document.getElementById("find-form").addEventListener("submit", function (event) {
      event.preventDefault();
      find();
    });
    ["find-seal", "find-tone"].forEach(function (id) {
      document.getElementById(id).addEventListener("change", function () {
        listDays(engine._kinday_web_kin_of(Number(document.getElementById("find-seal").value),
            Number(document.getElementById("find-tone").value)));
      });
    });
    document.addEventListener("keydown", function (event) {
      var target = event.target;
      if (target === field || /^(INPUT|SELECT|TEXTAREA|BUTTON)$/.test(target.tagName) ||
          event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
      var id = event.key === "ArrowLeft" ? "prev-day" :
          event.key === "ArrowRight" ? "next-day" : null;
      var link = id && document.getElementById(id);
      if (link && link.hasAttribute("href")) {
        event.preventDefault();
        location.hash = link.getAttribute("href");
      }
    });
  }
};
