#include "test_locale.h"

#include <clocale>
#include <filesystem>

namespace kinday::testing {

std::string copied_utf8_locale(const std::string& name, std::string& why) {
  namespace fs = std::filesystem;
  const fs::path system_locale = "/usr/lib/locale/C.utf8";
  if (!fs::is_directory(system_locale)) {
    why = "no " + system_locale.string() + " to copy";
    return "";
  }
  const bool loads = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
  std::setlocale(LC_CTYPE, "C");
  if (!loads) {
    why = "C.UTF-8 does not load here (built for another byte order)";
    return "";
  }
  const fs::path locales = fs::current_path() / "test_locales";
  fs::create_directories(locales);
  fs::remove_all(locales / name);
  fs::copy(system_locale, locales / name, fs::copy_options::recursive);
  return "LOCPATH=" + locales.string();
}

}  // namespace kinday::testing
