#pragma once
// The suite's own texts outside the programs' windows: the launcher's and
// the page's around the window (its toolbar, its boxes, its manifest), each
// written once here. The launcher shows them through Qt; the site's pages,
// scripts and manifest get them when the site is built, where each stands
// as "@text:KEY@" (web/make-site.mjs). Each is Czech, marked for the
// catalogs; Tr gives it in the language in use. Not the programs' captions
// (Programs()), nor the commands' labels (Commands()), nor the boxes the
// core opens (Boxes).

#include <span>
#include <string_view>

#include "shell/core/Translation.h"

namespace roulettes {

namespace texts {

inline constexpr const char* kSuiteName = "Roulettes";
inline constexpr const char* kChooseProgram = Marked("Vyberte program; spustí se kliknutím nebo klávesou Enter.");
inline constexpr const char* kPrograms = Marked("Programy");
inline constexpr const char* kFullScreen = Marked("Celá obrazovka");
inline constexpr const char* kSaveAs = Marked("Uložit obrázek jako");

}  // namespace texts

struct SiteText {
  std::string_view key;
  std::string_view text;
};

// Every text of the site, by the key that marks its place.
std::span<const SiteText> SiteTexts();

}  // namespace roulettes
