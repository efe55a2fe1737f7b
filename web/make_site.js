// Finishes the web page and makes the site around it, at build time:
//
//   build/web/kinday.html            the one-file page, its script (page.js)
//                                    inside it, with its Content
//                                    Security Policy: only its own inline
//                                    script and style (by hash) and its
//                                    WebAssembly
//   build/web/site/index.html        the same page for a web server, with
//                  manifest.webmanifest  its web app manifest (Spanish),
//                  sw.js                 a service worker that keeps the
//                                        site for offline use,
//                  icon-192.png, icon-512.png  icons drawn from the kin
//                                        grid, by the engine's own count,
//                  robots.txt
//
//   node make_site.js build/web/kinday_page.html build/web/kinday_engine.js build/web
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

const [pagePath, enginePath, outDir] = process.argv.slice(2);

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
  // The icon: the 13 columns of 20 kin on a dark ground, each kin a cell,
  // dark for a portal, light in the central column, else in its seal's
  // colour, as in the page's grid.
  // The theme colour, the page's darkest: the portals' fill.
  const theme = text(engine._kinday_web_portal_fill());
  const central = rgb(text(engine._kinday_web_central_column_fill()));
  // A portal's cell is darker than the ground, which is the portals' own
  // fill, so that it shows.
  const kinFill = [];
  for (let k = 0; k < 260; k++) {
    kinFill.push(engine._kinday_web_kin_is_portal(k) ? [0x11, 0x11, 0x11] :
      engine._kinday_web_kin_in_central_column(k) ? central :
        rgb(text(engine._kinday_web_colour_fill(engine._kinday_web_kin_colour(k)))));
  }
  const icon = (size) => {
    const margin = Math.round(size * 0.12);  // inside a maskable icon's safe zone
    const cellW = (size - 2 * margin) / 13;
    const cellH = (size - 2 * margin) / 20;
    return png(size, (x, y) => {
      const column = Math.floor((x - margin) / cellW);
      const row = Math.floor((y - margin) / cellH);
      if (column < 0 || column > 12 || row < 0 || row > 19) return rgb(theme);
      const inX = (x - margin) - column * cellW;
      const inY = (y - margin) - row * cellH;
      if (inX < 1 || inY < 1) return rgb(theme);  // the grid's lines
      return kinFill[column * 20 + row];
    });
  };

  // The page's script goes inside it, where the page names it.
  const script = fs.readFileSync(path.join(__dirname, "page.js"), "utf8");
  const page = fs.readFileSync(pagePath, "utf8").replace("<meta charset=\"utf-8\">",
    `<meta charset="utf-8">\n<meta name="theme-color" content="${theme}">`)
    .replace("<script src=\"page.js\"></script>", () => `<script>\n${script}</script>`);
  fs.writeFileSync(path.join(outDir, "kinday.html"), withPolicy(page, false));

  const site = path.join(outDir, "site");
  fs.mkdirSync(site, { recursive: true });
  const served = page.replace("<meta charset=\"utf-8\">", [
    "<meta charset=\"utf-8\">",
    "<link rel=\"manifest\" href=\"manifest.webmanifest\">",
    "<link rel=\"icon\" href=\"icon-192.png\" type=\"image/png\">",
    "<link rel=\"apple-touch-icon\" href=\"icon-192.png\">",
  ].join("\n"));
  const index = withPolicy(served, true);
  const files = {
    "index.html": index,
    "manifest.webmanifest": JSON.stringify({
      name: "kinday: la lectura kin de una fecha",
      short_name: "kinday",
      description: "La cuenta de 260 kin y el calendario de trece lunas, de día en día.",
      lang: "es",
      start_url: "./",
      scope: "./",
      display: "standalone",
      background_color: "#ffffff",
      theme_color: theme,
      icons: [
        { src: "icon-192.png", sizes: "192x192", type: "image/png", purpose: "any" },
        { src: "icon-512.png", sizes: "512x512", type: "image/png", purpose: "any" },
        { src: "icon-512.png", sizes: "512x512", type: "image/png", purpose: "maskable" },
      ],
    }, null, 2) + "\n",
    "icon-192.png": icon(192),
    "icon-512.png": icon(512),
    "robots.txt": "User-agent: *\nAllow: /\n",
  };
  files["sw.js"] = worker(files);
  for (const [name, content] of Object.entries(files)) {
    fs.writeFileSync(path.join(site, name), content);
  }
});
