// On a web server, the service worker (sw.js) keeps the site for offline
// use. When it cannot (a file missing from the host, or the worker served
// as something else than a script), the page says so and works on.
// Uses: WORDS, say.

// Says in #offline that this copy does not work offline, and `why`.
function notOffline(why) {
  var note = document.getElementById("offline");
  note.textContent = say(WORDS.script.offline, why);
  note.hidden = false;
}

if ("serviceWorker" in navigator && /^https?:$/.test(location.protocol)) {
  navigator.serviceWorker.register("sw.js").then(function (registration) {
    var installing = registration.installing;
    if (!installing) return;
    installing.addEventListener("statechange", function () {
      if (installing.state === "redundant" && !registration.active) {
        notOffline(WORDS.script.offline_files);
      }
    });
  }, function () {
    notOffline(WORDS.script.offline_worker);
  });
}
