#pragma once
// The epicycloid of a circle of radius R rolling outside one of radius A,
// both in pixels, about the surface's centre.

#include "CurveProgram.h"
#include "Numeric.h"

namespace roulettes {

// The surface point at parameter t (degrees). R = 0 is a division by zero.
Point EpicycloidPoint(Extended t, double BaseRadius, double RollRadius, const Canvas& surface);

}  // namespace roulettes
