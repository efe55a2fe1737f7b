#include "catalogue.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifndef KINDAY_LOCALEDIR
#define KINDAY_LOCALEDIR ""
#endif

namespace kinday {

const char* catalogue_directory = KINDAY_LOCALEDIR;

namespace {

// The languages that po/ translates, each a catalogue of its own.
constexpr std::array catalogue_languages{KINDAY_LANGUAGES};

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

// Returns whether everything below directory `path`, `depth` levels down,
// is a directory or a regular file that is owned safely.
bool safe_below(const std::string& path, int depth) {
  DIR* const dir = opendir(path.c_str());
  if (dir == nullptr) {
    return false;
  }
  bool safe = true;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") {
      continue;
    }
    std::string below = path;
    below += '/';
    below += name;
    struct stat info {};
    if (lstat(below.c_str(), &info) != 0 || !owned_safely(info) ||
        !(S_ISDIR(info.st_mode) || S_ISREG(info.st_mode)) ||
        (S_ISDIR(info.st_mode) &&
         (depth <= 1 || !safe_below(below, depth - 1)))) {
      safe = false;
      break;
    }
  }
  closedir(dir);
  return safe;
}

}  // namespace

bool is_trusted_tree(const char* directory) {
  std::array<char, PATH_MAX> resolved{};
  if (realpath(directory, resolved.data()) == nullptr) {
    return false;
  }
  // The directory and each one above it, to the root: a resolved path
  // holds no link, so each is what it names.
  std::string path = resolved.data();
  for (std::string above = path;;) {
    struct stat info {};
    if (lstat(above.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        !(above == path ? owned_safely(info) : safe_above(info))) {
      return false;
    }
    const std::size_t slash = above.rfind('/');
    if (above == "/" || slash == std::string::npos) {
      break;
    }
    above = slash == 0 ? "/" : above.substr(0, slash);
  }
  return safe_below(path, CATALOGUE_DEPTH);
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
