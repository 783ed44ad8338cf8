#pragma once
// A circle rolling along a line with its point at d : a of its radius from
// its centre, in words. Its kind follows |d| against |a|: a negative d only
// puts the point on the other side of the centre, which moves the same
// curve by half a turn. A cycloid never closes.

#include <cstdint>
#include <optional>

#include "shell/core/CurveDescription.h"

namespace roulettes {

// None where a = 0, which "OK" refuses.
std::optional<CurveDescription> CycloidWords(std::int32_t d, std::int32_t a);

// The common cycloid of a program that takes no inputs.
CurveDescription CommonCycloidWords();

}  // namespace roulettes
