#include "programs/inner/inner_roller/InnerRoller.h"

#include "programs/common/Figures.h"
#include "programs/inner/HypocycloidPoint.h"

namespace roulettes {

Point InnerRoller::CurvePoint(Extended t, const Canvas& surface) const {
  return HypocycloidPoint(t, BaseRadius, RollRadius, surface);
}

void InnerRoller::DrawOverCurve(Canvas& canvas) { DrawAxes(canvas); }

}  // namespace roulettes
