// The page starts once the engine runs: it builds what is drawn once,
// shows the day, and answers the reader's keys and the address.
// Uses: engine, todayParts, show, drawPeople.

// A page left open into a new day shows it: once a minute, and when the
// page is seen again, the day and the people's figures are made anew if
// today has changed.
var shownToday = null;
function followToday() {
  var today = todayParts().join("-");
  if (shownToday !== null && shownToday !== today) {
    show();
    drawPeople();
  }
  shownToday = today;
}

var Module = {
  onRuntimeInitialized: function () {
    engine = Module;
    teachWords();
    paint();
    buildGrid();
    buildFind();
    show();
    startPeople();
    followToday();
    setInterval(followToday, 60000);
    document.addEventListener("visibilitychange", followToday);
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
    // The links to the sections move the focus there, and leave the
    // address, the page's date, as it is.
    document.querySelectorAll("#sections a").forEach(function (link) {
      link.addEventListener("click", function (event) {
        event.preventDefault();
        var target = document.getElementById(link.dataset.section);
        target.tabIndex = -1;
        target.focus();
      });
    });
    document.getElementById("share").addEventListener("click", shareDay);
    document.getElementById("print-year").addEventListener("click", printYear);
    document.getElementById("find").addEventListener("submit", function (event) {
      event.preventDefault();
      find();
    });
    ["find-seal", "find-tone"].forEach(function (id) {
      document.getElementById(id).addEventListener("change", function () {
        var kin = engine._kinday_web_kin_of(Number(document.getElementById("find-seal").value),
            Number(document.getElementById("find-tone").value));
        listDays(kin, daysOfKin(kin));
      });
    });
    // The arrows change the day, but in the controls and in the grid,
    // which they scroll.
    document.addEventListener("keydown", function (event) {
      var target = event.target;
      if (target === field || /^(INPUT|SELECT|TEXTAREA|BUTTON)$/.test(target.tagName) ||
          (target.closest && target.closest(".scroll")) ||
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
