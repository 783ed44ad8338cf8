// The languages and their catalogs: which language a user gets, each
// language's plural forms at the numbers where the rules part, a catalog's
// bytes read or refused, and a text's named places filled.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shell/core/Language.h"
#include "shell/core/Translation.h"
#include "tests/Speaking.h"

namespace roulettes::testing {
namespace {

TEST(Languages, CzechFirstThenEveryCatalogEachNamedInItself) {
  std::vector<std::string> codes, names;
  for (const Language& language : Languages()) {
    codes.emplace_back(language.code);
    names.emplace_back(language.own_name);
  }
  EXPECT_EQ(codes, (std::vector<std::string>{"cs", "de", "en", "pl", "sk", "uk"}));
  EXPECT_EQ(names, (std::vector<std::string>{"čeština", "Deutsch", "English", "polski", "slovenčina", "українська"}));
  EXPECT_EQ(&SourceLanguage(), &Languages().front());
}

TEST(Languages, AreFoundAsLinksBrowsersAndLocalesWriteThem) {
  const std::vector<std::pair<std::string, const char*>> cases = {
      {"uk", "uk"},       {"uk-UA", "uk"},    {"uk_UA.UTF-8", "uk"}, {"UK", "uk"},   {"de_AT@euro", "de"},
      {"en-GB", "en"},    {"sk", "sk"},       {"fr", nullptr},      {"C", nullptr}, {"C.UTF-8", nullptr},
      {"", nullptr},      {"ukr", nullptr},   {"POSIX", nullptr},
  };
  for (const auto& [name, code] : cases) {
    const Language* found = FindLanguage(name);
    EXPECT_EQ(found ? std::string(found->code) : "none", code ? code : "none") << name;
  }
}

// LANGUAGE's list first, then the messages' locale: the first of LC_ALL,
// LC_MESSAGES and LANG set; the first spoken of them, else Czech.
TEST(Languages, TheDesktopsChoiceAsGettextReadsIt) {
  struct Case {
    const char *language, *lc_all, *lc_messages, *lang;
    const char* chosen;
  };
  const std::vector<Case> cases = {
      {nullptr, nullptr, nullptr, nullptr, "cs"},
      {nullptr, nullptr, nullptr, "C.UTF-8", "cs"},
      {nullptr, nullptr, nullptr, "uk_UA.UTF-8", "uk"},
      {"uk", nullptr, nullptr, "C.UTF-8", "uk"},
      {"fr:de:uk", nullptr, nullptr, "cs_CZ.UTF-8", "de"},
      {"fr", nullptr, nullptr, "pl_PL.UTF-8", "pl"},
      {"", "", "", "en_GB.UTF-8", "en"},
      {nullptr, "de_DE.UTF-8", "uk_UA.UTF-8", "sk_SK.UTF-8", "de"},
      {nullptr, nullptr, "uk_UA.UTF-8", "sk_SK.UTF-8", "uk"},
      // Only the locale in force counts, not one behind it.
      {nullptr, "fr_FR.UTF-8", nullptr, "uk_UA.UTF-8", "cs"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstSpoken(EnvironmentLanguages(c.language, c.lc_all, c.lc_messages, c.lang)).code, c.chosen)
        << (c.language ? c.language : "-") << " " << (c.lc_all ? c.lc_all : "-") << " "
        << (c.lc_messages ? c.lc_messages : "-") << " " << (c.lang ? c.lang : "-");
  }
}

// Each language's words for 1 cusp, for a few and for many, and which
// of them each number takes: Czech and Slovak 1 / 2-4 / the rest, Ukrainian
// and Polish one, few and many by the last two digits, English and German
// 1 / the rest.
TEST(PluralForms, AtTheNumbersWhereTheRulesPart) {
  const std::vector<long long> numbers = {0, 1, 2, 4, 5, 11, 12, 14, 21, 22, 25, 101, 111};
  struct Case {
    const char* language;
    std::vector<std::string> forms;
    std::vector<int> taken;  // the form of each number
  };
  const std::vector<Case> cases = {
      {"cs", {"hrot", "hroty", "hrotů"}, {2, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
      {"sk", {"hrot", "hroty", "hrotov"}, {2, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
      {"uk", {"точка звороту", "точки звороту", "точок звороту"}, {2, 0, 1, 1, 2, 2, 2, 2, 0, 1, 2, 0, 2}},
      {"pl", {"ostrze", "ostrza", "ostrzy"}, {2, 0, 1, 1, 2, 2, 2, 2, 2, 1, 2, 2, 2}},
      {"en", {"cusp", "cusps"}, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"de", {"Spitze", "Spitzen"}, {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  ASSERT_EQ(cases.size(), Languages().size());
  for (const Case& c : cases) {
    const Speaking speaking(c.language);
    ASSERT_TRUE(speaking) << c.language;
    EXPECT_EQ(LanguageInUse().forms, int(c.forms.size())) << c.language;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const std::string count = std::to_string(numbers[i]);
      EXPECT_EQ(LanguageInUse().plural(numbers[i]), c.taken[i]) << c.language << " " << count;
      EXPECT_EQ(TrPlural("{count} hrot", "{count} hrotů", numbers[i], {{"count", count}}),
                count + " " + c.forms[std::size_t(c.taken[i])])
          << c.language << " " << count;
    }
  }
}

TEST(Translation, CzechIsTheCodesOwnAndAnotherLanguageItsCatalogs) {
  EXPECT_EQ(LanguageInUse().code, "cs");
  EXPECT_EQ(Tr("Nové zadání"), "Nové zadání");
  const std::map<std::string, std::string> buttons = {
      {"sk", "Nové zadanie"}, {"uk", "Нові дані"}, {"en", "New input"}, {"pl", "Nowe dane"}, {"de", "Neue Eingabe"}};
  for (const auto& [code, button] : buttons) {
    const Speaking speaking(code);
    EXPECT_EQ(Tr("Nové zadání"), button) << code;
    // What no catalog holds stays as the code has it: a formula.
    EXPECT_EQ(Tr("x = a*t - d*sin(t),"), "x = a*t - d*sin(t),");
  }
  EXPECT_EQ(Tr("Nové zadání"), "Nové zadání") << "Czech again when the guard went";
}

TEST(Translation, PlacesAreFilledByName) {
  EXPECT_EQ(Fill("{b} then {a}, {a} again; {c} {", {{"a", "1"}, {"b", "2"}}), "2 then 1, 1 again; {c} {");
  EXPECT_EQ(Tr("{letter} musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.", {{"letter", "d"}}),
            "d musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.");
  const Speaking english("en");
  EXPECT_EQ(Tr("{letter} musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.", {{"letter", "d"}}),
            "d must be a whole number. Press the New input button and enter it again.");
}

// A page fetches a catalog from its server, whatever it then holds: bytes
// that are not a whole catalog are refused, and the language stays.
TEST(Catalogs, BytesThatAreNoCatalogAreRefused) {
  const Language& ukrainian = *FindLanguage("uk");
  const std::string whole(ukrainian.catalog);
  ASSERT_TRUE(Catalog::Read(whole));
  std::string swapped_magic = whole, beyond = whole;
  swapped_magic[0] = 'x';
  beyond[15] = char(0x7f);  // the originals' table 2 GB on, past the end
  const std::vector<std::pair<const char*, std::string>> broken = {
      {"empty", ""},
      {"short", whole.substr(0, 20)},
      {"cut", whole.substr(0, whole.size() / 2)},
      {"magic", swapped_magic},
      {"table", beyond},
      {"text", "<!DOCTYPE html><html><body>Not found</body></html>"},
  };
  for (const auto& [what, bytes] : broken) {
    EXPECT_FALSE(Catalog::Read(bytes)) << what;
    EXPECT_FALSE(UseLanguage("uk", bytes)) << what;
    EXPECT_EQ(LanguageInUse().code, "cs") << what;
  }
  EXPECT_FALSE(UseLanguage("fr", whole)) << "a language Roulettes does not speak";
  EXPECT_EQ(LanguageInUse().code, "cs");
}

}  // namespace
}  // namespace roulettes::testing
