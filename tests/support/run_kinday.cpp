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
#include <windows.h>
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
  // The program's argument parser.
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

#ifdef _WIN32
// Returns a handle, inherited by the processes this one starts, to a new
// file at `path` for writing.
HANDLE inherited_file(const std::string& path) {
  SECURITY_ATTRIBUTES inherit{static_cast<DWORD>(sizeof(SECURITY_ATTRIBUTES)),
                              nullptr, TRUE};
  return CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Starts kinday.exe with the arguments, its standard output and error on
// the files named, and returns its exit status, or -1 when it could not
// start; `why` says what went wrong when it did not start or ended
// otherwise than by exiting (a status of 0xC0000000 and up). No cmd.exe in
// between: a busy wineserver once made Wine's cmd.exe take the quoted
// program and argument for one command name.
int run_directly(const std::vector<std::string>& args,
                 const std::string& out_path, const std::string& err_path,
                 std::string& why) {
  std::string command;
  for (const std::string& word : kinday_command()) {
    add_word(command, word);
  }
  for (const std::string& a : args) {
    add_word(command, a);
  }
  command.erase(0, 1);  // the space before the first word
  const HANDLE out = inherited_file(out_path);
  const HANDLE err = inherited_file(err_path);
  STARTUPINFOA startup{};
  startup.cb = static_cast<DWORD>(sizeof startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  int status = -1;
  if (out == INVALID_HANDLE_VALUE || err == INVALID_HANDLE_VALUE) {
    why = "run_kinday: cannot create the output files, error " +
          std::to_string(GetLastError()) + "\n";
  } else if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0,
                             nullptr, nullptr, &startup, &process)) {
    why = "run_kinday: CreateProcessA fails, error " +
          std::to_string(GetLastError()) + "\n";
  } else {
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    if (!GetExitCodeProcess(process.hProcess, &code)) {
      why = "run_kinday: no exit code, error " +
            std::to_string(GetLastError()) + "\n";
    } else {
      status = static_cast<int>(code);
      if (code >= 0xC0000000U) {
        why = "run_kinday: kinday.exe ended with status " +
              std::to_string(code) + "\n";
      }
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(out);
  CloseHandle(err);
  return status;
}
#endif

run_result run_kinday(const std::vector<std::string>& args,
                      const run_options& options) {
  static int serial = 0;
  std::ostringstream stem;
  stem << std::filesystem::current_path().string() << "/kinday_run_" << ++serial
       << "_" << getpid();
  const std::string out_path = stem.str() + ".out";
  const std::string err_path = stem.str() + ".err";
  run_result result;

#ifdef _WIN32
  (void)options;  // the redirections, settings and directory are POSIX's
  std::string why;
  result.status = run_directly(args, out_path, err_path, why);
  result.out = read_bytes(out_path);
#else
  std::string command;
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
  const int raw = std::system(command.c_str());
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  if (redirect.empty()) {
    result.out = read_bytes(out_path);
  }
#endif
  result.err = read_bytes(err_path);
#ifdef _WIN32
  result.err += why;  // what kept kinday.exe from running, if anything
#endif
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
