#include "OuterRoller.h"

#include "OuterTrochoidPoint.h"

namespace roulettes {

Point OuterRoller::CurvePoint(Extended t, const Canvas& surface) const {
  return EpicycloidPoint(t, BaseRadius, RollRadius, surface);
}

}  // namespace roulettes
