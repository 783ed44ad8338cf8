#pragma once
// The languages Roulettes speaks, one for each catalog in texts/ (made into
// this table by tools/catalogs at every build), Czech first: each with its
// code, its own name ("українська"), its plural rule and, where the build
// has it built in, its compiled catalog. And which of them a user gets:
// the first one spoken of those asked for, else Czech. What the texts are
// in the language in use is Translation.h's.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace roulettes {

struct Language {
  std::string_view code;      // "uk"
  std::string_view own_name;  // "українська", as the language writes it
  std::string_view locale;    // the system's: "uk_UA", its catalog's Language
  int forms;                  // of a text that changes with a number
  int (*plural)(unsigned long long n);  // which form n takes, 0 to forms - 1
  // The compiled catalog (gettext's MO), where it is built in; empty where
  // it is loaded when chosen (the web edition's) and, for Czech, the
  // source, only its plural forms.
  std::string_view catalog;
};

// Czech first, then by code.
std::span<const Language> Languages();
const Language& SourceLanguage();

// The language of a code as a link, a browser or a locale writes it:
// "uk", "uk-UA", "uk_UA.UTF-8", "UK"; null for one not spoken.
const Language* FindLanguage(std::string_view name);

// The first of `wanted` spoken, else Czech.
const Language& FirstSpoken(const std::vector<std::string>& wanted);

// The languages a desktop program's user asks for, as gettext reads them:
// LANGUAGE's list ("uk:de"), then the locale of the messages, the first
// set of LC_ALL, LC_MESSAGES and LANG. Each may be null.
std::vector<std::string> EnvironmentLanguages(const char* language, const char* lc_all, const char* lc_messages,
                                              const char* lang);

}  // namespace roulettes
