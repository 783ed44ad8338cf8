#pragma once
// Cykloida: the prolate, common or curtate cycloid of d : a, a circle of
// radius 40 rolling along a red base line, traced one degree per 10 ms tick
// for 1200 degrees.

#include "programs/common/Tracer.h"

namespace roulettes {

class LineTracer final : public Tracer {
 public:
  const FormLayout& Layout() const override;
  StateTable State() const override;
  void SetBaseRadius() override { BaseRadius = 40; }
  void Compute(const std::vector<std::int32_t>& inputs) override;
  void DrawFigure(Canvas& canvas) override;
  std::optional<CurveDescription> Describe(const std::vector<std::int32_t>& inputs) const override;

  double BaseRadius = 0;
  double Ratio = 0;
  double PenDistance = 0;

 protected:
  // Every stored state has a curve, so HasCurve stays true: a = 0 fails
  // before anything is stored, and PenDistance 0 traces the centre's path.
  Point PointAt(Extended t, const Canvas& surface) const override;
};

}  // namespace roulettes
