#pragma once
// The hypocycloid of a circle of radius R rolling inside one of radius A,
// both in pixels, about the surface's centre.

#include "shell/core/CurveProgram.h"
#include "shell/core/Numeric.h"

namespace roulettes {

// The surface point at parameter t (degrees). R = 0 is a division by zero.
Point HypocycloidPoint(Extended t, double BaseRadius, double RollRadius, const Canvas& surface);

}  // namespace roulettes
