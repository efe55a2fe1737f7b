// The page's language: the one its address says (index.en.html), else the
// reader's choice kept on the device, else the first of the browser's
// languages that the page has (pt-BR and pt-PT are Portuguese, es-419
// Spanish), else English. The switch (#language) names each language in
// itself and changes the page's words at once, keeping its date, the
// reader's people and the place on the page; on a web server the address
// becomes that language's own.
// Uses: engine, WORDS, WORDS_BY_LANGUAGE, PAGE_LANGUAGE, view, say,
// paint, teachWords.
var LANGUAGE_KEY = "kinday.language";  // the reader's choice, kept
var FALLBACK_LANGUAGE = "en";

// Returns the reader's kept choice, or null for none or for a language
// the page does not have.
function keptLanguage() {
  try {
    var kept = localStorage.getItem(LANGUAGE_KEY);
    return Object.prototype.hasOwnProperty.call(WORDS_BY_LANGUAGE, kept) ? kept : null;
  } catch (e) {
    return null;  // a browser that keeps nothing
  }
}

// Returns the first of the browser's languages that the page has, by
// their primary subtag, else English (else the page's first language).
function browserLanguage() {
  var asked = navigator.languages && navigator.languages.length ? navigator.languages :
    [navigator.language || ""];
  for (var i = 0; i < asked.length; i++) {
    var primary = String(asked[i]).toLowerCase().split("-")[0];
    if (Object.prototype.hasOwnProperty.call(WORDS_BY_LANGUAGE, primary)) return primary;
  }
  return Object.prototype.hasOwnProperty.call(WORDS_BY_LANGUAGE, FALLBACK_LANGUAGE) ? FALLBACK_LANGUAGE :
    Object.keys(WORDS_BY_LANGUAGE)[0];
}

// Sets every word of the page's markup in the page's language: each
// element and attribute make_site.js marked, the help, the legend, the
// title and the switch's current language.
function applyPageWords() {
  var page = WORDS.page;
  document.documentElement.lang = WORDS.language;
  document.querySelectorAll("*").forEach(function (element) {
    for (var i = 0; i < element.attributes.length; i++) {
      var attribute = element.attributes[i].name;
      if (attribute.indexOf("data-w-") === 0) {
        element.setAttribute(attribute.slice(7), page[element.attributes[i].value]);
      }
    }
    var name = element.dataset && element.dataset.w;
    if (!name) return;
    if (name === "help") {
      element.textContent = "";
      page.help.forEach(function (entry) {
        element.appendChild(document.createElement("dt")).textContent = entry[0];
        // The table's own markup (<code>), never the reader's.
        element.appendChild(document.createElement("dd")).innerHTML = entry[1];
      });
    } else if (name === "legend") {
      var parts = page.legend.split("%s");
      element.textContent = parts[0];
      page.colours.forEach(function (colour, at) {
        if (at > 0) element.appendChild(document.createTextNode(", "));
        var swatch = element.appendChild(document.createElement("span"));
        swatch.className = "swatch";
        swatch.dataset.colour = at;
        element.appendChild(document.createTextNode(colour));
      });
      element.appendChild(document.createTextNode(parts.slice(1).join("%s")));
    } else {
      element.textContent = page[name];
    }
  });
  document.title = view ? document.title : page.title;
  document.getElementById("language").value = WORDS.language;
}

// Builds the switch: a choice for each language, named in itself.
function buildLanguages() {
  var select = document.getElementById("language");
  Object.keys(WORDS_BY_LANGUAGE).forEach(function (language) {
    var option = select.appendChild(new Option(WORDS_BY_LANGUAGE[language].page.language_name, language));
    option.lang = language;
  });
  select.value = WORDS.language;
  select.addEventListener("change", function () { setLanguage(select.value); });
}

// Speaks `language` from now on, and keeps the choice: the page's words,
// the engine's, and all the page shows, made again where it was.
function setLanguage(language) {
  if (!Object.prototype.hasOwnProperty.call(WORDS_BY_LANGUAGE, language) ||
      language === WORDS.language) return;
  try {
    localStorage.setItem(LANGUAGE_KEY, language);
  } catch (e) {
    // a browser that keeps nothing: the choice lasts as long as the page
  }
  var x = window.scrollX;
  var y = window.scrollY;
  WORDS = WORDS_BY_LANGUAGE[language];
  applyPageWords();
  if (PAGE_LANGUAGE !== null || /^https?:$/.test(location.protocol)) {
    // On a server, the address and the manifest become the language's.
    PAGE_LANGUAGE = language;
    history.replaceState(history.state, "",
        location.pathname.replace(/[^/]*$/, "index." + language + ".html") + location.hash);
    var manifest = document.querySelector("link[rel=manifest]");
    if (manifest) manifest.href = "manifest." + language + ".webmanifest";
  }
  if (engine) {
    teachWords();
    paint();
    buildGrid();
    buildFind();
    show();
    drawPeople();
  }
  window.scrollTo(x, y);
}

// The site names each language's address (hreflang) relative to its
// own, as it cannot know where it is hosted; the names go whole, as
// search engines read them, once it is.
document.querySelectorAll("link[rel=alternate][hreflang]").forEach(function (link) {
  link.setAttribute("href", link.href);
});

WORDS = WORDS_BY_LANGUAGE[PAGE_LANGUAGE || keptLanguage() || browserLanguage()];
buildLanguages();
applyPageWords();
