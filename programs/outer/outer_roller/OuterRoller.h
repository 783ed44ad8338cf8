#pragma once
// Epicykloida: the epicycloid of r : a around a fixed circle of radius 60,
// drawn at once up to 360 Ratio^2 degrees (at least one turn), then the
// rolling circle and its spoke once a second at 30-degree steps.

#include "programs/common/Roller.h"

namespace roulettes {

class OuterRoller final : public Roller {
 public:
  const FormLayout& Layout() const override;
  std::optional<CurveDescription> Describe(const std::vector<std::int32_t>& inputs) const override {
    return DescribeRolling(false, inputs);
  }

 protected:
  int FixedRadius() const override { return 60; }
  Point CurvePoint(Extended t, const Canvas& surface) const override;
  Extended CentreDistance() const override { return Extended(BaseRadius) + RollRadius; }
};

}  // namespace roulettes
