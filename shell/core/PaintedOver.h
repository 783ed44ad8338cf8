#pragma once
// What a drawing of the picture made again with smoothed edges (SVG, a
// printed page) must leave out and add to show white where the raster is
// white. Drawing a shape again in white erases it on the raster pixel for
// pixel, but the smoothed edges of the two do not cancel: a faint ring, or
// grey dust where white spokes swept over a thick curve, would stay.
//
// So a call of which no pixel is left on the raster (a circle erased by
// drawing it again in white) is not drawn at all, and the pixels that the
// raster shows white although a call that is drawn put ink there (the
// bits of a dot that a spoke erased) are painted white after the calls.
// Both are read off the raster's own code run again, and neither changes a
// pixel of the raster. It decides nothing about how a call is drawn.

#include <vector>

#include "shell/core/Canvas.h"
#include "shell/core/PictureRecord.h"

namespace roulettes {

struct PaintedOver {
  std::vector<bool> calls;  // for each of the record's calls, whether none of its pixels is left
  std::vector<Rect> white;  // runs of one row each, to be painted white last
};

// For the record of a surface of this size, from its base or white.
PaintedOver FindPaintedOver(const PictureRecord& record, int width, int height);

}  // namespace roulettes
