#pragma once
// For tests of the window's words: the system's own Czech messages, as a
// user of a Czech locale has them. Where the machine has no Czech locale
// installed, one is made from the system's own sources (Debian's package
// locales) into a folder of this process, which LOCPATH names from then on.

#include <locale.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace roulettes::testing {

inline bool HasCzechLocale() {
  const locale_t czech = newlocale(LC_MESSAGES_MASK, "cs_CZ.UTF-8", locale_t(0));
  if (czech) freelocale(czech);
  return czech != locale_t(0);
}

// Empty once the Czech locale is there, else why it is not.
inline std::string UseCzechLocale() {
  if (HasCzechLocale()) return {};
  struct Folder {
    Folder() {
      std::string pattern = (std::filesystem::temp_directory_path() / "roulettes-locale-XXXXXX").string();
      if (mkdtemp(pattern.data())) path = pattern;
    }
    ~Folder() {
      std::error_code ignored;
      if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
  };
  static const Folder folder;
  if (folder.path.empty()) return "no folder for the locale";
  const std::string made = (folder.path / "cs_CZ.UTF-8").string();
  const int status = std::system(("localedef -i cs_CZ -f UTF-8 '" + made + "' >/dev/null 2>&1").c_str());
  setenv("LOCPATH", folder.path.c_str(), 1);
  if (HasCzechLocale()) return {};
  return "localedef could not make cs_CZ.UTF-8 (status " + std::to_string(status) +
         "): Debian's package locales has its sources";
}

}  // namespace roulettes::testing
