#pragma once
// The figure on show in the window's own words, for what leaves the screen:
// the printed page (the desktop's and the web page's alike, with the paper's
// colours of Colors.h) and a picture file's title. It words nothing of its
// own: the caption, the labels and the figure's sentence are the window's,
// in the language in use.

#include <string>
#include <vector>

#include "shell/core/Form.h"
#include "shell/core/Layout.h"

namespace roulettes {

// The window's caption and the ratios as typed, a pair of fields each:
// "Hypotrochoida, r : a = 1 : 4, d : r = 2 : 1"; the caption alone for a
// program without fields.
std::string PageLine(const FormLayout& layout, const std::vector<std::string>& inputs);

// The window's text about its curve, top to bottom: the labels of the form
// itself, but the lowest, which names the project in every window
// ("Rovnice popisující pohyb…", "x = …", "y = …", "kde a je…"); none where
// the form has only that one.
std::vector<std::string> Equations(const FormLayout& layout);

// What a printed page says of the figure on show: its PageLine, the
// equations and the figure's sentence (empty where there is none).
struct SheetWords {
  std::string heading;
  std::vector<std::string> equations;
  std::string sentence;
};
SheetWords WordsOnSheet(const TForm1& form);

// A picture file's title: the figure's sentence, or the window's caption
// where there is none.
std::string PictureTitle(const TForm1& form);

}  // namespace roulettes
