#include "messages.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "child.h"
#include "entry.h"
#include "scratch_dir.h"
#include "test_locale.h"

namespace kinday {
namespace {

enum class failure {
  clock,   // the clock gives no date and there is no argument
  write,   // standard output is /dev/full
  closed,  // standard output is a closed descriptor
};

// Runs the program in a child process, with the catalogues of the build
// tree (or of `catalogues`), no locale variable but the NAME=value settings
// given, and the failure given; returns its exit status and what it said
// on standard error.
testing::run_result run_failing(
    failure what, const std::vector<std::string>& settings,
    const char* catalogues = KINDAY_BUILD_LOCALEDIR) {
  return testing::run_in_child([&] {
    std::vector<std::string> names;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string setting = *e;
      if (setting.rfind("LANG", 0) == 0 || setting.rfind("LC_", 0) == 0) {
        names.push_back(setting.substr(0, setting.find('=')));
      }
    }
    for (const std::string& name : names) {
      unsetenv(name.c_str());
    }
    for (const std::string& setting : settings) {
      const auto eq = setting.find('=');
      setenv(setting.substr(0, eq).c_str(), setting.substr(eq + 1).c_str(), 1);
    }
    catalogue_directory = catalogues;
    if (what == failure::closed) {
      close(STDOUT_FILENO);
    } else {
      dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
    }
    const civil_date today{7, 26, 1995};
    const char* argv[] = {"kinday", nullptr};
    _exit(run(1, argv, what == failure::clock ? nullptr : &today));
  });
}

TEST(Messages, InTheLanguageOfLcMessages) {
  std::string why;
  const std::string locpath = testing::copied_utf8_locale("es_ES.UTF-8", why);
  if (locpath.empty()) {
    GTEST_SKIP() << why;
  }
  const std::string clock_es =
      "kinday: no se puede leer la fecha de hoy del reloj del sistema\n";
  const std::string clock_en =
      "kinday: cannot read today's date from the system clock\n";
  const struct {
    failure what;
    const char* reason_en;
    const char* reason_es;        // UTF-8, as es_ES.UTF-8 writes it
    const char* reason_es_ascii;  // as a C LC_CTYPE writes it
  } write_failures[] = {
      {failure::write, "No space left on device",
       "No queda espacio en el dispositivo",
       "No queda espacio en el dispositivo"},
      {failure::closed, "Bad file descriptor",
       "Descriptor de fichero err\303\263neo", "Descriptor de fichero err?neo"},
  };
  const bool libc_speaks_spanish =
      access("/usr/share/locale/es/LC_MESSAGES/libc.mo", R_OK) == 0;
  const struct {
    std::vector<std::string> settings;
    bool spanish;
    bool utf8;  // whether LC_CTYPE is UTF-8, so that "\303\263" can show
  } cases[] = {
      {{"LANG=es_ES.UTF-8"}, true, true},
      {{"LC_MESSAGES=es_ES.UTF-8"}, true, false},  // "err?neo", in ASCII
      {{"LANG=C", "LC_ALL=es_ES.UTF-8"}, true, true},
      {{"LANG=es_ES.UTF-8", "LC_ALL=C"}, false, false},
      {{"LANG=es_ES.UTF-8", "LC_MESSAGES=C"}, false, true},
      {{"LANG=C"}, false, false},
      {{}, false, false},
  };
  for (const auto& c : cases) {
    std::vector<std::string> settings = c.settings;
    settings.push_back(locpath);
    std::string shown;
    for (const std::string& s : c.settings) {
      shown += s + " ";
    }
    const testing::run_result clock = run_failing(failure::clock, settings);
    EXPECT_EQ(clock.status, 1) << shown;
    EXPECT_EQ(clock.err, c.spanish ? clock_es : clock_en) << shown;

    // The whole line, the C library's reason too: in the user's language,
    // with its letters, once the locale is set (where libc-l10n has the
    // C library's own Spanish).
    const bool reasons = !c.spanish || libc_speaks_spanish;
    for (const auto& f : write_failures) {
      const testing::run_result write = run_failing(f.what, settings);
      EXPECT_EQ(write.status, 1) << shown;
      const std::string prefix =
          c.spanish ? "kinday: error de escritura: " : "kinday: write error: ";
      if (reasons) {
        const char* reason = !c.spanish ? f.reason_en
                             : c.utf8   ? f.reason_es
                                        : f.reason_es_ascii;
        EXPECT_EQ(write.err, prefix + reason + "\n") << shown;
      } else {
        EXPECT_EQ(write.err.rfind(prefix, 0), 0U) << shown << write.err;
      }
    }
  }
}

// Writes a catalogue of `translations` (message, translation), in UTF-8,
// to `path`, as msgfmt lays one out; returns whether it could.
bool write_catalogue(
    const std::string& path,
    std::vector<std::pair<std::string, std::string>> translations) {
  translations.emplace_back("", "Content-Type: text/plain; charset=UTF-8\n");
  std::sort(translations.begin(), translations.end());  // gettext bisects
  const auto count = static_cast<std::uint32_t>(translations.size());
  std::vector<std::uint32_t> words{0x950412de,     0, count, 28,
                                   28 + 8 * count, 0, 0};
  std::string strings;
  const std::uint32_t start = 28 + 16 * count;
  std::vector<std::uint32_t> originals;
  std::vector<std::uint32_t> translated;
  for (std::vector<std::uint32_t>* side : {&originals, &translated}) {
    for (const auto& [message, translation] : translations) {
      const std::string& text = side == &originals ? message : translation;
      side->push_back(static_cast<std::uint32_t>(text.size()));
      side->push_back(start + static_cast<std::uint32_t>(strings.size()));
      strings += text;
      strings += '\0';
    }
  }
  words.insert(words.end(), originals.begin(), originals.end());
  words.insert(words.end(), translated.begin(), translated.end());
  std::filesystem::create_directories(
      std::filesystem::path(path).parent_path());
  const int fd = testing::create_new_file(path);
  if (fd < 0) {
    return false;
  }
  const auto size = static_cast<ssize_t>(words.size() * sizeof words[0]);
  const bool written =
      write(fd, words.data(), static_cast<std::size_t>(size)) == size &&
      write(fd, strings.data(), strings.size()) ==
          static_cast<ssize_t>(strings.size());
  chmod(path.c_str(), 0644);
  return close(fd) == 0 && written;
}

// Returns the translations of a hostile catalogue: a terminal's title
// set, a bell, and C1's CSI, around the words.
std::vector<std::pair<std::string, std::string>> hostile() {
  return {
      {"write error", "\033]0;owned\007esc\302\233rito"},
      {"cannot read today's date from the system clock",
       "\033[2J\033]0;owned\007sin reloj"},
  };
}

TEST(Messages, TranslationsLoseTheirControlCharacters) {
  std::string why;
  const std::string locpath = testing::copied_utf8_locale("es_ES.UTF-8", why);
  if (locpath.empty()) {
    GTEST_SKIP() << why;
  }
  const testing::scratch_dir dir;
  ASSERT_TRUE(
      write_catalogue(dir.path + "/es/LC_MESSAGES/kinday.mo", hostile()));
  const struct {
    failure what;
    const char* starts;
  } cases[] = {
      {failure::write, "kinday: ]0;ownedescrito: "},
      {failure::clock, "kinday: [2J]0;ownedsin reloj\n"},
  };
  for (const auto& c : cases) {
    const testing::run_result said =
        run_failing(c.what, {"LANG=es_ES.UTF-8", locpath}, dir.path.c_str());
    EXPECT_EQ(said.status, 1);
    EXPECT_EQ(said.err.rfind(c.starts, 0), 0U) << said.err;
  }
}

// Returns a tree as an unpacked archive lays it out, at `parent`: its
// bin/kinday, a copy of the built one, and share/locale with the build's
// Spanish catalogue.
std::string unpacked_tree(const std::string& parent) {
  namespace fs = std::filesystem;
  const std::string locale = parent + "/share/locale/es/LC_MESSAGES";
  fs::create_directories(parent + "/bin");
  fs::create_directories(locale);
  fs::copy_file(KINDAY_EXE, parent + "/bin/kinday");
  fs::copy_file(KINDAY_BUILD_LOCALEDIR "/es/LC_MESSAGES/kinday.mo",
                locale + "/kinday.mo");
  return parent;
}

// Returns whether `path` and every directory above it belong to root or
// to this user and no one else may write them (above it, a sticky
// directory will do): worked out here, from stat alone.
bool owned_all_the_way_up(std::string path) {
  for (bool first = true;; first = false) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 ||
        (info.st_uid != 0 && info.st_uid != geteuid())) {
      return false;
    }
    const bool others_write = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    if (others_write && (first || (info.st_mode & S_ISVTX) == 0)) {
      return false;
    }
    if (path == "/") {
      return true;
    }
    path = std::filesystem::path(path).parent_path().string();
  }
}

TEST(Catalogue, BesideTheExecutableOnlyWhereNoOneElseWrites) {
  // A tree in the build's own directory, whose owner and modes this test
  // sets: trusted as it is made, and no longer after each change below.
  const testing::scratch_dir build(KINDAY_TEST_SCRATCH);
  ASSERT_FALSE(build.path.empty());
  // Whether the new, empty directory can hold a trusted tree is told
  // apart from the code under test, which must agree.
  EXPECT_EQ(is_trusted_tree(build.path.c_str()),
            owned_all_the_way_up(build.path));
  if (!owned_all_the_way_up(build.path)) {
    GTEST_SKIP() << build.path
                 << " or a directory above it is writable by others";
  }
  const testing::scratch_dir with;
  ASSERT_TRUE(write_catalogue(with.path + "/es/LC_MESSAGES/kinday.mo", {}));
  const testing::scratch_dir without;
  const struct {
    const char* change;  // a shell command run in the tree, or ""
    bool trusted;
  } trees[] = {
      {"", true},
      {"chmod o+w share/locale/es/LC_MESSAGES", false},
      {"chmod g+w share", false},
      {"chmod 666 share/locale/es/LC_MESSAGES/kinday.mo", false},
      {"chmod 777 .", false},
      {"mkdir -m 1777 sticky && mv bin share sticky/", true},  // as in /tmp
      {"mkdir -m 777 open && mv bin share open/", false},
      {"ln -s /etc/passwd share/locale/es/LC_MESSAGES/other.mo", false},
      {"ln -s /usr/share/doc share/locale/es/LC_MESSAGES/doc", false},
      {"mv share/locale/es share/real-es && ln -s ../real-es share/locale/es",
       false},
      {"mkdir share/locale/es/LC_MESSAGES/more", false},  // below a catalogue
      // Nothing but directories and files: a FIFO could hang the reader.
      {"mkfifo share/locale/es/LC_MESSAGES/pipe", false},
      {"mkdir -p share/locale/es/LC_MESSAGES/a/b/c && touch "
       "share/locale/es/LC_MESSAGES/a/b/c/kinday.mo",
       false},
      {"rm -r share/locale", false},
  };
  int n = 0;
  for (const auto& t : trees) {
    const std::string tree =
        unpacked_tree(build.path + "/tree" + std::to_string(++n));
    ASSERT_EQ(std::system(
                  ("cd '" + tree + "' && " + (*t.change != 0 ? t.change : ":"))
                      .c_str()),
              0);
    const std::string moved =
        std::filesystem::exists(tree + "/sticky") ? "/sticky"
        : std::filesystem::exists(tree + "/open") ? "/open"
                                                  : "";
    const std::string exe = tree + moved + "/bin/kinday";
    const std::string beside = tree + moved + "/bin/../share/locale";
    char out[4096];
    EXPECT_EQ(catalogue_directory_for(without.path.c_str(), exe.c_str(), out,
                                      sizeof out),
              t.trusted ? beside : without.path)
        << t.change;
    EXPECT_EQ(catalogue_directory_for(with.path.c_str(), exe.c_str(), out,
                                      sizeof out),
              with.path)
        << "the configured directory comes first: " << t.change;
  }
  char out[4096];
  EXPECT_EQ(catalogue_directory_for(without.path.c_str(), "", out, sizeof out),
            without.path)
      << "where the executable is unknown";
  char small[8];
  EXPECT_STREQ(
      catalogue_directory_for(without.path.c_str(),
                              (build.path + "/tree1/bin/kinday").c_str(), small,
                              sizeof small),
      without.path.c_str())
      << "a path that does not fit keeps the configured directory";
}

TEST(Messages, AHostileCatalogueInAWorldWritableDirectoryIsIgnored) {
#ifdef KINDAY_EMULATOR
  GTEST_SKIP() << "the copy runs under the emulator, which is no copy of it";
#endif
  std::string why;
  const std::string locpath = testing::copied_utf8_locale("es_ES.UTF-8", why);
  if (locpath.empty()) {
    GTEST_SKIP() << why;
  }
  // A copy of kinday in a world-writable directory, as in /tmp/x/bin, with
  // a catalogue that another user planted beside it.
  const testing::scratch_dir dir;
  const std::string tree = unpacked_tree(dir.path + "/x");
  const std::string planted = tree + "/share/locale/es/LC_MESSAGES/kinday.mo";
  std::filesystem::remove(planted);
  ASSERT_TRUE(write_catalogue(planted, hostile()));
  ASSERT_EQ(chmod(dir.path.c_str(), 0777), 0);
  const testing::run_result said = testing::run_in_child([&] {
    dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
    const std::string lang = "LANG=es_ES.UTF-8";
    char* const env[] = {const_cast<char*>(lang.c_str()),
                         const_cast<char*>(locpath.c_str()), nullptr};
    const std::string exe = tree + "/bin/kinday";
    execle(exe.c_str(), "kinday", "7-26-1995", static_cast<char*>(nullptr),
           env);
    _exit(126);
  });
  EXPECT_EQ(said.status, 1) << "-1: ended by a signal";
  EXPECT_EQ(said.err.find("owned"), std::string::npos) << said.err;
  EXPECT_TRUE(said.err.rfind("kinday: write error: ", 0) == 0 ||
              said.err.rfind("kinday: error de escritura: ", 0) == 0)
      << said.err;
}

}  // namespace
}  // namespace kinday
