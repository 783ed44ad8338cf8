#pragma once
// The picture as SVG vectors, from the record of its calls: what the page
// offers for download as the window's save dialog does. Lines, dots,
// ellipses and fills are placed where the raster puts its pixels; the base
// of a long record, pixels only, is one embedded image whose address the
// page supplies.

#include <string>

#include "shell/core/PictureRecord.h"

namespace roulettes {

// `base_href` is the address of the base as an image (a data: URL), used
// only when the record has a base.
std::string SvgText(const PictureRecord& record, int width, int height, const std::string& base_href);

}  // namespace roulettes
