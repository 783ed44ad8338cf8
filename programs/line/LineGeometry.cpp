#include "programs/line/LineGeometry.h"

#include "shell/core/Plot.h"

namespace roulettes {

namespace {

constexpr std::int32_t kOriginX = 50;

Point Origin(const Canvas& surface) { return {kOriginX, Centre(surface).y}; }

}  // namespace

Extended RollDistance(Extended T, double BaseRadius) { return Extended(BaseRadius) * T * kTenDigitPi / 180; }

Point CycloidPoint(Extended T, double BaseRadius, double PenDistance, const Canvas& surface) {
  const Extended t = DegToRad(T);
  const Extended x = RollDistance(T, BaseRadius) - Sin(t) * PenDistance;
  const Extended y = BaseRadius - Cos(t) * PenDistance;
  return Plot(Origin(surface), x, y);
}

Point WheelCentre(Extended T, double BaseRadius, const Canvas& surface) {
  return Plot(Origin(surface), RollDistance(T, BaseRadius), BaseRadius);
}

void WheelCircle(Extended T, Extended r, double BaseRadius, Canvas& canvas) {
  const Extended along = RollDistance(T, BaseRadius);
  canvas.Ellipse(Plot(Origin(canvas), along - r, BaseRadius + r), Plot(Origin(canvas), along + r, BaseRadius - r));
}

void DrawBaseLine(Canvas& canvas) {
  const std::int32_t base = Centre(canvas).y;
  canvas.MoveTo(kOriginX, base);
  canvas.LineTo(canvas.ClientWidth() - kOriginX, base);
}

void PlotCurveDots(double& PlotAngle, double step, double MaxAngle, double BaseRadius, double PenDistance,
                   Canvas& canvas) {
  do {
    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(3);
    const Point dot = CycloidPoint(PlotAngle, BaseRadius, PenDistance, canvas);
    canvas.MoveTo(dot);
    canvas.LineTo(dot);
    PlotAngle = PlotAngle + step;
  } while (PlotAngle <= MaxAngle);
}

void DrawSpoke(Extended T, double BaseRadius, double PenDistance, Canvas& canvas) {
  const Point centre = WheelCentre(T, BaseRadius, canvas), rim = CycloidPoint(T, BaseRadius, PenDistance, canvas);
  canvas.MoveTo(centre);
  canvas.LineTo(rim);
}

void DrawWheel(Extended T, double BaseRadius, double PenDistance, Canvas& canvas, bool coloured) {
  if (coloured) canvas.SetPenColor(clGreen);
  WheelCircle(T, BaseRadius, BaseRadius, canvas);
  if (coloured) canvas.SetPenColor(clRed);
  WheelCircle(T, PenDistance, BaseRadius, canvas);
  WheelCircle(T, 2, BaseRadius, canvas);
}

}  // namespace roulettes
