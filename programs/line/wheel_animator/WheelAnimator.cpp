#include "programs/line/wheel_animator/WheelAnimator.h"

#include "programs/line/CycloidWords.h"
#include "programs/line/LineGeometry.h"

namespace roulettes {

StateTable WheelAnimator::State() const {
  return {{"BaseRadius", BaseRadius}, {"Ratio", Ratio},           {"PenDistance", PenDistance},
          {"MaxAngle", MaxAngle},     {"PlotAngle", PlotAngle},   {"SpokeAngle", SpokeAngle},
          {"RollAngle", RollAngle},   {"TraceAngle", TraceAngle}};
}

void WheelAnimator::FormActivate() {
  RollAngle = 0;
  PlotAngle = 0;
  SpokeAngle = 0;
  TraceAngle = -kTrail;
}

void WheelAnimator::Compute(const std::vector<std::int32_t>&) {
  Ratio = 1;
  PenDistance = Extended(Ratio) * BaseRadius;
  MaxAngle = 1140;
}

void WheelAnimator::ImageShown(Buttons& form) {
  // "Start" runs once; only then may the user quit by "Konec".
  form.SetButtonEnabled("Button2", true);
  form.SetButtonEnabled("Button1", false);
}

void WheelAnimator::DrawFigure(Canvas& canvas) {
  canvas.SetPenColor(clYellow);
  canvas.SetPenWidth(2);
  DrawBaseLine(canvas);
  PlotCurveDots(PlotAngle, 0.5, MaxAngle, BaseRadius, PenDistance, canvas);
}

void WheelAnimator::Timer1Timer(Canvas& canvas) {
  canvas.SetPenColor(clWhite);
  canvas.SetPenWidth(1);
  DrawSpoke(SpokeAngle, BaseRadius, PenDistance, canvas);
  canvas.SetPenColor(clBlue);
  canvas.SetPenWidth(1);
  if (SpokeAngle < MaxAngle) SpokeAngle = SpokeAngle + 5;
  DrawSpoke(SpokeAngle, BaseRadius, PenDistance, canvas);
}

void WheelAnimator::Timer2Timer(Canvas& canvas) {
  canvas.SetPenColor(clWhite);
  canvas.SetPenWidth(1);
  canvas.SetBrushStyle(bsClear);
  DrawWheel(RollAngle, BaseRadius, PenDistance, canvas, false);
  canvas.SetPenColor(clRed);
  canvas.SetPenWidth(1);
  canvas.SetBrushStyle(bsClear);
  if (RollAngle < MaxAngle) RollAngle = RollAngle + 5;
  DrawWheel(RollAngle, BaseRadius, PenDistance, canvas, true);
}

void WheelAnimator::Timer3Timer(Canvas& canvas) {
  canvas.SetPenColor(clBlack);
  canvas.SetPenWidth(3);
  const Point from = CycloidPoint(TraceAngle, BaseRadius, PenDistance, canvas);
  canvas.MoveTo(from);
  if (TraceAngle < MaxAngle) TraceAngle = TraceAngle + 5;
  const Point to = CycloidPoint(TraceAngle, BaseRadius, PenDistance, canvas);
  canvas.LineTo(to);
}

std::optional<CurveDescription> WheelAnimator::Describe(const std::vector<std::int32_t>&) const {
  return CommonCycloidWords();
}

DrawingProgress WheelAnimator::Progress() const {
  if (!(MaxAngle > 0)) return {};
  return {TraceAngle + kTrail, MaxAngle + kTrail, false};
}

}  // namespace roulettes
