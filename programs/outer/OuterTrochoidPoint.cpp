#include "programs/outer/OuterTrochoidPoint.h"

#include "shell/core/Plot.h"

namespace roulettes {

Point OuterTrochoidPoint(Extended t, double BaseRadius, double RollRadius, double PenDistance,
                         const Canvas& surface) {
  const Extended A = BaseRadius, R = RollRadius, D = PenDistance;
  const Extended theta = DegToRad(t);
  // The rolling circle's turn depends on its own radius, not on the pen's.
  const Extended k = Divide(A + R, R);
  const Extended phi = DegToRad(k * t);
  // Both terms are subtracted: the epicycloid starts where the rolling
  // circle touches the fixed one.
  return Plot(Centre(surface), (A + R) * Cos(theta) - D * Cos(phi), (A + R) * Sin(theta) - D * Sin(phi));
}

}  // namespace roulettes
