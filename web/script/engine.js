// What every view of the page shares: the engine (web_report.h and the
// rest), the page's words (WORDS, from web/words/<language>.json, which
// make_site.js puts before these files) and the forms of a date. The
// page's script computes no figure of its own: it lays out what the
// engine says. Text from the address is only ever set as text
// (textContent), never as markup.
"use strict";
var engine = null;  // the engine, once it runs

// Returns phrase `phrase` of the page's words with each "%s" and "%d"
// filled by the next of the other arguments, in order.
function say(phrase) {
  var args = Array.prototype.slice.call(arguments, 1);
  return phrase.replace(/%[sd]/g, function () { return args.length ? String(args.shift()) : ""; });
}

// Returns the NUL-terminated ISO-8859-1 bytes at ptr as text: each byte
// is the character of the same number.
function latin1(ptr) {
  var text = "";
  for (var b = engine.HEAPU8[ptr]; b !== 0; b = engine.HEAPU8[++ptr]) {
    text += String.fromCharCode(b);
  }
  return text;
}

// Returns the NUL-terminated UTF-8 text at ptr.
function utf8(ptr) {
  return engine.UTF8ToString(ptr);
}

// Gives the engine the page's own words where they are not its own
// (page_words.h): each is copied into the engine's memory, for good.
function teachWords() {
  if (WORDS.language === utf8(engine._kinday_web_words_language())) return;
  var copy = function (text) {
    var size = engine.lengthBytesUTF8(text) + 1;
    var ptr = engine._malloc(size);
    engine.stringToUTF8(text, ptr, size);
    return ptr;
  };
  Object.keys(WORDS.engine).forEach(function (name) {
    var namePtr = copy(name);
    [].concat(WORDS.engine[name]).forEach(function (text, index) {
      engine._kinday_web_set_word(namePtr, index, copy(text));
    });
  });
}

// A date as the engine gives it: an opaque number, 0 for none, which the
// engine also writes in each form the page needs.
function hashOf(date) { return latin1(engine._kinday_web_date_address(date)); }
function isoOf(date) { return latin1(engine._kinday_web_date_iso(date)); }
function monthNameOf(date) { return utf8(engine._kinday_web_date_month_name(date)); }

// Returns a date in the page's words, short: "26 julio 1995".
function shortDate(date) {
  return say(WORDS.script.short_date, engine._kinday_web_date_day(date), monthNameOf(date),
      engine._kinday_web_date_year(date));
}

// Returns a date in the page's words: "26 de julio de 1995".
function longDate(date) {
  return say(WORDS.script.long_date, engine._kinday_web_date_day(date), monthNameOf(date),
      engine._kinday_web_date_year(date));
}

// Returns a swatch in the fill of kin `kin`'s colour.
function swatchOf(kin) {
  var swatch = document.createElement("span");
  swatch.className = "swatch";
  swatch.style.background = utf8(engine._kinday_web_colour_fill(engine._kinday_web_kin_colour(kin)));
  return swatch;
}

// Gives the legend's swatches and the marked cells the engine's fills.
function paint() {
  var root = document.documentElement.style;
  root.setProperty("--portal-fill", utf8(engine._kinday_web_portal_fill()));
  root.setProperty("--central-fill", utf8(engine._kinday_web_central_column_fill()));
  document.querySelectorAll("#legend .swatch").forEach(function (swatch) {
    swatch.style.background = utf8(engine._kinday_web_colour_fill(Number(swatch.dataset.colour)));
  });
}

// Points link `id` at packed date `to`, or disables it when there is none.
function leadTo(id, to) {
  var link = document.getElementById(id);
  if (to) {
    link.href = hashOf(to);
    link.removeAttribute("aria-disabled");
  } else {
    link.removeAttribute("href");
    link.setAttribute("aria-disabled", "true");
  }
}
