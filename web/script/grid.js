// The grid of the count: a row for each seal, a column for each run of
// kin from the Dragon to the Sol (13 of 20), the day's kin marked.
// Uses: engine, WORDS, cells, say, utf8, swatchOf.

// Builds the grid, in the page's language.
function buildGrid() {
  var grid = document.getElementById("grid");
  grid.textContent = "";
  cells.length = 0;
  var head = grid.insertRow();
  var corner = head.appendChild(document.createElement("th"));
  corner.className = "seal";
  corner.textContent = WORDS.script.seal;
  var rows = [];
  for (var s = 0; utf8(engine._kinday_web_seal_name(s)); s++) {
    var row = grid.insertRow();
    var label = row.appendChild(document.createElement("th"));
    label.className = "seal";
    label.appendChild(swatchOf(engine._kinday_web_kin_colour(s)));  // kin s, its seal's first
    label.appendChild(document.createTextNode(s + 1 + " "));
    var name = label.appendChild(document.createElement("span"));
    name.className = "name";
    name.textContent = utf8(engine._kinday_web_seal_name(s));
    rows.push(row);
  }
  for (var k = 0; engine._kinday_web_kin_seal(k) >= 0; k++) {
    var td = rows[engine._kinday_web_kin_seal(k)].insertCell();
    td.textContent = k + 1;
    td.title = say(WORDS.script.cell_title, k + 1, engine._kinday_web_kin_tone(k) + 1);
    if (engine._kinday_web_kin_is_portal(k)) td.classList.add("portal");
    if (engine._kinday_web_kin_in_central_column(k)) td.classList.add("central");
    cells.push(td);
  }
  for (var c = 1; c < rows[0].cells.length; c++) {
    head.appendChild(document.createElement("th")).textContent = c;
  }
}

// Marks kin `kin` (0..259, or -1 for none) in the grid and, once the
// report is painted and the page is already laid out, scrolls the grid
// to it, on a phone too, rather than laying the page out again for this
// alone.
function markKin(kin) {
  cells.forEach(function (td, k) {
    td.classList.toggle("selected", k === kin);
  });
  if (kin < 0) return;
  requestAnimationFrame(function () {
    setTimeout(function () {
      var scroll = document.querySelector(".scroll");
      var cell = cells[kin];
      // In the middle of what the seals' column leaves in view.
      var seals = cell.parentElement.cells[0].offsetWidth;
      scroll.scrollLeft = cell.offsetLeft - seals - (scroll.clientWidth - seals - cell.offsetWidth) / 2;
    }, 0);
  });
}
