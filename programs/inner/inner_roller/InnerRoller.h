#pragma once
// Hypocykloida: one turn of the hypocycloid of r : a inside a fixed circle of
// radius 180, drawn at once under the axes, then the rolling circle and its
// spoke once a second at 30-degree steps.

#include "programs/common/Roller.h"

namespace roulettes {

class InnerRoller final : public Roller {
 public:
  const FormLayout& Layout() const override;
  std::optional<CurveDescription> Describe(const std::vector<std::int32_t>& inputs) const override {
    return DescribeRolling(true, inputs);
  }

 protected:
  int FixedRadius() const override { return 180; }
  Point CurvePoint(Extended t, const Canvas& surface) const override;
  Extended CentreDistance() const override { return Extended(BaseRadius) - RollRadius; }
  void DrawOverCurve(Canvas& canvas) override;
};

}  // namespace roulettes
