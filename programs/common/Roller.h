#pragma once
// The common shape of the programs that draw their curve at once in "OK" and
// then, once a second, add the rolling circle with its centre ring (Timer1)
// and a spoke from that centre to the curve (Timer2), at 30-degree steps
// about the fixed centre. It holds the state, the end angle, the drawing of
// the curve with its bound, and both ticks. A program gives its fixed
// radius, its curve's point, how far the rolling circle's centre lies from
// the fixed centre, and what it draws over the curve; it draws no chord.

#include <cstdint>

#include "shell/core/CurveProgram.h"
#include "shell/core/Numeric.h"

namespace roulettes {

class Roller : public CurveProgram {
 public:
  StateTable State() const override;
  void FormActivate() override;
  void SetBaseRadius() override { BaseRadius = FixedRadius(); }
  void Compute(const std::vector<std::int32_t>& inputs) override;
  void DrawFigure(Canvas& canvas) override;
  std::unique_ptr<Drawing> LongDrawing() override;
  void Button3Click() override;
  void Timer1Timer(Canvas& canvas) override;
  void Timer2Timer(Canvas& canvas) override;
  // The rolling circles' progress: RollAngle up to where it stops.
  DrawingProgress Progress() const override;
  // Timer2's spoke ends on the curve, where the rolling circle's point is.
  TracingTimer Tracing() const override { return {"Timer2", false}; }

  double BaseRadius = 0;
  double Ratio = 0;
  double RollRadius = 0;
  double RollAngle = 0;
  double SpokeAngle = 0;

  // The drawing of "OK" runs its chords while MaxAngle x Ratio >= PlotAngle.
  // Past a product of kExactProduct it also stops once the curve has closed
  // (it would only retrace itself) or PlotAngle reaches kCapAngle, so that
  // any input draws in bounded time.
  static constexpr double kExactProduct = 1e6;
  static constexpr double kCapAngle = 1e6;

 protected:
  virtual int FixedRadius() const = 0;
  // The curve's surface point at parameter t in degrees.
  virtual Point CurvePoint(Extended t, const Canvas& surface) const = 0;
  // How far the rolling circle's centre lies from the fixed centre.
  virtual Extended CentreDistance() const = 0;
  // Drawn over the finished curve.
  virtual void DrawOverCurve(Canvas&) {}
  // The words for r : a rolling inside or outside, drawn as "OK" draws it.
  static std::optional<CurveDescription> DescribeRolling(bool inside, const std::vector<std::int32_t>& inputs);

 private:
  friend class RollerCurve;

  Extended Product() const { return Extended(MaxAngle) * Ratio; }
  // Whether the loop draws another chord after the one that ended at `plot`.
  bool DrawsOnAfter(double plot) const;
  // False where a failed "OK" left a rolling circle of radius 0 under an
  // earlier figure: the ticks then draw nothing, and report nothing.
  bool HasCurve() const { return RollRadius != 0; }

  // The curve closes after this many degrees: 360 times the numerator of
  // r : a in lowest terms.
  double closing_angle_ = 360;
};

}  // namespace roulettes
