#pragma once
// Where a call's figure lies on the surface's plane, on which pixel x
// covers [x, x + 1), for drawing it finer than the raster: the one
// definition for ScaledCanvas, CallPainter and the SVG. A coordinate the
// program computed from a real value lies at that value; one given in
// whole pixels only lies where the raster puts it. It draws nothing.

#include <cstdint>
#include <optional>

#include "shell/core/Canvas.h"

namespace roulettes {

// A line's end: at its real value, or where the raster centres its pen on
// the whole pixel, in its middle for a thin or odd pen and on its top-left
// corner for an even one.
double LinePlace(std::int32_t whole, Fraction dropped, int pen_width);
// An ellipse's bound: at its real value, or on the whole pixel's edge.
double BoundPlace(std::int32_t whole, Fraction dropped);

struct Segment {
  double x0, y0, x1, y1;
  bool Dot() const { return x0 == x1 && y0 == y1; }
};

// What a LineTo made from `state` draws: nothing where the thin pen's
// segment has no length in whole pixels, as on the raster. A thin line
// given in whole pixels at both ends is moved half a step of its major
// axis back, so that it covers its first pixel and leaves its last one
// out, as the raster's does.
std::optional<Segment> LineOf(const CanvasState& state, const DrawCall& call);

struct EllipseBounds {
  double left, top, right, bottom;
};

// The box of an Ellipse call, its corners put in order; none where it has
// no width or height in whole pixels, as the raster paints nothing there.
std::optional<EllipseBounds> EllipseBox(const DrawCall& call);

}  // namespace roulettes
