#pragma once
// The picture as SVG vectors, from the record of its calls: the one writer
// of the window's, the script driver's and the web page's SVG. Lines, dots,
// ellipses and fills go through the points the program computed, or where
// the raster puts its pixels for those given in whole pixels
// (shell/core/Places.h); calls
// that later ones paint over are left out (PaintedOver). The base of a long
// record, pixels only, is one embedded image whose address the caller
// supplies, encoded as it likes: no Qt and no PNG encoder here, so that the
// web module builds it too.

#include <string>

#include "shell/core/PictureRecord.h"

namespace roulettes {

// `base_href` is the address of the base as an image (a data: URL), used
// only when the record has a base.
std::string SvgText(const PictureRecord& record, int width, int height, const std::string& base_href);

}  // namespace roulettes
