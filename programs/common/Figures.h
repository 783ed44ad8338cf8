#pragma once
// Fixed figures that several programs draw under their curves.

#include "shell/core/Canvas.h"

namespace roulettes {

// A circle with a rim 2 px wide about the surface's centre, filled with the
// brush; the corners go right-top first, as the pictures were made.
void DrawFixedCircle(Canvas& canvas, int radius, TColor rim);
// The yellow axes through the centre, 1 px, stopping 10 px inside the edges.
void DrawAxes(Canvas& canvas);

}  // namespace roulettes
