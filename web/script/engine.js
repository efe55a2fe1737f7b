// What every view of the page shares, and the one place where the names
// they share are declared: the engine (day_view.h and the rest), the
// page's words in its language (WORDS, one of WORDS_BY_LANGUAGE, from
// web/words/<language>.json, which make_site.js puts before these files
// with PAGE_LANGUAGE, the language of the page's address, or null), the
// day the page shows (view) and the forms of a date. The page's script computes no figure of its own: it lays out
// what the engine says. Text from the address is only ever set as text
// (textContent), never as markup. Each file after this one says at its
// top which of these names it uses.
"use strict";
var engine = null;  // the engine, once it runs
var WORDS = null;   // the words of the page's language (language.js)
var view = null;    // the day the page shows (day_view.h), null for none
var cells = [];     // the grid's cell of each kin (grid.js)
// The year whose calendar file is offered, null for none; undefined until
// the first day is shown.
var calendarYear;
var pause = null;   // the date field's pause before it is followed (day.js)
var people = [];    // the reader's people, in order (people.js)
// What of the people is kept (people_store.js): `state` is "ok",
// "blocked" (the browser keeps nothing, or no more), or "broken" (the
// stored value cannot be read: it is kept as it is, `raw`, and never
// written over until the reader clears it).
var store = { state: "ok", raw: null };

// Returns today in the browser's time zone as [month, day, year]: the
// today the page gives the engine.
function todayParts() {
  var now = new Date();
  return [now.getMonth() + 1, now.getDate(), now.getFullYear()];
}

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

// Gives the engine the words of the page's language (page_words.h): its
// own language's are its own, and another's are copied into the engine's
// memory once, for good, and given to it again at each change of language.
// A word of a record is named by its path ("report.seal_names"), and the
// null of the engine's own language (its report) gives nothing.
var taughtWords = {};  // by language: the [name, index, text] of each word
function teachWords() {
  engine._kinday_web_use_built_in_words();
  if (WORDS.language === utf8(engine._kinday_web_words_language())) return;
  if (!taughtWords[WORDS.language]) {
    var copy = function (text) {
      var size = engine.lengthBytesUTF8(text) + 1;
      var ptr = engine._malloc(size);
      engine.stringToUTF8(text, ptr, size);
      return ptr;
    };
    var words = [];
    var walk = function (prefix, table) {
      Object.keys(table).forEach(function (key) {
        var value = table[key];
        if (value === null) return;
        if (typeof value === "object" && !Array.isArray(value)) {
          walk(prefix + key + ".", value);
          return;
        }
        var namePtr = copy(prefix + key);
        [].concat(value).forEach(function (text, index) { words.push([namePtr, index, copy(text)]); });
      });
    };
    walk("", WORDS.engine);
    taughtWords[WORDS.language] = words;
  }
  taughtWords[WORDS.language].forEach(function (word) {
    engine._kinday_web_set_word(word[0], word[1], word[2]);
  });
}

// A date as the views give it: {iso, address, day, month, year,
// monthShort, long, short}, its forms (json.h), of which the page writes a
// whole date in two only: long ("26 de julio de 1995") and short ("26 jul
// 1995"). The finder's dates come packed (date_forms.h), 0 for none, and
// dateOf gives their forms but monthShort.
function dateOf(packed) {
  if (!packed) return null;
  return { iso: latin1(engine._kinday_web_date_iso(packed)),
    address: latin1(engine._kinday_web_date_address(packed)),
    day: engine._kinday_web_date_day(packed), month: utf8(engine._kinday_web_date_month_name(packed)),
    year: engine._kinday_web_date_year(packed), long: utf8(engine._kinday_web_date_long(packed)),
    short: utf8(engine._kinday_web_date_short(packed)) };
}

// Returns a swatch in the fill of colour `colour` 0..3.
function swatchOf(colour) {
  var swatch = document.createElement("span");
  swatch.className = "swatch";
  swatch.style.background = utf8(engine._kinday_web_colour_fill(colour));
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

// Points link `id` at date `to` of a view, or disables it when there is
// none.
function leadTo(id, to) {
  var link = document.getElementById(id);
  if (to) {
    link.href = to.address;
    link.removeAttribute("aria-disabled");
  } else {
    link.removeAttribute("href");
    link.setAttribute("aria-disabled", "true");
  }
}
