// The oracle of the day's kin and the wave it is in, and the line of its
// plasma and castle.

// The oracle's places, in the order a reader meets them (their names are
// WORDS.script.oracle's, in this order). Each box's name for a screen
// reader is its text: its place, its kin and the day it leads to.
var ORACLE = [
  ["guide", function () { return engine._kinday_web_oracle_guide(); }],
  ["antipode", function () { return engine._kinday_web_oracle_antipode(); }],
  ["destiny", function () { return engine._kinday_web_kin(); }],
  ["analog", function () { return engine._kinday_web_oracle_analog(); }],
  ["occult", function () { return engine._kinday_web_oracle_occult(); }],
];

// Fills #oracle: the day's kin in the middle of its guide, antipode,
// analog and occult, each a link to the day of its kin nearest the date.
function buildOracle() {
  var oracle = document.getElementById("oracle");
  oracle.textContent = "";
  ORACLE.forEach(function (place, at) {
    var kin = place[1]();
    var roleName = WORDS.script.oracle[at];
    var link = oracle.appendChild(document.createElement("a"));
    link.dataset.role = place[0];
    link.dataset.kin = kin + 1;
    link.dataset.focus = "oracle-" + place[0];
    var day = engine._kinday_web_nearest_day_of_kin(kin);
    if (day) link.href = hashOf(day);
    var role = link.appendChild(document.createElement("span"));
    role.className = "role";
    role.textContent = say(WORDS.script.oracle_kin, roleName, kin + 1);
    var name = link.appendChild(document.createElement("span"));
    name.className = "name";
    name.appendChild(swatchOf(kin));
    name.appendChild(document.createTextNode(latin1(engine._kinday_web_kin_name(kin))));
    if (!day) return;
    // On a phone, the month's first three letters.
    var date = link.appendChild(document.createElement("span"));
    date.className = "date";
    date.textContent = engine._kinday_web_date_day(day) + " ";
    date.appendChild(document.createElement("span")).className = "long";
    date.lastChild.textContent = monthNameOf(day);
    date.appendChild(document.createElement("span")).className = "short";
    date.lastChild.textContent = monthNameOf(day).slice(0, 3);
    date.appendChild(document.createTextNode(" " + engine._kinday_web_date_year(day)));
  });
}

// Fills #wave: its name and its 13 kin, each a link to its day in this
// wave, the day's own marked as current.
function buildWave() {
  var wave = document.getElementById("wave");
  var first = engine._kinday_web_wave_first_kin();
  wave.dataset.firstKin = first + 1;
  document.getElementById("wave-name").textContent = utf8(engine._kinday_web_wave_name());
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
    var label = say(WORDS.script.oracle_kin, latin1(engine._kinday_web_kin_name(k)), k + 1);
    if (!date) {
      item.textContent = label;
      continue;
    }
    item.dataset.date = isoOf(date);
    var link = item.appendChild(document.createElement("a"));
    link.href = hashOf(date);
    link.dataset.focus = "wave-" + place;
    link.textContent = label;
    item.appendChild(document.createTextNode(say(WORDS.script.wave_day, shortDate(date))));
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
    plasmaText.textContent = say(WORDS.script.plasma, utf8(engine._kinday_web_plasma_name(plasma)));
    facts.appendChild(document.createTextNode(" \u00b7 "));
  }
  var castle = engine._kinday_web_castle();
  var castleText = facts.appendChild(document.createElement("span"));
  castleText.id = "castle";
  castleText.dataset.castle = castle + 1;
  castleText.textContent = say(WORDS.script.castle, castle + 1, engine._kinday_web_castle_count(),
      utf8(engine._kinday_web_castle_colour(castle)));
}
