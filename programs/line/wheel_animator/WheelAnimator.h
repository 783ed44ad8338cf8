#pragma once
// Cykloida - animace: no input. "Start" plots the common cycloid of a wheel
// of radius 40 as 2281 dots, swaps itself for "Konec", and three 50 ms
// timers then roll the wheel on by 5 degrees a tick: the spoke (Timer1) and
// the wheel (Timer2) are painted over in white and drawn anew, and the curve
// is redrawn in chords 120 degrees behind them (Timer3), up to 1140 degrees.

#include "shell/core/CurveProgram.h"
#include "shell/core/Numeric.h"

namespace roulettes {

class WheelAnimator final : public CurveProgram {
 public:
  const FormLayout& Layout() const override;
  StateTable State() const override;
  void FormActivate() override;
  void SetBaseRadius() override { BaseRadius = 40; }
  void Compute(const std::vector<std::int32_t>& inputs) override;
  void ImageShown(Buttons& form) override;
  void DrawFigure(Canvas& canvas) override;
  void Button3Click() override {}  // the window has no "Nové zadání"
  void Timer1Timer(Canvas& canvas) override;
  void Timer2Timer(Canvas& canvas) override;
  void Timer3Timer(Canvas& canvas) override;
  std::optional<CurveDescription> Describe(const std::vector<std::int32_t>& inputs) const override;
  // The animation's progress: the trailing chord up to the end angle.
  DrawingProgress Progress() const override;
  // Timer1's spoke, drawn anew, ends at the wheel's tracing point.
  TracingTimer Tracing() const override { return {"Timer1", false}; }

  double BaseRadius = 0;
  double Ratio = 0;
  double PenDistance = 0;
  double PlotAngle = 0;
  double SpokeAngle = 0;
  double RollAngle = 0;
  double TraceAngle = 0;

  // How far the chords of the curve start behind the wheel.
  static constexpr double kTrail = 120;
};

}  // namespace roulettes
