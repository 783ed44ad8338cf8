#pragma once
// A circle of r : a rolling inside or outside a fixed circle, its pen on the
// rim or at d : r of its radius from its centre, in words: the kind of
// curve, the ratios in lowest terms and what its shape is made of. A
// negative r : a puts the rolling circle on the other side, as the
// programs' formulas do. How far a program draws the curve, and so whether
// its picture shows it closed, the program adds with EndsAt.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "programs/common/RouletteShape.h"
#include "shell/core/CurveDescription.h"

namespace roulettes {

struct Pen {
  std::int32_t d, r;  // d : r of the rolling circle's radius
};

// r / a >= 1, for r and a whole and a != 0.
bool AtLeastOne(Wide r, Wide a);

// The hypocycloid (inside) or the epicycloid of r : a as their programs
// trace it, at the angle t of the centre: (A - R)·e^(it) + D·e^(-i(A-R)/R·t)
// inside, (A + R)·e^(it) - D·e^(i(A+R)/R·t) outside, D = R without a pen.
TwoCircles OnCircle(bool inside, std::int32_t r, std::int32_t a, std::optional<Pen> pen = std::nullopt);

// The words for a curve of `shape` from these inputs, none of r, a and the
// pen's r zero.
CurveDescription RollingWords(bool inside, std::int32_t r, std::int32_t a, std::optional<Pen> pen,
                              const RouletteShape& shape);

// How far the program's drawing goes: the curve closes at `closing_angle`
// of the program's angle, and `reached` says whether the drawing gets there.
void EndsAt(CurveDescription& words, double closing_angle, bool reached);

// Inputs of which the program draws only its fixed figure, `shown`.
CurveDescription NoCurve(std::vector<NamedRatio> ratios, FixedFigure shown);

}  // namespace roulettes
