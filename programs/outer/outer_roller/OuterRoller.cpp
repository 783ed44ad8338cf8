#include "programs/outer/outer_roller/OuterRoller.h"

#include "programs/outer/OuterTrochoidPoint.h"

namespace roulettes {

Point OuterRoller::CurvePoint(Extended t, const Canvas& surface) const {
  return EpicycloidPoint(t, BaseRadius, RollRadius, surface);
}

}  // namespace roulettes
