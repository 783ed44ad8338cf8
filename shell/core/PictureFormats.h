#pragma once
// The picture's file formats, one row each, read by every front end: the
// desktop's save, animation and print dialogs, the script driver's grammar
// (a format's command is its ending) and the page's save dialog. A new
// format is a row here and a writer where it is offered (shell/picture's
// EncodePicture for the desktop and the driver, keep.js's for the page).
// Also the rule by which a typed name's ending picks the format, so that no
// file's content belies its name. It writes nothing.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace roulettes {

enum class PictureFormat { Png, Svg, Gif, Pdf };

// Where a format is offered, as bits of PictureFormatEntry::offered.
enum Offered : unsigned {
  kPictureDialog = 1,    // the desktop's "Uložit obrázek jako…"
  kAnimationDialog = 2,  // the desktop's "Uložit animaci…"
  kPrintDialog = 4,      // the desktop's "Tisknout…", to a file
  kPageDialog = 8,       // the page's "Uložit obrázek jako"
  kDriver = 16,          // roulette-script, as the command named by the ending
};

struct PictureFormatEntry {
  PictureFormat format;
  std::string_view name;    // "PNG": the page's button
  std::string_view ending;  // "png", without its dot
  std::string_view mime;    // "image/png"
  std::string_view label;   // a dialog's file type, in Czech: "Obrázek PNG (*.png)"
  unsigned offered;         // Offered bits
};

std::span<const PictureFormatEntry> PictureFormats();
const PictureFormatEntry& EntryOf(PictureFormat format);
// The format whose ending this is, in any case; nothing for none.
std::optional<PictureFormat> FormatOfEnding(std::string_view ending);
// The ending of a file name or path, after the last dot of its last part
// ("" where there is none, or only a leading dot), and its format.
std::string_view EndingOf(std::string_view path);
std::optional<PictureFormat> FormatOfName(std::string_view path);

// One file type of a desktop dialog: a format and, for PNG, its resolution:
// 1 the surface's exact pixels, 2 and 4 that many times as many through
// the same exact points as the zoomed window, 0 the screen's.
struct SaveChoice {
  PictureFormat format;
  double times = 1;
  std::string label;  // "Obrázek PNG (*.png)", in Czech
};

// The file types of the dialog `where` (kPictureDialog or
// kAnimationDialog) in its order, the default first; the screen's
// resolution only where it is not the exact pixels'.
std::vector<SaveChoice> DialogChoices(Offered where, bool screen_differs);

// What a save dialog writes: `path` as the dialog gives it (which has added
// the chosen type's ending where the name has none) and the type chosen.
// A name ending as a format the dialog offers is of that format: the
// chosen type where it is of it, else the format's first type. Any other
// ending stays part of the name and the chosen type's ending is added:
// "x.png" saved as a GIF is "x.png.gif".
struct NamedSave {
  std::string path;
  std::size_t choice = 0;
  bool operator==(const NamedSave&) const = default;
};
NamedSave NameAsTyped(const std::string& path, std::span<const SaveChoice> choices, std::size_t chosen);

}  // namespace roulettes
