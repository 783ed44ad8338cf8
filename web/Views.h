#pragma once
// How the module hands the page a list and a picture through embind.
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace roulettes {

// 0xffRRGGBB, as the surface keeps a pixel, to the R, G, B, A bytes of an
// ImageData, read as one little-endian word.
constexpr std::uint32_t Rgba(std::uint32_t argb) {
  return (argb & 0xff00ff00u) | ((argb >> 16) & 0xffu) | ((argb & 0xffu) << 16);
}

// Pixels the page reads until they are next written. It grows and is never
// cleared: zeroing what a frame is about to fill cost a click 12 MB of
// writes at a scale of 3.
class PixelBuffer {
 public:
  std::uint32_t* Reserve(std::size_t size) {
    if (size > capacity_) {
      data_.reset(new std::uint32_t[size]);
      capacity_ = size;
    }
    size_ = size;
    return data_.get();
  }
  std::size_t size() const { return size_; }  // as last reserved

 private:
  std::unique_ptr<std::uint32_t[]> data_;
  std::size_t capacity_ = 0, size_ = 0;
};

// The `width` by `height` pixels from `first` on, their rows `stride`
// pixels apart, as the RGBA bytes of an ImageData, kept in `into` until it
// is next used.
inline const std::uint8_t* RgbaPixels(const std::uint32_t* first, int width, int height, int stride,
                                      PixelBuffer& into) {
  std::uint32_t* out = into.Reserve(std::size_t(width) * std::size_t(height));
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = first + std::size_t(y) * std::size_t(stride);
    std::transform(row, row + width, out + std::ptrdiff_t(y) * width, Rgba);
  }
  return reinterpret_cast<const std::uint8_t*>(out);
}

template <typename T>
emscripten::val Array(const std::vector<T>& items) {
  emscripten::val array = emscripten::val::array();
  for (const T& item : items) array.call<void>("push", item);
  return array;
}

inline emscripten::val Pixels(const std::uint8_t* rgba, std::size_t pixels) {
  return rgba ? emscripten::val(emscripten::typed_memory_view(4 * pixels, rgba)) : emscripten::val::null();
}

}  // namespace roulettes
