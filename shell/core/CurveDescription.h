#pragma once
// A figure told in words, for whoever cannot see the surface: the curve a
// program's inputs make, their ratios in lowest terms, what the curve's
// shape is made of, whether and after how many circuits it closes, and its
// name where it has one; and the one sentence that says so, in the
// language in use. The facts come from the program (CurveProgram::Describe),
// which alone knows what its inputs mean, as values; this file alone words
// them. How far the drawing has got is DrawingProgress's.

#include <cstdint>
#include <string>
#include <vector>

namespace roulettes {

enum class CurveKind {
  kNone,  // the program draws no curve of these inputs, only its fixed figure
  kProlateCycloid,
  kCycloid,  // the common one, its point on the rim
  kCurtateCycloid,
  kLine,  // a cycloid's point at the centre: the centre's own path
  kHypocycloid,
  kEpicycloid,
  kHypotrochoid,
  kEpitrochoid,
};

// What the shape is made of, repeated round a closed curve or, for a
// cycloid, once each turn of its circle.
enum class Features { kNone, kCusps, kLoops, kBulges };

// The shapes that have a name of their own; the word for each comes last,
// in ShapeWord.
enum class ShapeName { kNone, kDeltoid, kAstroid, kCardioid, kNephroid, kDiameter, kEllipse, kCircle, kPoint };

// What the reader would not expect from the window's title, told before
// the shape.
enum class Remark {
  kRollsOutside,  // a negative ratio rolls the circle on the other side
  kRollsInside,
  kOnTheFixedCircle,  // the rolling circle is the fixed one: a point
  kPenAtCentre,       // the pen at the rolling circle's centre: a circle
  kCentrePath,        // a cycloid's point at the centre: a line
};

// What the surface shows where the program draws no curve.
enum class FixedFigure { kNone, kCircleAndAxes, kCircle };

// Two inputs as a ratio in lowest terms, each keeping its sign: "r : a", 1, 3.
struct NamedRatio {
  std::string names;
  std::int64_t left = 0, right = 0;
  bool operator==(const NamedRatio&) const = default;
};

struct CurveDescription {
  CurveKind kind = CurveKind::kNone;
  std::vector<NamedRatio> ratios;
  ShapeName name = ShapeName::kNone;
  Features features = Features::kNone;
  std::int64_t count = 0;  // round a closed curve; 0 for a cycloid's one a turn
  // Circuits of the rolling circle's centre about the fixed centre after
  // which the curve closes; 0 where it never does (a cycloid, a point).
  std::int64_t closes_after = 0;
  // False where the program stops before the curve has closed.
  bool closes_in_picture = false;
  std::vector<Remark> remarks;
  FixedFigure shown = FixedFigure::kNone;  // with no curve

  // The program's own angle, in degrees, at which the curve's picture is
  // whole (it has closed, or its single point is set); 0 where only the
  // program's end angle ends it.
  double complete_at = 0;
};

// The shape's name as the sentence says it: "deltoida", "asteroida",
// "kardioida", "nefroida", "průměr pevné kružnice", "elipsa", "kružnice",
// "bod" (with its article where the language has one: "a deltoid"); empty
// for none.
std::string ShapeWord(ShapeName name);

// "Hypocykloida r : a = 1 : 3 je deltoida: 3 hroty, uzavře se po 1 oběhu
// odvalující se kružnice." Its head and each clause after the colon is a
// whole text with named places; the clauses are listed with commas.
std::string DescriptionText(const CurveDescription& description);

}  // namespace roulettes
