// What the day means, beside the report (#meaning), from the day's view:
// its seal's and its tone's action, power and essence, and the tone's
// question, which is also the question of the moon of that tone.
// Uses: WORDS, say.

// Fills #meaning's list: a term for the seal and one for the tone, each
// with its keywords, and the tone's question.
function buildMeaning(day) {
  var list = document.querySelector("#meaning dl");
  list.textContent = "";
  var m = day.meaning;
  var parts = WORDS.script.meaning_parts;
  var add = function (term, words) {
    list.appendChild(document.createElement("dt")).textContent = term;
    var dd = list.appendChild(document.createElement("dd"));
    words.forEach(function (word, at) {
      if (at > 0) dd.appendChild(document.createTextNode(" \u00b7 "));
      dd.appendChild(document.createElement("span")).textContent = parts[at] + ": " + word;
    });
    return dd;
  };
  add(say(WORDS.script.meaning_seal, m.seal.name), [m.seal.action, m.seal.power, m.seal.essence])
      .dataset.meaning = "seal";
  var tone = add(say(WORDS.script.meaning_tone, m.tone.number, m.tone.name),
      [m.tone.action, m.tone.power, m.tone.essence]);
  tone.dataset.meaning = "tone";
  var question = list.appendChild(document.createElement("dd"));
  question.dataset.meaning = "question";
  question.textContent = say(WORDS.script.meaning_question, WORDS.engine.moon_names[m.tone.number - 1],
      m.tone.question);
}
