#pragma once
// What the two tracers around a fixed circle share: their end angle,
// 360 r^2 / a where r / a >= 1, else 360 a^2 / r, which has the sign of r;
// and their figure in words, which tells from that angle in whole numbers
// whether a trace gets to where its curve closes.

#include <cstdint>
#include <optional>
#include <string>

#include "programs/common/RouletteWords.h"
#include "shell/core/CurveDescription.h"
#include "shell/core/Numeric.h"

namespace roulettes {

// The end angle in Extended, as the pictures need it, from the stored
// Ratio = r / a.
Extended OuterEndAngle(double Ratio, Extended r, Extended a);

// Whether the end angle reaches 360 x `circuits`, for r > 0 and a != 0.
bool OuterTraceCloses(std::int32_t r, std::int32_t a, std::int64_t circuits);

// The words for r : a and the pen (none: on the rim); nothing for inputs
// that "OK" refuses. Where r < 0 the trace has no angle to go, and the
// picture shows only the program's fixed figure, `shown`.
std::optional<CurveDescription> OuterTraceWords(std::int32_t r, std::int32_t a, std::optional<Pen> pen,
                                                FixedFigure shown);

}  // namespace roulettes
