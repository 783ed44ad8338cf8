#pragma once
// What a screen reader says of each control of a window, taken from the
// window's own texts so that every front end names its controls alike. An
// edit field is named by the term of the ratio it holds, as the label of its
// row writes it ("r : a =" names Edit1 "r" and Edit2 "a"), and described by
// the instruction that opens its section of the group box, the first label
// between the row of fields above it (or the box's top) and its own row
// ("Zadejte poměr r/a"); a term that an earlier field already goes by is
// named with its ratio ("r v poměru d : r"). Buttons, labels and group boxes are named by their
// captions. The surface's words change with its figure: FigureWords.h.

#include <string>

#include "shell/core/Layout.h"
#include "shell/core/Translation.h"

namespace roulettes {

// The surface before it shows a figure.
inline constexpr const char* kEmptySurface = Marked("Prázdný obrázek");

struct ControlWords {
  std::string name;
  std::string description;
  std::string tooltip;  // shown under the pointer; only the surface has one
  bool operator==(const ControlWords&) const = default;
};

// The words of a control of the layout; the surface's before it shows a
// figure. A field whose row's label does not name as many terms as the row
// has fields gets no name.
ControlWords WordsOf(const FormLayout& layout, const Control& control);

}  // namespace roulettes
