#pragma once
// The texts a user reads, in the language in use. The code holds each in
// Czech, the source, where it is shown (Tr, TrPlural) or in a table
// (Marked); tools/catalogs lists them for the translators' catalogs,
// texts/LANG.po, and fails the build on a catalog that lacks one, holds
// one the code no longer uses or names other places. A sentence is one
// text with named places ("{count} hrotů"), never joined from pieces, so
// that a translator can put its words in any order; a text that changes
// with a number takes the form the language's plural rule gives.
//
// One language is in use at a time, for the whole program: Czech until a
// front end chooses another, once it knows the user's choice (a desktop
// program before its window, a page before its program). A text the
// catalog lacks (the equations' formulas, a ratio's letters) stays as the
// code has it.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "shell/core/Language.h"

namespace roulettes {

// A Czech text of a table, marked for the catalogs; Tr translates it where
// it is shown.
constexpr const char* Marked(const char* czech) { return czech; }

// Values for a text's named places: {"count", "3"} fills "{count}".
using Places = std::initializer_list<std::pair<std::string_view, std::string>>;

std::string Tr(std::string_view czech);
std::string Tr(std::string_view czech, Places places);
// The form for `n`: Czech "{count} hrot" for 1, "{count} hrotů" (the form
// of 5) as the source's other form; the catalog's for the language in use.
std::string TrPlural(std::string_view one, std::string_view other, std::int64_t n, Places places);

// `text` with each "{name}" of `places` filled in; any other brace as it is.
std::string Fill(std::string_view text, Places places);

// A compiled catalog (gettext's MO format) as read, or nothing where its
// bytes are not one: from a file a page fetched, whatever it holds.
class Catalog {
 public:
  static std::optional<Catalog> Read(std::string_view mo);
  // The translation of `czech`, its forms separated by NUL bytes; null
  // where there is none.
  const std::string* Find(std::string_view czech) const;

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

// Puts a language in use, its catalog built in; false, and nothing
// changed, for a language not spoken or not built in.
bool UseLanguage(std::string_view code);
// The same with its catalog as loaded; false for bytes that are no catalog.
bool UseLanguage(std::string_view code, std::string_view catalog);
const Language& LanguageInUse();

}  // namespace roulettes
