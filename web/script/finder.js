// The finder: the next days of a kin, named by its number or by its seal
// and tone; on each day, those of the day's kin, from the day's view.
// Uses: engine, WORDS, say, utf8, dateOf, todayParts.

// Fills the seal and tone lists of the finder, in the count's order and
// the page's language, keeping what they had chosen.
function buildFind() {
  var seals = document.getElementById("find-seal");
  var tones = document.getElementById("find-tone");
  var chosen = [seals.selectedIndex, tones.selectedIndex];
  seals.textContent = "";
  tones.textContent = "";
  for (var s = 0; utf8(engine._kinday_web_seal_name(s)); s++) {
    seals.appendChild(new Option(s + 1 + " " + utf8(engine._kinday_web_seal_name(s)), s));
  }
  for (var t = 0; utf8(engine._kinday_web_tone_name(t)); t++) {
    tones.appendChild(new Option(t + 1 + " " + utf8(engine._kinday_web_tone_name(t)), t));
  }
  seals.selectedIndex = chosen[0];
  tones.selectedIndex = chosen[1];
}

// How many days the finder lists.
var FOUND_DAYS = 3;

// Returns the next FOUND_DAYS days of kin 0..259 from today on, in the
// browser's time zone, today included (fewer at the end of the years).
function daysOfKin(kin) {
  var t = todayParts();
  var days = [];
  for (var nth = 0; nth < FOUND_DAYS; nth++) {
    var date = dateOf(engine._kinday_web_nth_day_of_kin(kin, nth, t[0], t[1], t[2]));
    if (!date) break;
    days.push(date);
  }
  return days;
}

// Lists in #found `days`, the next days of kin 0..259 from today on.
function listDays(kin, days) {
  var found = document.getElementById("found");
  found.textContent = "";
  document.getElementById("find-said").textContent = "";
  document.getElementById("find-kin").value = kin + 1;
  document.getElementById("find-seal").value = engine._kinday_web_kin_seal(kin);
  document.getElementById("find-tone").value = engine._kinday_web_kin_tone(kin);
  document.getElementById("find-what").textContent = say(WORDS.script.found, kin + 1,
      utf8(engine._kinday_web_kin_name(kin)));
  days.forEach(function (date, nth) {
    var link = found.appendChild(document.createElement("li")).appendChild(
        document.createElement("a"));
    link.href = date.address;
    link.dataset.date = date.iso;
    link.dataset.focus = "found-" + nth;
    link.textContent = date.long;
  });
  if (days.length < FOUND_DAYS) document.getElementById("find-said").textContent = WORDS.script.found_end;
}

// Lists the days of the kin the finder's field names, or says why it
// cannot, and lists nothing, the seal and tone unset, the page's date
// unchanged.
function find() {
  var text = document.getElementById("find-kin").value.trim();
  var kin = /^[0-9]{1,3}$/.test(text) ? Number(text) - 1 : -1;
  if (engine._kinday_web_kin_seal(kin) < 0) {  // no such kin
    document.getElementById("find-said").textContent = say(WORDS.script.find_bad,
        engine._kinday_web_kin_count());
    document.getElementById("found").textContent = "";
    document.getElementById("find-what").textContent = "";
    document.getElementById("find-seal").selectedIndex = -1;
    document.getElementById("find-tone").selectedIndex = -1;
    return;
  }
  listDays(kin, daysOfKin(kin));
}
