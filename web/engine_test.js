// The web page's engine under Node: for every row of the argument table
// (today 17 May 2024) and every whole report, the engine's view of the day
// must give the bytes that the native kinday prints; every other export
// takes any integer.
//
//   node engine_test.js build/web/kinday_engine.js build/test/kinday tests
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const { argumentTable, wholeReports, check, same, finish } = require("./browser_support.js");

const [enginePath, native, testsDir] = process.argv.slice(2);
if (!fs.existsSync(native)) {
  console.error(`no native kinday at ${native}: run cmake --workflow --preset test first`);
  process.exit(1);
}

// Returns the bytes the native kinday prints for one argument.
function nativeReport(argument) {
  return execFileSync(native, [argument]);
}

// Checks that the bytes `got` are the bytes `want`.
function sameBytes(got, want, what) {
  const shown = (bytes) => JSON.stringify(bytes.toString("latin1")).slice(0, 300);
  check(Buffer.compare(got, want) === 0, what, `got  ${shown(got)}\n  want ${shown(want)}`);
}

require(path.resolve(enginePath))().then((engine) => {
  // Returns the engine's view of the day `argument` selects (a string of
  // bytes, each character one byte, or null) over today, or null for none.
  function webView(argument, month, day, year) {
    let pointer = 0;
    if (argument !== null) {
      const bytes = Buffer.from(argument, "latin1");
      pointer = engine._malloc(bytes.length + 1);
      engine.HEAPU8.set(bytes, pointer);
      engine.HEAPU8[pointer + bytes.length] = 0;
    }
    const view = engine.UTF8ToString(engine._kinday_web_day_view(pointer, month, day, year));
    if (pointer !== 0) engine._free(pointer);
    return view ? JSON.parse(view) : null;
  }
  // Returns the report of that view, as bytes.
  const webReport = (argument, month, day, year) =>
    Buffer.from(webView(argument, month, day, year).report, "latin1");

  // Every export takes any integer: one outside its range gets its none.
  const text = (pointer) => (pointer === 0 ? null : engine.UTF8ToString(pointer));
  const edges = [-2147483648, -1, 2147483647];
  const nones = [
    // export, the arguments outside its range, its none, how to read it
    ["_kinday_web_kin_seal", [-1, 260, ...edges], -1, Number],
    ["_kinday_web_kin_tone", [-1, 260, ...edges], -1, Number],
    ["_kinday_web_kin_colour", [-1, 260, ...edges], -1, Number],
    ["_kinday_web_kin_is_portal", [-1, 260, ...edges], 0, Number],
    ["_kinday_web_kin_in_central_column", [-1, 260, ...edges], 0, Number],
    ["_kinday_web_kin_name", [-1, 260, ...edges], "", text],
    ["_kinday_web_seal_name", [-1, 20, ...edges], "", text],
    ["_kinday_web_tone_name", [-1, 13, ...edges], "", text],
    ["_kinday_web_colour_name", [-1, 4, ...edges], "", text],
    ["_kinday_web_colour_fill", [-1, 4, ...edges], "", text],
    ["_kinday_web_ics", [-1, 99, 9999, 32767, ...edges], null, text],
    ["_kinday_web_year_sheet", [-1, 98, 32768, ...edges], "", text],
    ["_kinday_web_date_address", [0, 20230229, 991231, 327680101, 19951301, ...edges], "", text],
    ["_kinday_web_date_iso", [0, 20230229, 991231, 327680101, ...edges], "", text],
    ["_kinday_web_date_month_name", [0, 20230229, 19951301, ...edges], "", text],
    ["_kinday_web_date_day", [0, 20230229, ...edges], 0, Number],
    ["_kinday_web_date_year", [0, 991231, ...edges], 0, Number],
  ];
  // The functions of two arguments, and of a date.
  const pairs = [
    ["_kinday_web_kin_of", [[-1, 0], [20, 0], [0, -1], [0, 13], [2147483647, 2147483647]], -1],
    ["_kinday_web_nth_day_of_kin", [[-1, 0, 1, 1, 2000], [260, 0, 1, 1, 2000], [0, -1, 1, 1, 2000],
      [0, 0, 2, 30, 2000], [0, 0, 13, 1, 2000], [0, 0, 1, 1, 99], [0, 0, 1, 1, 32768],
      [0, 0, 1, 1, -2147483648]], 0],
  ];
  function checkNones(when) {
    for (const [name, args, none, read] of nones) {
      for (const a of args) {
        const got = read(engine[name](a));
        same(got, none, `${name}(${a}), ${when}`);
      }
    }
    for (const [name, argLists, none] of pairs) {
      for (const a of argLists) {
        same(engine[name](...a), none, `${name}(${a}), ${when}`);
      }
    }
  }
  checkNones("before any view");
  // A year's sheet and its calendar file read no selected date: a view
  // after them is the view before them.
  const leap = webView("2-29-2024", 5, 17, 2024);
  const yearFile = text(engine._kinday_web_ics(2025));
  same(yearFile.split("BEGIN:VEVENT").length - 1, 365, "the file of 2025");
  same([100, 2025, 9998].map((y) => engine._kinday_web_ics(y) !== 0), [true, true, true], "the years that have a file");
  same(JSON.parse(text(engine._kinday_web_year_sheet(2023))).moons.length, 13, "the sheet of 2023");
  same(webView("2-29-2024", 5, 17, 2024), leap, "a view after a year's file and sheet");
  same([leap.kin, leap.moon.selected, leap.year.name], [131, 22, "Hechicero Arm\u00f3nico Blanco"],
    "29 February 2024: kin 132, the cell of 1 March, its year 2023");
  for (const row of argumentTable(testsDir)) {
    const first = row.args.length > 0 ? row.args[0] : null;
    const got = webReport(first, 5, 17, 2024);
    sameBytes(got, nativeReport(row.selects), `#${JSON.stringify(first)} selects ${row.selects}`);
    sameBytes(got.subarray(0, got.indexOf(10) + 1), Buffer.from(row.firstLine + "\n", "latin1"),
      `first line of #${JSON.stringify(first)}`);
  }
  for (const c of wholeReports(testsDir)) {
    sameBytes(webReport(c.argument, 5, 17, 2024), c.report, `whole report of ${c.argument}`);
    sameBytes(nativeReport(c.argument), c.report, `native whole report of ${c.argument}`);
  }
  // A long address costs nothing more than a short one: only its first
  // three fields are read.
  sameBytes(webReport("7-26-1995/" + "9".repeat(100000), 1, 1, 2000), nativeReport("7-26-1995"),
    "a long address");

  checkNones("after the views");
  // A today with no such month or day is no today.
  for (const [month, day] of [[0, 1], [13, 1], [1, 0], [1, 32], [-1, -1]]) {
    same(webView(null, month, day, 2024), null, `today ${month}/${day}/2024: no view`);
  }
  finish();
});
