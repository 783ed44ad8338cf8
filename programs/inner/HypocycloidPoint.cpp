#include "programs/inner/HypocycloidPoint.h"

#include "shell/core/Plot.h"

namespace roulettes {

Point HypocycloidPoint(Extended t, double BaseRadius, double RollRadius, const Canvas& surface) {
  const Extended A = BaseRadius, R = RollRadius;
  const Extended theta = DegToRad(t);
  const Extended q = Divide(A - R, R);
  const Extended phi = DegToRad(q * t);
  return Plot(Centre(surface), (A - R) * Cos(theta) + R * Cos(phi), (A - R) * Sin(theta) - R * Sin(phi));
}

}  // namespace roulettes
