#pragma once
// Sine and cosine of a double-extended argument, worked out in integer
// fixed point from the argument's exact bits, so that every platform gives
// the same bits: the argument is reduced modulo pi/2 exactly (320 bits of
// 2/pi cover every argument below 2^63), the series are summed with about
// 124 correct bits, and the result is rounded once to the 64-bit
// significand. That is the correctly rounded value unless the exact one
// lies within about 2^-124 (relative) of a rounding boundary.
//
// An argument of magnitude 2^63 or more, infinity included, gives +0; NaN
// gives itself, quieted.

#include "shell/core/SoftExtended.h"

namespace roulettes {

ExtendedBits SinBits(ExtendedBits x);
ExtendedBits CosBits(ExtendedBits x);

}  // namespace roulettes
