#include "programs/common/RouletteWords.h"

#include <utility>

namespace roulettes {

bool AtLeastOne(Wide r, Wide a) { return a > 0 ? r >= a : r <= a; }

TwoCircles OnCircle(bool inside, std::int32_t r, std::int32_t a, std::optional<Pen> pen) {
  const Pen at = pen.value_or(Pen{1, 1});
  // Scaled by r' / A's scale, so that every term is whole: A -> a, R -> r,
  // D -> d r / r'.
  const Wide R = r, A = a;
  if (inside) return {(A - R) * at.r, Wide(at.d) * R, R - A, R};
  return {(A + R) * at.r, -Wide(at.d) * R, A + R, R};
}

CurveDescription RollingWords(bool inside, std::int32_t r, std::int32_t a, std::optional<Pen> pen,
                              const RouletteShape& shape) {
  CurveDescription words;
  // A negative rolling radius rolls the circle on the other side.
  const bool swapped = (r < 0) != (a < 0);
  const bool hypo = inside != swapped;
  // A pen with cusps is on the rim, or where a rim would give the same curve.
  const bool cycloid = !pen || shape.features == Features::kCusps;
  words.kind = hypo ? (cycloid ? CurveKind::kHypocycloid : CurveKind::kHypotrochoid)
                    : (cycloid ? CurveKind::kEpicycloid : CurveKind::kEpitrochoid);
  words.ratios.push_back(LowestTerms("r : a", r, a));
  if (pen) words.ratios.push_back(LowestTerms("d : r", pen->d, pen->r));
  words.name = shape.name;
  words.features = shape.features;
  words.count = shape.count;
  words.closes_after = shape.circuits;

  if (swapped) words.remarks.push_back(inside ? Remark::kRollsOutside : Remark::kRollsInside);
  if (shape.name == ShapeName::kPoint) words.remarks.push_back(Remark::kOnTheFixedCircle);
  if (shape.name == ShapeName::kCircle && pen && pen->d == 0) words.remarks.push_back(Remark::kPenAtCentre);
  return words;
}

void EndsAt(CurveDescription& words, double closing_angle, bool reached) {
  // A point is whole once the first tick has set it.
  if (words.name == ShapeName::kPoint) {
    words.complete_at = 1;
    return;
  }
  if (words.closes_after == 0) return;
  words.closes_in_picture = reached;
  words.complete_at = reached ? closing_angle : 0;
}

CurveDescription NoCurve(std::vector<NamedRatio> ratios, FixedFigure shown) {
  CurveDescription words;
  words.ratios = std::move(ratios);
  words.shown = shown;
  return words;
}

}  // namespace roulettes
