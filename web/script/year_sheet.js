// The thirteen-moon year of the selected date on one printed sheet
// (year_sheet.h): the print button fills #year-sheet and prints it; once
// printed, the sheet is emptied, so that printing the page prints the day.
// Uses: engine, WORDS, view, utf8.

// Returns a cell of the sheet for `date`, a day of the engine's sheet,
// headed by `day`, its day of the moon (or the day out of time's name).
function sheetCell(date, day) {
  var td = document.createElement("td");
  if (!date) {
    td.className = "none";
    return td;
  }
  if (date.portal) td.classList.add("portal");
  if (date.central) td.classList.add("central");
  td.dataset.kin = date.kin + 1;
  td.appendChild(document.createElement("b")).textContent = day;
  var greg = td.appendChild(document.createElement("span"));
  greg.textContent = date.day + " " + date.monthShort +
      (date.also ? " " + WORDS.script.also + date.also.day + " " + date.also.monthShort : "");
  td.appendChild(document.createElement("span")).textContent = date.kin + 1 + date.mark;
  return td;
}

// Fills #year-sheet with the year's 13 moons, a row each, headed by the
// days of the week, and the day out of time.
function fillYearSheet() {
  var sheet = document.getElementById("year-sheet");
  sheet.textContent = "";
  var year = JSON.parse(utf8(engine._kinday_web_year_sheet(view.year.year)));
  sheet.appendChild(document.createElement("h2")).textContent =
      document.getElementById("year").textContent;
  var table = sheet.appendChild(document.createElement("table"));
  var head = table.createTHead().insertRow();
  head.appendChild(document.createElement("td"));
  year.moons[0].days.forEach(function (date, day) {
    var th = head.appendChild(document.createElement("th"));
    th.scope = "col";
    th.textContent = WORDS.engine.plasma_names[day % WORDS.engine.plasma_names.length];
  });
  var body = table.createTBody();
  year.moons.forEach(function (moon) {
    var row = body.insertRow();
    var th = row.appendChild(document.createElement("th"));
    th.scope = "row";
    th.textContent = moon.title;
    moon.days.forEach(function (date, day) { row.appendChild(sheetCell(date, day + 1)); });
  });
  var out = body.insertRow();
  out.appendChild(document.createElement("th")).scope = "row";
  var cell = out.appendChild(sheetCell(year.out, WORDS.engine.out_of_time));
  cell.colSpan = year.moons[0].days.length;
  cell.classList.add("out");
}

// Prints the year's sheet: the page shows only the sheet while it prints.
function printYear() {
  if (!view) return;
  fillYearSheet();
  document.documentElement.classList.add("printing-year");
  window.print();
}

window.addEventListener("afterprint", function () {
  if (!document.documentElement.classList.contains("printing-year")) return;
  document.documentElement.classList.remove("printing-year");
  document.getElementById("year-sheet").textContent = "";
});
