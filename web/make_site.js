// Finishes the web page and makes the site around it, at build time:
//
//   build/web/kinday.html            the one-file page, its script (script/)
//                                    and the words of every language
//                                    (words/) inside it, which speaks the
//                                    reader's language, with its Content
//                                    Security Policy: only its own inline
//                                    script and style (by hash) and its
//                                    WebAssembly
//   build/web/site/index.html        the same page for a web server, with
//                  manifest.webmanifest  its web app manifest (the first
//                                        language's),
//                  index.L.html,         for each language L, the page
//                  manifest.L.webmanifest  in L and its manifest,
//                  sw.js                 a service worker that keeps the
//                                        site for offline use,
//                  icon-192.png, icon-512.png  icons drawn from the kin
//                                        grid, by the engine's own count,
//                  robots.txt
//
//   node make_site.js build/web/kinday_page.html build/web/kinday_engine.js build/web \
//     web/words/es.json [web/words/L.json...]   (the first the engine's own)
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

// Returns the service worker of a site whose files are `files` (name to
// content, sw.js aside): its list holds each file with its SHA-256, as
// subresource integrity writes it, and its version is a hash of that list,
// so that a change to any file is a new version.
function worker(files) {
  const integrity = (content) => "sha256-" + crypto.createHash("sha256").update(content).digest("base64");
  const kept = Object.keys(files).sort().map((name) => [name, integrity(files[name])]);
  kept.unshift(["./", integrity(files["index.html"])]);
  const version = crypto.createHash("sha256").update(JSON.stringify(kept)).digest("hex").slice(0, 16);
  return fs.readFileSync(path.join(__dirname, "sw.js"), "utf8")
    .replace("@VERSION@", version)
    .replace("@FILES@", JSON.stringify(kept));
}
module.exports = { worker };
if (require.main !== module) return;

const [pagePath, enginePath, outDir, ...wordsPaths] = process.argv.slice(2);

// The page's script, its files in the order they run (each in script/).
const SCRIPT = ["engine.js", "language.js", "grid.js", "moon.js", "meaning.js", "oracle_wave.js",
  "week.js", "finder.js", "calendar_file.js", "year_sheet.js", "share.js", "people_store.js", "people.js",
  "day.js", "offline.js", "start.js"];

// Returns `text` as HTML text, for an element or an attribute.
function escaped(text) {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;");
}

// Returns the help as its list of terms, whose texts are the table's own
// markup, and the legend with a swatch before each colour, in the words
// of `page` (a table's "page"); the page's script makes them so too.
const specials = {
  help: (page) => page.help.map(([term, text]) => `<dt>${escaped(term)}</dt><dd>${text}</dd>`).join("\n"),
  legend: (page) => page.legend.replace("%s", page.colours.map((name, colour) =>
    `<span class="swatch" data-colour="${colour}"></span>${escaped(name)}`).join(", ")),
};

// Returns `html` with each name in double brackets replaced by its word of
// `words` (a table of words/), and marked with its name for the page's
// script, which sets the words of another language: an element whose
// whole text is a word gets data-w="name", an attribute whose value is
// one data-w-<attribute>="name", and the help, a list of its own, gets
// data-w="help". A name the table lacks is an error.
function withWords(html, words) {
  const page = words.page;
  const word = (name) => {
    if (typeof page[name] !== "string") throw new Error(`${words.language}: no word "${name}" for the page`);
    return page[name];
  };
  return html
    .replace(/\[\[help\]\]/, () => `<dl data-w="help">\n${specials.help(page)}\n</dl>`)
    .replace(/<html lang="\[\[language\]\]">/, () => `<html lang="${escaped(words.language)}">`)
    .replace(/<([a-z0-9]+)([^>]*)>\[\[([a-z_]+)\]\]<\/\1>/g, (mark, tag, attributes, name) =>
      `<${tag}${attributes} data-w="${name}">${specials[name] ? specials[name](page) : escaped(word(name))}</${tag}>`)
    .replace(/ ([a-z-]+)="\[\[([a-z_]+)\]\]"/g, (mark, attribute, name) =>
      ` ${attribute}="${escaped(word(name))}" data-w-${attribute}="${name}"`)
    .replace(/\[\[([a-z_]+)\]\]/, (mark) => { throw new Error(`${mark}: a word the page cannot mark`); });
}

// Returns the page's script: the words of every language (`tables`), the
// language its address says (`language`, or null for the reader's own),
// then its files, without their lines of comment (each file's comments
// are for its readers, not the page's).
function scriptOf(tables, language) {
  const all = Object.fromEntries(tables.map((words) =>
    [words.language, { language: words.language, page: words.page, script: words.script, engine: words.engine }]));
  const code = (name) => fs.readFileSync(path.join(__dirname, "script", name), "utf8")
    .split("\n").filter((line) => !/^\s*\/\//.test(line)).join("\n");
  return `var WORDS_BY_LANGUAGE = ${JSON.stringify(all)};\nvar PAGE_LANGUAGE = ${JSON.stringify(language)};\n` +
    SCRIPT.map(code).join("\n");
}

// Returns the CSP hash source of an inline script's or style's text.
function hashSource(text) {
  return `'sha256-${crypto.createHash("sha256").update(text, "utf8").digest("base64")}'`;
}

// Returns `html` with its Content Security Policy: nothing but its own
// inline scripts and styles, its WebAssembly, and, on a server, its own
// origin's manifest, icons and worker.
function withPolicy(html, site) {
  const scripts = [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)].map((m) => hashSource(m[1]));
  const styles = [...html.matchAll(/<style>([\s\S]*?)<\/style>/g)].map((m) => hashSource(m[1]));
  const policy = [
    "default-src 'none'",
    `script-src ${scripts.join(" ")} 'wasm-unsafe-eval'`,
    `style-src ${styles.join(" ")}`,
    site ? "img-src 'self'" : "img-src 'none'",
    site ? "manifest-src 'self'" : null,
    site ? "worker-src 'self'" : null,
    site ? "connect-src 'self'" : null,
    "base-uri 'none'",
    "form-action 'none'",
  ].filter(Boolean).join("; ");
  return html.replace("<meta charset=\"utf-8\">",
    `<meta charset="utf-8">\n<meta http-equiv="Content-Security-Policy" content="${policy}">`);
}

// Returns a PNG of `size` x `size` pixels, RGBA, from `pixel(x, y)`.
function png(size, pixel) {
  const crcTable = [];
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    crcTable.push(c >>> 0);
  }
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, "ascii");
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, tail]);
  };
  const rows = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; y++) {
    rows[y * (size * 4 + 1)] = 0;  // no filter
    for (let x = 0; x < size; x++) {
      const [r, g, b] = pixel(x, y);
      rows.set([r, g, b, 255], y * (size * 4 + 1) + 1 + x * 4);
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8);  // 8 bits, RGBA
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header), chunk("IDAT", zlib.deflateSync(rows, { level: 9 })),
    chunk("IEND", Buffer.alloc(0))]);
}

// Returns "#rrggbb" as [r, g, b].
function rgb(hex) {
  return [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
}

require(path.resolve(enginePath))().then((engine) => {
  const text = (pointer) => {
    let s = "";
    for (let b = engine.HEAPU8[pointer]; b !== 0; b = engine.HEAPU8[++pointer]) s += String.fromCharCode(b);
    return s;
  };
  // The icon: the columns of 20 kin (13) on a dark ground, each kin a cell,
  // dark for a portal, light in the central column, else in its seal's
  // colour, as in the page's grid.
  // The theme colour, the page's darkest: the portals' fill.
  const theme = text(engine._kinday_web_portal_fill());
  const central = rgb(text(engine._kinday_web_central_column_fill()));
  // A portal's cell is darker than the ground, which is the portals' own
  // fill, so that it shows.
  const kinCount = engine._kinday_web_kin_count();
  const sealCount = engine._kinday_web_seal_count();
  const columnCount = kinCount / sealCount;
  const kinFill = [];
  for (let k = 0; k < kinCount; k++) {
    kinFill.push(engine._kinday_web_kin_is_portal(k) ? [0x11, 0x11, 0x11] :
      engine._kinday_web_kin_in_central_column(k) ? central :
        rgb(text(engine._kinday_web_colour_fill(engine._kinday_web_kin_colour(k)))));
  }
  const icon = (size) => {
    const margin = Math.round(size * 0.12);  // inside a maskable icon's safe zone
    const cellW = (size - 2 * margin) / columnCount;
    const cellH = (size - 2 * margin) / sealCount;
    return png(size, (x, y) => {
      const column = Math.floor((x - margin) / cellW);
      const row = Math.floor((y - margin) / cellH);
      if (column < 0 || column >= columnCount || row < 0 || row >= sealCount) return rgb(theme);
      const inX = (x - margin) - column * cellW;
      const inY = (y - margin) - row * cellH;
      if (inX < 1 || inY < 1) return rgb(theme);  // the grid's lines
      return kinFill[column * sealCount + row];
    });
  };

  // The pages: each holds the words of every language, its markup in one
  // of them, and its script inside it, where the page names it. The
  // one-file page and the site's index speak the reader's language, their
  // markup the first's; the site's index.<language>.html speaks its own,
  // each with its manifest, and names the others (hreflang).
  const shell = fs.readFileSync(pagePath, "utf8").replace("<meta charset=\"utf-8\">",
    `<meta charset="utf-8">\n<meta name="theme-color" content="${theme}">`);
  const tables = wordsPaths.map((p) => JSON.parse(fs.readFileSync(p, "utf8")));
  const first = tables[0];
  const site = path.join(outDir, "site");
  fs.mkdirSync(site, { recursive: true });
  const pageOf = (words, language, head) => withWords(shell, words)
    .replace("<meta charset=\"utf-8\">", () => ["<meta charset=\"utf-8\">", ...head].join("\n"))
    .replace("<script src=\"script/\"></script>", () => `<script>\n${scriptOf(tables, language)}</script>`);
  fs.writeFileSync(path.join(outDir, "kinday.html"), withPolicy(pageOf(first, null, []), false));
  const alternates = [...tables.map((words) =>
    `<link rel="alternate" hreflang="${words.language}" href="index.${words.language}.html">`),
  "<link rel=\"alternate\" hreflang=\"x-default\" href=\"./\">"];
  const siteHead = (manifest) => [
    `<link rel="manifest" href="${manifest}">`,
    "<link rel=\"icon\" href=\"icon-192.png\" type=\"image/png\">",
    "<link rel=\"apple-touch-icon\" href=\"icon-192.png\">",
    ...alternates,
  ];
  // A manifest in the words of `words`, whose app starts at `start`.
  const manifestOf = (words, start) => JSON.stringify({
    name: words.page.title,
    short_name: "kinday",
    description: words.page.app_description,
    lang: words.language,
    start_url: start,
    scope: "./",
    display: "standalone",
    background_color: "#ffffff",
    theme_color: theme,
    icons: [
      { src: "icon-192.png", sizes: "192x192", type: "image/png", purpose: "any" },
      { src: "icon-512.png", sizes: "512x512", type: "image/png", purpose: "any" },
      { src: "icon-512.png", sizes: "512x512", type: "image/png", purpose: "maskable" },
    ],
  }, null, 2) + "\n";
  const files = {
    "index.html": withPolicy(pageOf(first, null, siteHead("manifest.webmanifest")), true),
    "manifest.webmanifest": manifestOf(first, "./"),
  };
  for (const words of tables) {
    const language = words.language;
    files[`index.${language}.html`] = withPolicy(pageOf(words, language, siteHead(`manifest.${language}.webmanifest`)), true);
    files[`manifest.${language}.webmanifest`] = manifestOf(words, `index.${language}.html`);
  }
  Object.assign(files, {
    "icon-192.png": icon(192),
    "icon-512.png": icon(512),
    "robots.txt": "User-agent: *\nAllow: /\n",
  });
  files["sw.js"] = worker(files);
  for (const [name, content] of Object.entries(files)) {
    fs.writeFileSync(path.join(site, name), content);
  }
});
