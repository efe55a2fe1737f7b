// The day's week of the moon (its heptad) and its kin's harmonic.

// Fills #heptad: the week's colour and words, or nothing on the day out
// of time.
function buildHeptad() {
  var heptad = engine._kinday_web_heptad();
  var shown = document.getElementById("heptad");
  shown.textContent = "";
  if (heptad < 0) {
    delete shown.dataset.heptad;
    return;
  }
  shown.dataset.heptad = heptad + 1;
  var swatch = shown.appendChild(document.createElement("span"));
  swatch.className = "swatch";
  swatch.style.background = utf8(engine._kinday_web_colour_fill(heptad));
  shown.appendChild(document.createTextNode(say(WORDS.script.heptad, WORDS.script.heptad_names[heptad],
      WORDS.script.heptad_words[heptad])));
}

// Fills #harmonic: its number and its seals' cell, in the report's words,
// and a link to the day nearest the selected date of each of its four
// kin.
function buildHarmonic() {
  var harmonic = engine._kinday_web_harmonic();
  var shown = document.getElementById("harmonic");
  shown.dataset.harmonic = harmonic + 1;
  shown.textContent = say(WORDS.script.harmonic, harmonic + 1,
      latin1(engine._kinday_web_harmonic_cell(harmonic))) + ": ";
  for (var i = 0; i < engine._kinday_web_harmonic_length(); i++) {
    var kin = harmonic * engine._kinday_web_harmonic_length() + i;
    var day = engine._kinday_web_nearest_day_of_kin(kin);
    if (i > 0) shown.appendChild(document.createTextNode(", "));
    var link = shown.appendChild(document.createElement(day ? "a" : "span"));
    link.textContent = say(WORDS.script.kin, kin + 1);
    link.dataset.kin = kin + 1;
    if (!day) continue;
    link.href = hashOf(day);
    link.dataset.date = isoOf(day);
    link.dataset.focus = "harmonic-" + i;
    link.title = longDate(day);
  }
}
