#include "test_locale.h"

#include <clocale>
#include <filesystem>
#include <string>

#include "scratch_dir.h"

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
  // A folder of this process's own, removed when it ends. LOCPATH is a
  // list split at ':', so the folder is not in the build tree, whose path
  // may hold one; it is under the system's temporary folder.
  static const scratch_dir folder;
  const fs::path locales = folder.path;
  if (folder.path.empty()) {
    why = "no folder of its own in the temporary folder";
    return "";
  }
  if (locales.string().find(':') != std::string::npos) {
    why = "the temporary folder's path holds a ':', which LOCPATH cannot";
    return "";
  }
  fs::remove_all(locales / name);
  fs::copy(system_locale, locales / name, fs::copy_options::recursive);
  return "LOCPATH=" + locales.string();
}

}  // namespace kinday::testing
