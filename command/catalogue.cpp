#include "catalogue.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifndef KINDAY_LOCALEDIR
#define KINDAY_LOCALEDIR ""
#endif

namespace kinday {

const char* catalogue_directory = KINDAY_LOCALEDIR;

namespace {

// The languages that po/ translates, each a catalogue of its own.
constexpr std::array catalogue_languages{KINDAY_MESSAGE_LANGUAGES};

// The depth of a catalogue below the directory: <language>/LC_MESSAGES/<file>.
constexpr int CATALOGUE_DEPTH = 3;

// Returns whether `info` is owned by root or by this user and is writable
// by no one else.
bool owned_safely(const struct stat& info) {
  return (info.st_uid == 0 || info.st_uid == geteuid()) &&
         (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Returns whether `info`, a directory above the catalogues, lets no one
// else change what lies below it: owned safely, or, as /tmp, owned by root
// or this user and sticky, so that others may add to it but not rename or
// remove what is not theirs.
bool safe_above(const struct stat& info) {
  return owned_safely(info) ||
         ((info.st_uid == 0 || info.st_uid == geteuid()) &&
          (info.st_mode & S_ISVTX) != 0);
}

// A path of the tree, in a buffer of its own: no allocation, so the
// command links the C library alone.
using path_buffer = std::array<char, PATH_MAX>;

// Returns whether everything below directory `path`, `depth` levels down,
// is a directory or a regular file that is owned safely. A name that does
// not fit the buffer is not safe.
bool safe_below(const char* path, int depth) {
  DIR* const dir = opendir(path);
  if (dir == nullptr) {
    return false;
  }
  bool safe = true;
  while (const dirent* entry = readdir(dir)) {
    const char* const name = entry->d_name;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
      continue;
    }
    path_buffer below{};
    const int n =
        std::snprintf(below.data(), below.size(), "%s/%s", path, name);
    struct stat info {};
    if (n <= 0 || static_cast<std::size_t>(n) >= below.size() ||
        lstat(below.data(), &info) != 0 || !owned_safely(info) ||
        !(S_ISDIR(info.st_mode) || S_ISREG(info.st_mode)) ||
        (S_ISDIR(info.st_mode) &&
         (depth <= 1 || !safe_below(below.data(), depth - 1)))) {
      safe = false;
      break;
    }
  }
  closedir(dir);
  return safe;
}

}  // namespace

bool is_trusted_tree(const char* directory) {
  path_buffer resolved{};
  if (realpath(directory, resolved.data()) == nullptr) {
    return false;
  }
  // The directory and each one above it, to the root: a resolved path
  // holds no link, so each is what it names. `above` is cut at its last
  // slash at each step.
  path_buffer above = resolved;
  for (bool first = true;; first = false) {
    struct stat info {};
    if (lstat(above.data(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        !(first ? owned_safely(info) : safe_above(info))) {
      return false;
    }
    char* const slash = std::strrchr(above.data(), '/');
    if (std::strcmp(above.data(), "/") == 0 || slash == nullptr) {
      break;
    }
    slash[slash == above.data() ? 1 : 0] = '\0';
  }
  return safe_below(resolved.data(), CATALOGUE_DEPTH);
}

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
  const bool fits = n > 0 && static_cast<unsigned>(n) < size;
  return fits && is_trusted_tree(out) ? out : configured;
}

}  // namespace kinday
