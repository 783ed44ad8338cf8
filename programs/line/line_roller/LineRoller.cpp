#include "programs/line/line_roller/LineRoller.h"

#include "programs/line/CycloidWords.h"
#include "programs/line/LineGeometry.h"

namespace roulettes {

StateTable LineRoller::State() const {
  return {{"BaseRadius", BaseRadius}, {"Ratio", Ratio},         {"PenDistance", PenDistance},
          {"MaxAngle", MaxAngle},     {"PlotAngle", PlotAngle}, {"SpokeAngle", SpokeAngle},
          {"RollAngle", RollAngle}};
}

void LineRoller::FormActivate() {
  PlotAngle = 0;
  SpokeAngle = 0;
  RollAngle = 0;
}

void LineRoller::Compute(const std::vector<std::int32_t>& inputs) {
  const Extended d = inputs[0], a = inputs[1];
  Ratio = Divide(d, a);
  PenDistance = Extended(Ratio) * BaseRadius;
  MaxAngle = 1140;
}

void LineRoller::DrawFigure(Canvas& canvas) {
  canvas.SetPenColor(clYellow);
  canvas.SetPenWidth(2);
  DrawBaseLine(canvas);
  // PlotAngle is not reset here: a second "OK" goes on from the first one's
  // end and plots a single dot.
  PlotCurveDots(PlotAngle, 1, MaxAngle, BaseRadius, PenDistance, canvas);
}

void LineRoller::Button3Click() {
  MaxAngle = 0;
  RollAngle = 0;
  PlotAngle = 0;
  SpokeAngle = 0;
}

void LineRoller::Timer1Timer(Canvas& canvas) {
  canvas.SetPenColor(clBlue);
  canvas.SetPenWidth(2);
  canvas.SetBrushStyle(bsClear);
  if (SpokeAngle < MaxAngle) SpokeAngle = SpokeAngle + 60;
  DrawSpoke(SpokeAngle, BaseRadius, PenDistance, canvas);
}

void LineRoller::Timer2Timer(Canvas& canvas) {
  canvas.SetPenColor(clRed);
  canvas.SetPenWidth(1);
  canvas.SetBrushStyle(bsClear);
  if (RollAngle < MaxAngle) RollAngle = RollAngle + 60;
  DrawWheel(RollAngle, BaseRadius, PenDistance, canvas, true);
}

std::optional<CurveDescription> LineRoller::Describe(const std::vector<std::int32_t>& inputs) const {
  return CycloidWords(inputs[0], inputs[1]);
}

DrawingProgress LineRoller::Progress() const {
  if (!(MaxAngle > 0)) return {};
  return {RollAngle, MaxAngle, false};
}

}  // namespace roulettes
