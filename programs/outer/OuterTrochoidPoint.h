#pragma once
// The epitrochoid of a circle of radius R rolling outside one of radius A,
// with its pen at distance D from the rolling circle's centre, all in pixels,
// about the surface's centre; and the epicycloid, whose pen is on the rim.

#include "shell/core/CurveProgram.h"
#include "shell/core/Numeric.h"

namespace roulettes {

// The surface point at parameter t (degrees). R = 0 is a division by zero.
Point OuterTrochoidPoint(Extended t, double BaseRadius, double RollRadius, double PenDistance,
                         const Canvas& surface);

inline Point EpicycloidPoint(Extended t, double BaseRadius, double RollRadius, const Canvas& surface) {
  return OuterTrochoidPoint(t, BaseRadius, RollRadius, RollRadius, surface);
}

}  // namespace roulettes
