#pragma once
// The picture as SVG vectors, from the record of its calls: the one writer
// of the window's, the script driver's and the web page's SVG, for the
// screen's colours or the paper's (Colors.h). Lines, dots, ellipses and
// fills go through the points the program computed, or where the raster
// puts its pixels for those given in whole pixels (shell/core/Places.h);
// a run of connected lines of one pen is one polyline; calls that later
// ones paint over are left out (PaintedOver). The base of a long record,
// pixels only, is one embedded image, put in here, whose address the caller
// makes from its pixels as it can: no Qt and no PNG encoder here, so that
// the web module builds it too.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/core/Colors.h"
#include "shell/core/PictureRecord.h"

namespace roulettes {

// The address of the base as an image (a data: URL of a PNG) from its
// pixels, 0xffRRGGBB in rows, already in the palette; empty when it could
// not be made.
using BaseAddress = std::function<std::string(const std::vector<std::uint32_t>& pixels, int width, int height)>;

struct SvgLook {
  std::string title;  // the figure's sentence (PictureTitle)
  Palette palette = Palette::Screen;
  BaseAddress base;  // asked only when the record has a base
};

// The SVG file's text; empty when the base's address could not be made.
std::string SvgText(const PictureRecord& record, int width, int height, const SvgLook& look);

}  // namespace roulettes
