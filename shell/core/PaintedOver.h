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
// bits of a dot that a spoke erased) are painted white again right after
// the call that last painted them, the one that made them white: what is
// drawn later is drawn over them and never cut by a pixel's square.
//
// A call that goes through real points is drawn finer than the raster,
// where its erasers, through their real points too, erase what they really
// cover, which may leave a sliver of it that the raster's pixels lost: it
// is left out only where a later call covers the very same shape (drawn
// again in white), and its ink is never painted white again.
//
// All of it is read off the raster's own code run again and the calls'
// shapes, and none of it changes a pixel of the raster. It decides
// nothing about how a call is drawn.

#include <vector>

#include "shell/core/Canvas.h"
#include "shell/core/PictureRecord.h"

namespace roulettes {

// Pixels of one row to be painted white again after the record's call
// `after`.
struct WhiteRun {
  std::size_t after;
  Rect pixels;
};

struct PaintedOver {
  std::vector<bool> calls;      // for each of the record's calls, whether none of its pixels is left
  std::vector<WhiteRun> white;  // in the order of their calls
};

// For the record of a surface of this size, from its base or white.
PaintedOver FindPaintedOver(const PictureRecord& record, int width, int height);

}  // namespace roulettes
