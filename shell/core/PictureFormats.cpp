#include "shell/core/PictureFormats.h"

#include <algorithm>
#include <array>

#include "shell/core/Translation.h"

namespace roulettes {

namespace {

constexpr std::array<PictureFormatEntry, 4> kFormats = {{
    {PictureFormat::Png, "PNG", "png", "image/png", Marked("Obrázek PNG (*.png)"), kPictureDialog | kPageDialog | kDriver},
    {PictureFormat::Svg, "SVG", "svg", "image/svg+xml", Marked("Vektorový obrázek SVG (*.svg)"),
     kPictureDialog | kPageDialog | kDriver},
    {PictureFormat::Gif, "GIF", "gif", "image/gif", Marked("Animace GIF (*.gif)"), kAnimationDialog | kDriver},
    {PictureFormat::Pdf, "PDF", "pdf", "application/pdf", Marked("Dokument PDF (*.pdf)"), kPrintDialog | kDriver},
}};

// The PNG's other resolutions in the picture dialog, after its exact pixels.
struct PngResolution {
  double times;
  std::string_view label;
};
constexpr std::array<PngResolution, 3> kPngResolutions = {{
    {0, Marked("Obrázek PNG v rozlišení obrazovky (*.png)")},
    {2, Marked("Obrázek PNG ve dvojnásobném rozlišení (*.png)")},
    {4, Marked("Obrázek PNG ve čtyřnásobném rozlišení (*.png)")},
}};

bool SameLetters(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(x) == lower(y);
         });
}

}  // namespace

std::span<const PictureFormatEntry> PictureFormats() { return kFormats; }

const PictureFormatEntry& EntryOf(PictureFormat format) {
  return *std::find_if(kFormats.begin(), kFormats.end(), [format](const auto& e) { return e.format == format; });
}

std::optional<PictureFormat> FormatOfEnding(std::string_view ending) {
  for (const auto& entry : kFormats) {
    if (SameLetters(entry.ending, ending)) return entry.format;
  }
  return std::nullopt;
}

std::string_view EndingOf(std::string_view path) {
  const std::string_view name = path.substr(path.find_last_of('/') + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  return name.substr(dot + 1);
}

std::optional<PictureFormat> FormatOfName(std::string_view path) {
  const std::string_view ending = EndingOf(path);
  return ending.empty() ? std::nullopt : FormatOfEnding(ending);
}

std::vector<SaveChoice> DialogChoices(Offered where, bool screen_differs) {
  std::vector<SaveChoice> choices;
  for (const auto& entry : kFormats) {
    if (!(entry.offered & where)) continue;
    choices.push_back({entry.format, 1, std::string(entry.label)});
    if (entry.format != PictureFormat::Png) continue;
    for (const auto& [times, label] : kPngResolutions) {
      if (times != 0 || screen_differs) choices.push_back({entry.format, times, std::string(label)});
    }
  }
  return choices;
}

NamedSave NameAsTyped(const std::string& path, std::span<const SaveChoice> choices, std::size_t chosen) {
  const auto named = FormatOfName(path);
  const auto offered = [&](PictureFormat format) {
    return std::find_if(choices.begin(), choices.end(), [format](const auto& c) { return c.format == format; });
  };
  if (named && offered(*named) != choices.end()) {
    if (choices[chosen].format == *named) return {path, chosen};
    return {path, std::size_t(offered(*named) - choices.begin())};
  }
  return {path + "." + std::string(EntryOf(choices[chosen].format).ending), chosen};
}

}  // namespace roulettes
