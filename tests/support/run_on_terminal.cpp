#include "run_on_terminal.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace kinday::testing {
namespace {

// Returns a NUL-ended vector of pointers to the strings, for execve.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out(strings.size() + 1, nullptr);
  std::transform(strings.begin(), strings.end(), out.begin(),
                 [](std::string& s) { return s.data(); });
  return out;
}

// Returns whether an environment setting NAME=value names the locale.
bool is_locale_setting(const char* setting) {
  return std::strncmp(setting, "LANG=", 5) == 0 ||
         std::strncmp(setting, "LANGUAGE=", 9) == 0 ||
         std::strncmp(setting, "LC_", 3) == 0;
}

// Returns everything that can still be read from fd, until its end or
// until the terminal reports that its other end is gone (EIO).
std::string drain(int fd) {
  std::string bytes;
  char chunk[512];
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n > 0) {
      bytes.append(chunk, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      return bytes;
    }
  }
}

// What the parent writes on the terminal after kinday is gone: the
// terminal keeps the order of what is written on it, so once the mark is
// read, so is everything kinday wrote.
constexpr std::string_view END_MARK = "\x1b[kinday-test-end]";

// Returns what can be read from fd up to END_MARK, which is not returned,
// or up to the end of fd.
std::string read_to_mark(int fd) {
  std::string bytes;
  char chunk[512];
  while (bytes.find(END_MARK) == std::string::npos) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n > 0) {
      bytes.append(chunk, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      return bytes;
    }
  }
  return bytes.substr(0, bytes.find(END_MARK));
}

// Throws when a system call failed.
void require(bool done, const char* what) {
  if (!done) {
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
  }
}

}  // namespace

run_result run_kinday_on(output_kind kind, const std::vector<std::string>& args,
                         const std::vector<std::string>& locale_settings) {
  int reader = -1;  // the parent's end of standard output
  int writer = -1;  // the child's standard output
  if (kind == output_kind::pipe) {
    int ends[2];
    require(::pipe(ends) == 0, "pipe");
    reader = ends[0];
    writer = ends[1];
  } else {
    require(openpty(&reader, &writer, nullptr, nullptr, nullptr) == 0,
            "openpty");
    termios mode{};
    require(tcgetattr(writer, &mode) == 0, "tcgetattr");
    cfmakeraw(&mode);
    require(tcsetattr(writer, TCSANOW, &mode) == 0, "tcsetattr");
    if (kind == output_kind::hung_up_terminal) {
      close(reader);
      reader = -1;
    }
  }
  int err[2];
  require(::pipe(err) == 0, "pipe");

  std::vector<std::string> words = kinday_command();
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv = pointers(words);
  std::vector<std::string> settings;
  for (char** e = environ; *e != nullptr; ++e) {
    if (!is_locale_setting(*e)) {
      settings.emplace_back(*e);
    }
  }
  settings.insert(settings.end(), locale_settings.begin(),
                  locale_settings.end());
  std::vector<char*> envp = pointers(settings);

  const pid_t child = fork();
  require(child >= 0, "fork");
  if (child == 0) {
    dup2(writer, STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    for (const int fd : {reader, writer, err[0], err[1]}) {
      if (fd > STDERR_FILENO) {
        close(fd);
      }
    }
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(err[1]);
  run_result result;
  if (kind != output_kind::terminal) {
    close(writer);
    if (reader >= 0) {
      result.out = drain(reader);
      close(reader);
    }
  }
  result.err = drain(err[0]);
  close(err[0]);
  int raw = 0;
  require(waitpid(child, &raw, 0) == child, "waitpid");
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  if (kind == output_kind::terminal) {
    // The terminal's own end stays open here until then: had kinday's exit
    // hung it up, what it wrote last could still be on its way inside the
    // terminal when the hang-up is read, and be lost (seen under a busy
    // emulator). The mark, written after kinday is gone, comes after it.
    require(write(writer, END_MARK.data(), END_MARK.size()) ==
                static_cast<ssize_t>(END_MARK.size()),
            "write");
    result.out = read_to_mark(reader);
    close(writer);
    close(reader);
  }
  return result;
}

}  // namespace kinday::testing
