#pragma once
// For tests that compare two pictures of the core: pixel for pixel.

#include <algorithm>
#include <cstddef>

#include "Canvas.h"

namespace roulettes::testing {

// Whether b holds a's pixels; b is at least as large as a.
inline bool SamePixels(const Canvas& a, const Canvas& b) {
  const std::size_t size = std::size_t(a.ClientWidth()) * a.ClientHeight();
  return std::equal(a.Bits(), a.Bits() + size, b.Bits());
}

}  // namespace roulettes::testing
