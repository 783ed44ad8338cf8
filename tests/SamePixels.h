#pragma once
// For tests that compare two pictures of the core: pixel for pixel.

#include <algorithm>
#include <cstddef>

#include "shell/core/Canvas.h"

namespace roulettes::testing {

// Whether a and b are the same size and hold the same pixels.
inline bool SamePixels(const Canvas& a, const Canvas& b) {
  if (a.ClientWidth() != b.ClientWidth() || a.ClientHeight() != b.ClientHeight()) return false;
  const std::size_t size = std::size_t(a.ClientWidth()) * a.ClientHeight();
  return std::equal(a.Bits(), a.Bits() + size, b.Bits());
}

}  // namespace roulettes::testing
