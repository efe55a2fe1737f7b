#include "standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifndef _WIN32
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#endif

namespace kinday {

text_encoding stdout_encoding() {
#ifdef _WIN32
  return text_encoding::latin1;
#else
  if (isatty(STDOUT_FILENO) == 0) {
    return text_encoding::latin1;
  }
  if (std::setlocale(LC_CTYPE, "") == nullptr) {
    return text_encoding::latin1;  // a locale that is not installed
  }
  const char* const codeset = nl_langinfo(CODESET);
  return std::strcmp(codeset, "UTF-8") == 0 ? text_encoding::utf8
                                            : text_encoding::latin1;
#endif
}

int flush_stdout() {
  // A line-buffered terminal fails inside printf, long before this flush:
  // the stream's error indicator is what tells.
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
    return 0;
  }
  const int error = errno;
  if (error != 0) {
    std::fprintf(stderr, "kinday: write error: %s\n", std::strerror(error));
  } else {
    std::fputs("kinday: write error\n", stderr);
  }
  return 1;
}

}  // namespace kinday
