#include "run_kinday.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "encoding.h"

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kinday::testing {
namespace {

// Appends a space and text, quoted for the shell, to command.
void add_word(std::string& command, const std::string& text) {
#ifdef _WIN32
  // cmd.exe and the program's argument parser.
  command += " \"";
  for (const char c : text) {
    if (c == '"') {
      command += '\\';
    }
    command += c;
  }
  command += '"';
#else
  command += " '";
  for (const char c : text) {
    if (c == '\'') {
      command += "'\\''";
    } else {
      command += c;
    }
  }
  command += '\'';
#endif
}

}  // namespace

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string utf8_of(const std::string& latin1) {
  std::string out(2 * latin1.size() + 1, '\0');
  out.resize(latin1_to_utf8(latin1.c_str(), out.data(), out.size()));
  return out;
}

std::string platform_path(const std::string& path) {
#ifdef _WIN32
  // A cross build runs under Wine, which sees the build machine's / as Z:.
  std::string named = path;
  if (!named.empty() && named[0] == '/') {
    named = "Z:" + named;
  }
  for (char& c : named) {
    if (c == '/') {
      c = '\\';
    }
  }
  return named;
#else
  return path;
#endif
}

std::vector<std::string> kinday_command() {
#ifdef KINDAY_EMULATOR
  return {KINDAY_EMULATOR, KINDAY_EXE};
#else
  return {platform_path(KINDAY_EXE)};
#endif
}

run_result run_kinday(const std::vector<std::string>& args,
                      const run_options& options) {
  static int serial = 0;
  std::ostringstream stem;
  stem << std::filesystem::current_path().string() << "/kinday_run_" << ++serial
       << "_" << getpid();
  const std::string out_path = stem.str() + ".out";
  const std::string err_path = stem.str() + ".err";

  std::string command;
#ifndef _WIN32
  if (!options.directory.empty()) {
    command += " cd";
    add_word(command, options.directory);
    command += " &&";
  }
  if (!options.environment.empty()) {
    command += " env";
    for (const std::string& setting : options.environment) {
      add_word(command, setting);
    }
  }
#endif
  for (const std::string& word : kinday_command()) {
    add_word(command, word);
  }
  for (const std::string& a : args) {
    add_word(command, a);
  }
  const std::string& redirect = options.stdout_redirect;
  if (redirect.empty()) {
    command += " >";
    add_word(command, out_path);
  } else {
    command += ' ';
    command += redirect;
  }
  command += " 2>";
  add_word(command, err_path);
#ifdef _WIN32
  command = "\"" + command + "\"";  // cmd.exe strips one pair of quotes
#endif

  run_result result;
  int raw = std::system(command.c_str());
#ifdef _WIN32
  // Under Wine, with many tests at once, starting cmd.exe now and then
  // fails at once: system() returns -1 and no process ran, which says
  // nothing of kinday. Such a start is tried again, a few times.
  for (int again = 0; raw == -1 && again < 3; ++again) {
    std::fprintf(stderr, "cmd.exe did not start (errno %d); again\n", errno);
    raw = std::system(command.c_str());
  }
  result.status = raw;
#else
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
  if (redirect.empty()) {
    result.out = read_bytes(out_path);
  }
  result.err = read_bytes(err_path);
  std::remove(out_path.c_str());
  std::remove(err_path.c_str());
  return result;
}

std::string platform_lines(const std::string& text) {
#ifdef _WIN32
  std::string lines;
  for (const char c : text) {
    if (c == '\n') {
      lines += '\r';
    }
    lines += c;
  }
  return lines;
#else
  return text;
#endif
}

}  // namespace kinday::testing
