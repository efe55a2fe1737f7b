// Sharing the day: the report's text and, on a web server, the page's
// address for that day (a file's address is of use to no one else),
// through the browser's share sheet where there is one, else copied to
// the clipboard; the page says which, or that neither is allowed.
// Uses: WORDS, view.

// Says `text` beside the share button.
function shareSaid(text) {
  document.getElementById("share-said").textContent = text;
}

// Copies `text` to the clipboard and says so, or says that it cannot.
function copyShared(text) {
  if (!navigator.clipboard || !navigator.clipboard.writeText) {
    shareSaid(WORDS.script.share_none);
    return;
  }
  navigator.clipboard.writeText(text).then(function () {
    shareSaid(WORDS.script.share_copied);
  }, function () {
    shareSaid(WORDS.script.share_none);
  });
}

// Shares the day the page shows.
function shareDay() {
  if (!view) return;
  var url = /^https?:$/.test(location.protocol) ? location.href.replace(/#.*$/, "") + view.day.address : "";
  var text = document.getElementById("report").textContent;
  var copied = url ? text + url + "\n" : text;
  shareSaid("");
  if (!navigator.share) {
    copyShared(copied);
    return;
  }
  var shared = { title: document.title, text: text };
  if (url) shared.url = url;
  navigator.share(shared).catch(function (e) {
    if (e && e.name === "AbortError") return;  // the reader closed the sheet
    copyShared(copied);
  });
}
