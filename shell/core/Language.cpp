#include "shell/core/Language.h"

#include <algorithm>

#include "shell/core/Translation.h"

namespace roulettes {

namespace {

// What each catalog translates to give its language's own name.
[[maybe_unused]] constexpr const char* kOwnName = Marked("čeština");

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
  return lowered;
}

}  // namespace

const Language& SourceLanguage() { return Languages().front(); }

const Language* FindLanguage(std::string_view name) {
  const std::string code = Lowered(name.substr(0, name.find_first_of("-_.@")));
  for (const Language& language : Languages()) {
    if (language.code == code) return &language;
  }
  return nullptr;
}

const Language& FirstSpoken(const std::vector<std::string>& wanted) {
  for (const std::string& name : wanted) {
    if (const Language* language = FindLanguage(name)) return *language;
  }
  return SourceLanguage();
}

std::vector<std::string> EnvironmentLanguages(const char* language, const char* lc_all, const char* lc_messages,
                                              const char* lang) {
  std::vector<std::string> wanted;
  const std::string_view list = language ? language : "";
  for (std::size_t begin = 0; begin < list.size();) {
    const std::size_t end = std::min(list.find(':', begin), list.size());
    if (end > begin) wanted.emplace_back(list.substr(begin, end - begin));
    begin = end + 1;
  }
  for (const char* locale : {lc_all, lc_messages, lang}) {
    if (locale && *locale) {
      wanted.emplace_back(locale);
      break;
    }
  }
  return wanted;
}

}  // namespace roulettes
