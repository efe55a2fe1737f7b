#include "test_locale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "scratch_dir.h"

namespace kinday::testing {
namespace {

// The directory of this process's own that holds the test locales, or ""
// with `why` set.
std::string locale_folder(std::string& why) {
  // Removed when the process ends. LOCPATH is a list split at ':', so the
  // folder is not in the build tree, whose path may hold one; it is under
  // the system's temporary folder.
  static const scratch_dir folder;
  if (folder.path.empty()) {
    why = "no folder of its own in the temporary folder";
    return "";
  }
  if (folder.path.find(':') != std::string::npos) {
    why = "the temporary folder's path holds a ':', which LOCPATH cannot";
    return "";
  }
  return folder.path;
}

}  // namespace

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
  const fs::path locales = locale_folder(why);
  if (locales.empty()) {
    return "";
  }
  fs::remove_all(locales / name);
  fs::copy(system_locale, locales / name, fs::copy_options::recursive);
  return "LOCPATH=" + locales.string();
}

std::string compiled_locale(const std::string& name, const std::string& charmap,
                            std::string& why) {
#ifdef KINDAY_EMULATOR
  (void)name;
  (void)charmap;
  why = "under an emulator, localedef would build for this machine";
  return "";
#else
  if (!std::filesystem::exists("/usr/share/i18n/locales/es_ES")) {
    why = "no es_ES locale source (Debian's locales package)";
    return "";
  }
  const std::string locales = locale_folder(why);
  if (locales.empty()) {
    return "";
  }
  const std::string command = "localedef -i es_ES -f " + charmap + " '" +
                              locales + "/" + name + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) {
    why = "localedef cannot compile es_ES with " + charmap;
    return "";
  }
  return "LOCPATH=" + locales;
#endif
}

}  // namespace kinday::testing
