#include "messages.h"

#include <array>
#include <cstdio>
#include <cstring>

#ifdef KINDAY_NLS
#include <libintl.h>
#include <unistd.h>

#include <climits>
#include <clocale>
#include <cwchar>
#include <cwctype>

#include "catalogue.h"
#endif

namespace kinday {
namespace {

// The longest translated message written, in bytes; the rest is cut.
constexpr std::size_t MESSAGE_SIZE = 512;
using message_text = std::array<char, MESSAGE_SIZE>;

#ifdef KINDAY_NLS
// Returns `text` in `out` (MESSAGE_SIZE bytes) without its control
// characters, C0, DEL and C1 as the locale's codeset writes them, nor a
// byte that is no letter of it: a catalogue may hold anything, and a
// terminal obeys such characters.
const char* printable(const char* text, message_text& out) {
  std::mbstate_t state{};
  const std::size_t length = std::strlen(text);
  std::size_t n = 0;
  for (std::size_t i = 0; i < length;) {
    wchar_t letter = 0;
    const std::size_t bytes =
        std::mbrtowc(&letter, text + i, length - i, &state);
    if (bytes == 0 || bytes > length - i) {  // no letter: skip the byte
      state = {};
      ++i;
      continue;
    }
    if (std::iswcntrl(static_cast<std::wint_t>(letter)) == 0 &&
        n + bytes < out.size()) {
      std::memcpy(out.data() + n, text + i, bytes);
      n += bytes;
    }
    i += bytes;
  }
  out[n] = '\0';
  return out.data();
}
#endif

// Returns the translation of `message` in the user's language, or
// `message` itself where there is none; `out` holds the translation.
const char* translated(const char* message,
                       [[maybe_unused]] message_text& out) {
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
  const char* const text = dgettext("kinday", message);
  return text == message ? message : printable(text, out);
#else
  return message;
#endif
}

}  // namespace

void report_error(const char* message, int error) {
  message_text shown{};
  const char* const text = translated(message, shown);
  if (error != 0) {
    std::fprintf(stderr, "kinday: %s: %s\n", text, std::strerror(error));
  } else {
    std::fprintf(stderr, "kinday: %s\n", text);
  }
}

}  // namespace kinday
