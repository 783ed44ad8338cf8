#pragma once
// The one way a program turns real offsets into a surface point: a whole
// origin plus the Trunc of the offset to the right and less the Trunc of
// the offset upwards (the surface's y points down), exactly the whole
// pixels the raster has always had, with what each truncation dropped kept
// beside them, so that a finer drawing puts the point at origin + offset
// itself (see `Fraction`).

#include "shell/core/Canvas.h"
#include "shell/core/Numeric.h"

namespace roulettes {

// Fails as Trunc does, on an offset that is not a number or beyond 64 bits.
Point Plot(Point origin, Extended right, Extended up);

}  // namespace roulettes
