#pragma once
// Cykloida: the cycloid of d : a plotted at once as 1141 dots above a yellow
// base line, then each second, 60 degrees further on, the wheel (Timer2:
// rolling circle, circle of the tracing point, centre ring) and its spoke
// (Timer1), up to 1140 degrees.

#include "shell/core/CurveProgram.h"
#include "shell/core/Numeric.h"

namespace roulettes {

class LineRoller final : public CurveProgram {
 public:
  const FormLayout& Layout() const override;
  StateTable State() const override;
  void FormActivate() override;
  void SetBaseRadius() override { BaseRadius = 40; }
  void Compute(const std::vector<std::int32_t>& inputs) override;
  void DrawFigure(Canvas& canvas) override;
  void Button3Click() override;
  void Timer1Timer(Canvas& canvas) override;
  void Timer2Timer(Canvas& canvas) override;
  std::optional<CurveDescription> Describe(const std::vector<std::int32_t>& inputs) const override;
  // The wheels' progress: RollAngle up to the end angle.
  DrawingProgress Progress() const override;
  // Timer1's spoke ends at the wheel's tracing point.
  TracingTimer Tracing() const override { return {"Timer1", false}; }

  double BaseRadius = 0;
  double Ratio = 0;
  double PenDistance = 0;
  double PlotAngle = 0;
  double SpokeAngle = 0;
  double RollAngle = 0;
};

}  // namespace roulettes
