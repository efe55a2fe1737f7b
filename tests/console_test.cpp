// The report at a Windows console (Wine, at a pseudo-terminal), at the code
// pages of Spanish and other Windows consoles: each letter reads back as
// itself, where the same bytes written as bytes read back as the code
// page's letters ("Arm\u00benico" at 850). Tests kinday's own console path,
// write_console() and print_to_stdout(), and that stdout_encoding() takes
// it for a console and only for one: Wine's C runtime writes to a console
// with WriteConsoleW itself, so a whole run through printf would pass even
// without that path.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "date_selection.h"
#include "standard_output.h"

namespace kinday {
namespace {

constexpr SHORT WIDTH = 80;

// A screen buffer of its own, cleared, with the cursor at its start.
class screen {
 public:
  screen()
      : handle_(CreateConsoleScreenBuffer(
            GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
            nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr)) {}
  ~screen() {
    CloseHandle(handle_);
  }
  screen(const screen&) = delete;
  screen& operator=(const screen&) = delete;

  HANDLE handle() const {
    return handle_;
  }

  void clear() const {
    DWORD n = 0;
    FillConsoleOutputCharacterW(handle_, L' ', WIDTH * 20, COORD{0, 0}, &n);
    SetConsoleCursorPosition(handle_, COORD{0, 0});
  }

  // Returns row `y` as shown, without its trailing spaces.
  std::wstring row(SHORT y) const {
    wchar_t text[WIDTH] = {};
    DWORD n = 0;
    ReadConsoleOutputCharacterW(handle_, text, WIDTH, COORD{0, y}, &n);
    std::wstring shown(text, n);
    return shown.substr(0, shown.find_last_not_of(L' ') + 1);
  }

 private:
  HANDLE handle_;
};

// Code pages: Spanish Windows (850), many others (437), UTF-8, Latin-1.
constexpr UINT CODE_PAGES[] = {850, 437, 65001, 1252};

bool has_console() {
  return GetConsoleWindow() != nullptr || AllocConsole() != 0;
}

TEST(Console, WritesTheLettersAtEveryCodePage) {
  ASSERT_TRUE(has_console()) << "no console: run at a pseudo-terminal";
  const screen s;
  ASSERT_NE(s.handle(), INVALID_HANDLE_VALUE);
  for (const UINT cp : CODE_PAGES) {
    SetConsoleOutputCP(cp);
    s.clear();
    EXPECT_TRUE(write_console(s.handle(),
                              "Estrella Arm\363nico Amarillo\n"
                              "20 R\355tmico, Kin : 148 *\nso\361ar\n"));
    EXPECT_EQ(s.row(0), L"Estrella Arm\u00f3nico Amarillo") << cp;
    EXPECT_EQ(s.row(1), L"20 R\u00edtmico, Kin : 148 *") << cp;
    EXPECT_EQ(s.row(2), L"so\u00f1ar") << cp;
  }
}

TEST(Console, BytesWouldShowTheCodePagesLetters) {
  // What the console path is for: the report's bytes, written as bytes at
  // code page 850, read back as other letters.
  ASSERT_TRUE(has_console());
  const screen s;
  SetConsoleOutputCP(850);
  s.clear();
  DWORD n = 0;
  WriteFile(s.handle(), "Arm\363nico", 8, &n, nullptr);
  EXPECT_EQ(s.row(0), L"Arm\u00benico");
}

TEST(Console, StandardOutputAtAConsoleTakesThePath) {
  ASSERT_TRUE(has_console());
  const HANDLE before = GetStdHandle(STD_OUTPUT_HANDLE);
  const screen s;
  SetStdHandle(STD_OUTPUT_HANDLE, s.handle());
  EXPECT_EQ(stdout_encoding(), text_encoding::console);

  const HANDLE nul =
      CreateFileA("NUL", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  SetStdHandle(STD_OUTPUT_HANDLE, nul);
  EXPECT_EQ(stdout_encoding(), text_encoding::latin1) << "NUL is no console";

  SetStdHandle(STD_OUTPUT_HANDLE, s.handle());
  SetConsoleOutputCP(850);
  s.clear();
  selected_date = {1, 1, 1995};
  EXPECT_EQ(print_to_stdout(text_encoding::console), 0);
  EXPECT_EQ(s.row(0), L"1 enero 1995");
  EXPECT_EQ(s.row(2), L"Estrella Arm\u00f3nico Amarillo");
  EXPECT_EQ(s.row(3), L"20 R\u00edtmico, Kin : 148 *");

  // A console that takes no letter is a write error.
  SetStdHandle(STD_OUTPUT_HANDLE, nul);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(print_to_stdout(text_encoding::console), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "kinday: write error: Input/output error\n");
  SetStdHandle(STD_OUTPUT_HANDLE, before);
  CloseHandle(nul);
}

}  // namespace
}  // namespace kinday
