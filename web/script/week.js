// The day's week of the moon (its heptad) and its kin's harmonic, from the
// day's view.
// Uses: WORDS, say.

// Fills #heptad: the week's colour and words, or nothing on the day out
// of time.
function buildHeptad(day) {
  var shown = document.getElementById("heptad");
  shown.textContent = "";
  if (!day.heptad) {
    delete shown.dataset.heptad;
    return;
  }
  var heptad = day.heptad.index;
  shown.dataset.heptad = heptad + 1;
  var swatch = shown.appendChild(document.createElement("span"));
  swatch.className = "swatch";
  swatch.style.background = day.heptad.fill;
  shown.appendChild(document.createTextNode(say(WORDS.script.heptad, WORDS.script.heptad_names[heptad],
      WORDS.script.heptad_words[heptad])));
}

// Fills #harmonic: its number and its seals' cell, in the report's words,
// and a link to the day nearest the selected date of each of its four
// kin.
function buildHarmonic(day) {
  var shown = document.getElementById("harmonic");
  shown.dataset.harmonic = day.harmonic.index + 1;
  shown.textContent = say(WORDS.script.harmonic, day.harmonic.index + 1, day.harmonic.cell) + ": ";
  day.harmonic.kin.forEach(function (place, i) {
    if (i > 0) shown.appendChild(document.createTextNode(", "));
    var link = shown.appendChild(document.createElement(place.day ? "a" : "span"));
    link.textContent = say(WORDS.script.kin, place.kin + 1);
    link.dataset.kin = place.kin + 1;
    if (!place.day) return;
    link.href = place.day.address;
    link.dataset.date = place.day.iso;
    link.dataset.focus = "harmonic-" + i;
    link.title = place.day.long;
  });
}
