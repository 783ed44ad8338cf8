#include "programs/common/Tracer.h"

namespace roulettes {

void Tracer::Timer2Timer(Canvas& canvas) {
  if (!HasCurve()) return;
  canvas.SetPenColor(clBlack);
  canvas.SetPenWidth(2);
  const Point from = PointAt(TraceAngle, canvas);
  canvas.MoveTo(from.x, from.y);
  if (TraceAngle < MaxAngle) TraceAngle = TraceAngle + 1;
  const Point to = PointAt(TraceAngle, canvas);
  canvas.LineTo(to.x, to.y);
}

}  // namespace roulettes
