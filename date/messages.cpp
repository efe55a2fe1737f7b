#include "messages.h"

#include <cstdio>
#include <cstring>

#ifdef KINDAY_NLS
#include <libintl.h>

#include <clocale>
#endif

#ifndef KINDAY_LOCALEDIR
#define KINDAY_LOCALEDIR ""
#endif

namespace kinday {

const char* catalogue_directory = KINDAY_LOCALEDIR;

namespace {

// Returns the translation of `message` in the user's language, or
// `message` itself where there is none.
const char* translated(const char* message) {
#ifdef KINDAY_NLS
  // LC_CTYPE too, so that gettext writes the letters in the codeset of
  // the user's locale. Nothing is written to standard output after this.
  std::setlocale(LC_MESSAGES, "");
  std::setlocale(LC_CTYPE, "");
  bindtextdomain("kinday", catalogue_directory);
  return dgettext("kinday", message);
#else
  return message;
#endif
}

}  // namespace

void report_error(const char* message, int error) {
  const char* const text = translated(message);
  if (error != 0) {
    std::fprintf(stderr, "kinday: %s: %s\n", text, std::strerror(error));
  } else {
    std::fprintf(stderr, "kinday: %s\n", text);
  }
}

}  // namespace kinday
