// How the page's tests start Debian's Chromium: headless, with a profile
// of its own in the build tree, and off the network. No request leaves a
// test: every host name but 127.0.0.1 resolves to nothing, and the services that
// Chromium calls on its own stay off.
"use strict";

// Returns Chromium's command-line flags, with its profile in `profile`.
function chromiumFlags(profile) {
  const flags = [
    "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-quic",
    "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1", "--no-default-browser-check",
    "--disable-domain-reliability", "--disable-client-side-phishing-detection",
    "--disable-features=OptimizationHints,MediaRouter,Translate,AutofillServerCommunication",
    "--metrics-recording-only", "--no-pings", "--lang=en-US",
    `--user-data-dir=${profile}`,
  ];
  // Chromium will not start as root with its sandbox; the tests' users
  // are not root, and keep it.
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  return flags;
}

module.exports = { chromiumFlags };
