// The web page's engine under Node: for every row of the argument table
// (today 17 May 2024) and every whole report, the engine must give the
// bytes that the native kinday prints.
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
  // Returns the engine's report of `argument` (a string of bytes, each
  // character one byte, or null) over today, as bytes.
  function webReport(argument, month, day, year) {
    let pointer = 0;
    if (argument !== null) {
      const bytes = Buffer.from(argument, "latin1");
      pointer = engine._malloc(bytes.length + 1);
      engine.HEAPU8.set(bytes, pointer);
      engine.HEAPU8[pointer + bytes.length] = 0;
    }
    const report = engine._kinday_web_report(pointer, month, day, year);
    if (pointer !== 0) engine._free(pointer);
    let end = report;
    while (engine.HEAPU8[end] !== 0) end++;
    return Buffer.from(engine.HEAPU8.subarray(report, end));
  }

  // Every export takes any integer: one outside its range gets its none,
  // before any report and after one.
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
    ["_kinday_web_moon_cell", [-1, 28, 29, ...edges], 0, Number],
    ["_kinday_web_moon_also", [-1, 28, 29, ...edges], 0, Number],
    ["_kinday_web_moon_cell_kin", [-1, 28, 29, ...edges], -1, Number],
    ["_kinday_web_moon_year_name", [-1, 99, 32768, ...edges], "", text],
    ["_kinday_web_ics", [-1, 99, 9999, 32767, ...edges], null, text],
    ["_kinday_web_has_ics", [-1, 99, 9999, 32767, ...edges], 0, Number],
    ["_kinday_web_wave_day", [-1, 13, ...edges], 0, Number],
    ["_kinday_web_wave_kin", [-1, 13, ...edges], -1, Number],
    ["_kinday_web_date_address", [0, 20230229, 991231, 327680101, 19951301, ...edges], "", text],
    ["_kinday_web_date_iso", [0, 20230229, 991231, 327680101, ...edges], "", text],
    ["_kinday_web_date_month_name", [0, 20230229, 19951301, ...edges], "", text],
    ["_kinday_web_date_day", [0, 20230229, ...edges], 0, Number],
    ["_kinday_web_date_year", [0, 991231, ...edges], 0, Number],
    ["_kinday_web_castle_colour", [-1, 5, ...edges], "", text],
    ["_kinday_web_plasma_name", [-1, 7, ...edges], "", text],
    ["_kinday_web_nearest_day_of_kin", [-1, 260, ...edges], 0, Number],
    ["_kinday_web_harmonic_cell", [-1, 65, ...edges], "", text],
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
  checkNones("before any report");
  // What the selected date's functions give before there is one.
  for (const [name, none] of [["_kinday_web_kin", -1], ["_kinday_web_moon", -1],
    ["_kinday_web_selected_cell", -1], ["_kinday_web_moon_year", 0], ["_kinday_web_day_before", 0],
    ["_kinday_web_day_after", 0], ["_kinday_web_moon_before", 0], ["_kinday_web_moon_after", 0],
    ["_kinday_web_oracle_guide", -1], ["_kinday_web_oracle_analog", -1], ["_kinday_web_oracle_antipode", -1],
    ["_kinday_web_oracle_occult", -1], ["_kinday_web_wave_first_kin", -1], ["_kinday_web_castle", -1],
    ["_kinday_web_plasma", -1], ["_kinday_web_field_date", ""], ["_kinday_web_moon_title", ""],
    ["_kinday_web_wave_name", ""], ["_kinday_web_moon_year_span", ""], ["_kinday_web_moon_cells", 0],
    ["_kinday_web_moon_view", ""], ["_kinday_web_heptad", -1], ["_kinday_web_harmonic", -1],
    ["_kinday_web_selected_day", 0], ["_kinday_web_year_sheet", ""]]) {
    const got = engine[name]();
    same(typeof none === "string" ? text(got) : got, none, `${name}(), before any report`);
  }
  // A year's name and its calendar file read no selected date: they are
  // the same before the first report as after one, and leave it as it was.
  const yearName = text(engine._kinday_web_moon_year_name(2025));
  same(yearName, "Semilla Resonante Amarillo", "the name of 2025, before any report");
  const yearFile = text(engine._kinday_web_ics(2025));
  same(yearFile.split("BEGIN:VEVENT").length - 1, 365, "the file of 2025, before any report");
  same([100, 2025, 9998].map((y) => engine._kinday_web_has_ics(y)), [1, 1, 1], "the years that have a file");
  same(engine._kinday_web_kin(), -1, "no report after a year's file");
  webReport("2-29-2024", 5, 17, 2024);
  const title = text(engine._kinday_web_moon_title());
  same(text(engine._kinday_web_ics(2025)), yearFile, "the file of 2025, after a report");
  same(text(engine._kinday_web_moon_year_name(2025)), yearName, "the name of 2025, after a report");
  same([engine._kinday_web_kin(), engine._kinday_web_selected_cell(), text(engine._kinday_web_moon_title())],
    [131, 22, title], "the selected date, after a year's file and name");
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

  checkNones("after the reports");
  // A today with no such month or day is no today.
  for (const [month, day] of [[0, 1], [13, 1], [1, 0], [1, 32], [-1, -1]]) {
    same(engine._kinday_web_report(0, month, day, 2024), 0, `today ${month}/${day}/2024: no report`);
  }
  finish();
});
