// The day's moon, from the day's view (moon_grid.h): 4 rows of 7 days,
// and the day out of time after the thirteenth.
// Uses: WORDS, say.

// Writes into `span` (of class `kind`) `prefix`, then the day and month
// of a date of the moon's view: on a phone, the month's abbreviation.
function dayAndMonth(span, kind, prefix, date) {
  span.className = kind;
  span.textContent = prefix + date.day + " ";
  span.appendChild(document.createElement("span")).className = "long";
  span.lastChild.textContent = date.month;
  span.appendChild(document.createElement("span")).className = "short";
  span.lastChild.textContent = date.monthShort;
}

// Fills #moon. A day that no address can reach (before the year 100,
// after 32767) is an empty cell.
function buildMoon(moonView) {
  var moon = document.getElementById("moon");
  moon.textContent = "";
  var week = WORDS.engine.plasma_names.length;
  var days = moonView.cells.slice(0, moonView.days).filter(function (d) { return d; });
  var caption = moon.createCaption();
  caption.textContent = moonView.title + " ";
  var span = caption.appendChild(document.createElement("span"));
  span.textContent = days[0].short + " \u2013 " + days[days.length - 1].short;
  var head = moon.createTHead().insertRow();
  head.appendChild(document.createElement("td"));
  WORDS.engine.plasma_names.forEach(function (name) {
    var th = head.appendChild(document.createElement("th"));
    th.scope = "col";
    th.textContent = name;
  });
  var body = moon.createTBody();
  var row = null;
  moonView.cells.forEach(function (date, cell) {
    if (cell % week === 0) {
      row = body.insertRow();
      // Each week's row is headed by its number and named by its
      // colour ("Semana roja"); the day out of time's is no week.
      var rowHead = row.appendChild(document.createElement(cell < moonView.days ? "th" : "td"));
      if (cell < moonView.days) {
        rowHead.scope = "row";
        rowHead.setAttribute("aria-label", WORDS.script.heptad_names[cell / week]);
        rowHead.appendChild(document.createElement("span")).className = "wide";
        rowHead.firstChild.textContent = WORDS.script.week;
        rowHead.appendChild(document.createTextNode(cell / week + 1));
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
    if (cell === moonView.selected) td.setAttribute("aria-current", "date");
    var link = td.appendChild(document.createElement("a"));
    link.href = date.address;
    link.dataset.focus = "moon-" + cell;
    var day = link.appendChild(document.createElement("span"));
    day.className = "day";
    day.textContent = cell < moonView.days ? cell + 1 : WORDS.engine.out_of_time;
    if (cell === moonView.days) {
      td.colSpan = week;
      td.classList.add("out");
    }
    dayAndMonth(link.appendChild(document.createElement("span")), "greg", "", date);
    if (date.also) {
      td.dataset.also = date.also.iso;
      dayAndMonth(link.appendChild(document.createElement("span")), "also", WORDS.script.also, date.also);
    }
    var kinText = link.appendChild(document.createElement("span"));
    kinText.className = "kin";
    var swatch = kinText.appendChild(document.createElement("span"));
    swatch.className = "swatch";
    swatch.style.background = date.fill;
    kinText.appendChild(document.createTextNode(say(WORDS.script.kin, date.kin + 1) + date.mark));
    // Its name for a screen reader: the day, its date, its kin by name and
    // its marks in words.
    link.setAttribute("aria-label", say(WORDS.script.moon_cell, day.textContent,
        date.long + (date.also ? " " + WORDS.script.also + date.also.long : ""), date.kin + 1,
        date.name) + (date.portal ? WORDS.script.mark_portal : "") + (date.central ? WORDS.script.mark_central : ""));
  });
}
