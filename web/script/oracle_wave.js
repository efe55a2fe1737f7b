// The oracle of the day's kin and the wave it is in, and the line of its
// plasma and castle, from the day's view.
// Uses: WORDS, say, swatchOf.

// Fills #oracle: the day's kin in the middle of its guide, antipode,
// analog and occult, each a link to the day of its kin nearest the date.
// The places come in the order a reader meets them (their names are
// WORDS.script.oracle's, in this order). Each box's name for a screen
// reader is its text: its place, its kin and the day it leads to.
function buildOracle(day) {
  var oracle = document.getElementById("oracle");
  oracle.textContent = "";
  day.oracle.forEach(function (place, at) {
    var link = oracle.appendChild(document.createElement("a"));
    link.dataset.role = place.role;
    link.dataset.kin = place.kin + 1;
    link.dataset.focus = "oracle-" + place.role;
    if (place.day) link.href = place.day.address;
    var role = link.appendChild(document.createElement("span"));
    role.className = "role";
    role.textContent = say(WORDS.script.oracle_kin, WORDS.script.oracle[at], place.kin + 1);
    var name = link.appendChild(document.createElement("span"));
    name.className = "name";
    name.appendChild(swatchOf(place.colour));
    name.appendChild(document.createTextNode(place.name));
    if (!place.day) return;
    // On a phone, the date's short form.
    var date = link.appendChild(document.createElement("span"));
    date.className = "date";
    date.appendChild(document.createElement("span")).className = "long";
    date.lastChild.textContent = place.day.long;
    date.appendChild(document.createElement("span")).className = "short";
    date.lastChild.textContent = place.day.short;
  });
}

// Fills #wave: its name and its 13 kin, each a link to its day in this
// wave, the day's own marked as current.
function buildWave(day) {
  var wave = document.getElementById("wave");
  wave.dataset.firstKin = day.wave.first + 1;
  document.getElementById("wave-name").textContent = day.wave.name;
  var list = wave.querySelector("ol");
  list.textContent = "";
  day.wave.days.forEach(function (place, at) {
    var item = list.appendChild(document.createElement("li"));
    item.dataset.kin = place.kin + 1;
    item.dataset.tone = at + 1;
    if (place.kin === day.kin) item.setAttribute("aria-current", "date");
    var label = say(WORDS.script.oracle_kin, place.name, place.kin + 1);
    if (!place.day) {
      item.textContent = label;
      return;
    }
    item.dataset.date = place.day.iso;
    var link = item.appendChild(document.createElement("a"));
    link.href = place.day.address;
    link.dataset.focus = "wave-" + at;
    link.textContent = label;
    item.appendChild(document.createTextNode(say(WORDS.script.wave_day, place.day.long)));
  });
}

// Fills the line of the plasma and the castle.
function buildFacts(day) {
  var facts = document.getElementById("facts");
  facts.textContent = "";
  var plasmaText = facts.appendChild(document.createElement("span"));
  plasmaText.id = "plasma";
  if (day.plasma) {
    plasmaText.dataset.plasma = day.plasma.index + 1;
    plasmaText.textContent = say(WORDS.script.plasma, day.plasma.name);
    facts.appendChild(document.createTextNode(" \u00b7 "));
  }
  var castleText = facts.appendChild(document.createElement("span"));
  castleText.id = "castle";
  castleText.dataset.castle = day.castle.index + 1;
  castleText.textContent = say(WORDS.script.castle, day.castle.index + 1, day.castle.count,
      day.castle.colour);
}
