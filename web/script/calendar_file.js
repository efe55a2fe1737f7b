// The calendar file of the day's thirteen-moon year (ics.h), made when the
// reader asks for it, not at each report.
// Uses: engine, WORDS, calendarYear, say, utf8.
var calendarUrl = null;

// Offers the calendar file of thirteen-moon year `year`, or hides the
// link (null: no year, or one that has no file).
function offerCalendar(year) {
  if (year === calendarYear) return;
  calendarYear = year;
  if (calendarUrl) URL.revokeObjectURL(calendarUrl);
  calendarUrl = null;
  var link = document.getElementById("ics");
  var offered = year !== null;
  link.parentNode.hidden = !offered;
  if (!offered) {
    link.removeAttribute("href");
    return;
  }
  link.href = "#";  // a link until it is asked for: makeCalendar gives it its file
  link.download = "kinday-" + year + "-" + (year + 1) + ".ics";
  link.textContent = say(WORDS.script.calendar_file, year, year + 1);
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
