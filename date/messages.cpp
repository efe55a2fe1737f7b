#include "messages.h"

#include <cstdio>
#include <cstring>

#ifdef KINDAY_NLS
#include <libintl.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <clocale>
#endif

#ifndef KINDAY_LOCALEDIR
#define KINDAY_LOCALEDIR ""
#endif
namespace kinday {

const char* catalogue_directory = KINDAY_LOCALEDIR;

#ifdef KINDAY_NLS
// The languages that po/ translates, each a catalogue of its own.
constexpr std::array catalogue_languages{KINDAY_LANGUAGES};

const char* catalogue_directory_for(const char* configured,
                                    const char* executable, char* out,
                                    unsigned size) {
  for (const char* language : catalogue_languages) {
    const int n = std::snprintf(out, size, "%s/%s/LC_MESSAGES/kinday.mo",
                                configured, language);
    if (n > 0 && static_cast<unsigned>(n) < size && access(out, R_OK) == 0) {
      return configured;
    }
  }
  const char* const slash = std::strrchr(executable, '/');
  if (slash == nullptr) {
    return configured;
  }
  const int n = std::snprintf(out, size, "%.*s/../share/locale",
                              static_cast<int>(slash - executable), executable);
  return n > 0 && static_cast<unsigned>(n) < size ? out : configured;
}
#endif

namespace {

// Returns the translation of `message` in the user's language, or
// `message` itself where there is none.
const char* translated(const char* message) {
#ifdef KINDAY_NLS
  // LC_CTYPE too, so that gettext writes the letters in the codeset of
  // the user's locale. Nothing is written to standard output after this.
  std::setlocale(LC_MESSAGES, "");
  std::setlocale(LC_CTYPE, "");
  std::array<char, PATH_MAX> executable{};
  const ssize_t n =
      readlink("/proc/self/exe", executable.data(), executable.size() - 1);
  executable[n > 0 ? static_cast<std::size_t>(n) : 0] = '\0';
  std::array<char, PATH_MAX + 32> directory{};
  bindtextdomain("kinday",
                 catalogue_directory_for(catalogue_directory, executable.data(),
                                         directory.data(), directory.size()));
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
