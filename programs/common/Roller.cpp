#include "programs/common/Roller.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "programs/common/Figures.h"
#include "programs/common/RouletteWords.h"
#include "shell/core/Plot.h"

namespace roulettes {

// The curve of "OK", one chord from PlotAngle to PlotAngle + 1 at a time,
// then what the program draws over it. Each point is computed once: the
// point at which a chord ends is the one at which the next begins.
class RollerCurve final : public Drawing {
 public:
  explicit RollerCurve(Roller& program) : program_(program) {}

  bool DrawSome(Canvas& canvas) override {
    if (done_) return false;
    for (int chord = 0; chord < kChordsPerPiece; ++chord) {
      if (chord_ended_ && !program_.DrawsOnAfter(PlotAngle)) {
        program_.DrawOverCurve(canvas);
        done_ = true;
        return false;
      }
      if (!chord_ended_) from_ = program_.CurvePoint(PlotAngle, canvas);
      canvas.MoveTo(from_);
      PlotAngle = PlotAngle + 1;
      from_ = program_.CurvePoint(PlotAngle, canvas);
      canvas.LineTo(from_);
      chord_ended_ = true;
    }
    return true;
  }

 private:
  // A piece stays far below a millisecond even where every chord crosses
  // the surface.
  static constexpr int kChordsPerPiece = 64;

  Roller& program_;
  double PlotAngle = 0;
  Point from_;
  bool chord_ended_ = false;
  bool done_ = false;
};

StateTable Roller::State() const {
  return {{"BaseRadius", BaseRadius}, {"Ratio", Ratio},         {"RollRadius", RollRadius},
          {"MaxAngle", MaxAngle},     {"RollAngle", RollAngle}, {"SpokeAngle", SpokeAngle}};
}

void Roller::FormActivate() {
  SpokeAngle = 0;
  RollAngle = 0;
}

void Roller::Compute(const std::vector<std::int32_t>& inputs) {
  const Extended r = inputs[0], a = inputs[1];
  Ratio = Divide(r, a);
  RollRadius = Extended(Ratio) * BaseRadius;
  MaxAngle = Ratio >= 1 ? 360 * Extended(Ratio) : Divide(360, Ratio);
  // Both inputs are non-zero here; in 64 bits -2147483648 has a magnitude.
  const std::int64_t p = std::abs(std::int64_t{inputs[0]}), q = std::abs(std::int64_t{inputs[1]});
  const std::int64_t turns = p / std::gcd(p, q);
  closing_angle_ = 360.0 * double(turns);
}

void Roller::DrawFigure(Canvas& canvas) {
  DrawFixedCircle(canvas, FixedRadius(), clYellow);
  canvas.SetPenColor(clBlack);
  canvas.SetPenWidth(2);
}

std::unique_ptr<Drawing> Roller::LongDrawing() { return std::make_unique<RollerCurve>(*this); }

bool Roller::DrawsOnAfter(double plot) const {
  const Extended product = Product();
  if (!(product >= plot)) return false;
  return product <= kExactProduct || plot < std::min(closing_angle_, kCapAngle);
}

void Roller::Button3Click() {
  MaxAngle = 0;
  SpokeAngle = 0;
  RollAngle = 0;
}

void Roller::Timer1Timer(Canvas& canvas) {
  if (!HasCurve()) return;
  canvas.SetPenColor(clRed);
  canvas.SetPenWidth(1);
  canvas.SetBrushStyle(bsClear);
  const Extended R = RollRadius, theta = DegToRad(RollAngle);
  const Extended u = CentreDistance() * Cos(theta), v = CentreDistance() * Sin(theta);
  const Point c = Centre(canvas);
  // Each bound truncates its whole offset, never the centre and radius apart.
  auto circle = [&](Extended radius) { canvas.Ellipse(Plot(c, u - radius, v + radius), Plot(c, u + radius, v - radius)); };
  circle(R);
  circle(2);
  if (Product() > RollAngle) RollAngle = RollAngle + 30;
}

DrawingProgress Roller::Progress() const {
  const double product = Product();
  if (!(MaxAngle > 0) || !HasCurve() || !(product > 0)) return {};
  // RollAngle stops at the least multiple of 30 not below the product.
  return {RollAngle, 30 * std::ceil(product / 30), false};
}

std::optional<CurveDescription> Roller::DescribeRolling(bool inside, const std::vector<std::int32_t>& inputs) {
  const std::int32_t r = inputs[0], a = inputs[1];
  if (a == 0 || r == 0) return std::nullopt;
  CurveDescription words = RollingWords(inside, r, a, std::nullopt, ShapeOf(OnCircle(inside, r, a)));
  // The curve is drawn up to MaxAngle x Ratio: 360 where r / a < 1, else
  // 360 (r/a)^2, and past kExactProduct only until it closes or reaches
  // kCapAngle.
  const Wide R = r, A = a, closing = 360 * Wide(words.closes_after);
  bool reached = closing <= 360;
  if (AtLeastOne(r, a)) {
    const bool exact = 360 * R * R <= Wide(kExactProduct) * A * A;
    reached = closing * A * A <= 360 * R * R && (exact || closing <= Wide(kCapAngle));
  }
  EndsAt(words, double(closing), reached);
  return words;
}

void Roller::Timer2Timer(Canvas& canvas) {
  if (!HasCurve()) return;
  canvas.SetPenColor(clBlue);
  canvas.SetPenWidth(2);
  const Extended theta = DegToRad(SpokeAngle);
  const Point c = Centre(canvas);
  canvas.MoveTo(Plot(c, CentreDistance() * Cos(theta), CentreDistance() * Sin(theta)));
  canvas.LineTo(CurvePoint(SpokeAngle, canvas));
  if (Product() - 2 > SpokeAngle) SpokeAngle = SpokeAngle + 30;
}

}  // namespace roulettes
