#include "messages.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "entry.h"
#include "test_locale.h"

namespace kinday {
namespace {

enum class failure {
  clock,   // the clock gives no date and there is no argument
  write,   // standard output is /dev/full
  closed,  // standard output is a closed descriptor
};

struct told {
  int status;
  std::string err;  // what was written to standard error
};

// Runs the program in a child process, with the catalogues of the build
// tree, no locale variable but the NAME=value settings given, and the
// failure given; returns its exit status and what it said.
told run_failing(failure what, const std::vector<std::string>& settings) {
  int err[2];
  if (pipe(err) != 0) {
    return {-1, std::strerror(errno)};
  }
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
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
    catalogue_directory = KINDAY_BUILD_LOCALEDIR;
    dup2(err[1], STDERR_FILENO);
    if (what == failure::closed) {
      close(STDOUT_FILENO);
    } else {
      dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
    }
    const civil_date today{7, 26, 1995};
    const char* argv[] = {"kinday", nullptr};
    _exit(run(1, argv, what == failure::clock ? nullptr : &today));
  }
  close(err[1]);
  std::string said;
  char chunk[256];
  ssize_t n = 0;
  while ((n = read(err[0], chunk, sizeof chunk)) > 0) {
    said.append(chunk, static_cast<std::size_t>(n));
  }
  close(err[0]);
  int raw = 0;
  waitpid(child, &raw, 0);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, said};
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
    const told clock = run_failing(failure::clock, settings);
    EXPECT_EQ(clock.status, 1) << shown;
    EXPECT_EQ(clock.err, c.spanish ? clock_es : clock_en) << shown;

    // The whole line, the C library's reason too: in the user's language,
    // with its letters, once the locale is set (where libc-l10n has the
    // C library's own Spanish).
    const bool reasons = !c.spanish || libc_speaks_spanish;
    for (const auto& f : write_failures) {
      const told write = run_failing(f.what, settings);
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

TEST(Messages, CatalogueBesideTheExecutableWhereTheConfiguredHasNone) {
  const std::string root = ::testing::TempDir() + "catalogue_test";
  const std::string with = root + "/with";
  const std::string without = root + "/without";
  ASSERT_EQ(std::system(("rm -rf '" + root + "' && mkdir -p '" + with +
                         "/es/LC_MESSAGES' '" + without + "/es/LC_MESSAGES'" +
                         " && : > '" + with + "/es/LC_MESSAGES/kinday.mo'")
                            .c_str()),
            0);
  const struct {
    std::string configured;
    const char* executable;
    std::string want;
  } cases[] = {
      {with, "/opt/kinday/bin/kinday", with},
      {without, "/opt/kinday/bin/kinday", "/opt/kinday/bin/../share/locale"},
      {root + "/missing", "/k/bin/kinday", "/k/bin/../share/locale"},
      {without, "", without},  // where the executable is unknown
  };
  for (const auto& c : cases) {
    char out[4096];
    EXPECT_EQ(catalogue_directory_for(c.configured.c_str(), c.executable, out,
                                      sizeof out),
              c.want)
        << c.configured << " " << c.executable;
  }
  char small[8];
  EXPECT_STREQ(
      catalogue_directory_for(without.c_str(), "/opt/kinday/bin/kinday", small,
                              sizeof small),
      without.c_str())
      << "a path that does not fit keeps the configured directory";
}

}  // namespace
}  // namespace kinday
