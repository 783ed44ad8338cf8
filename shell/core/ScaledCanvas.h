#pragma once
// The surface drawn again at a whole multiple of its resolution, for a
// screen with more device pixels than surface pixels. Each call of the
// surface is made again on a raster `scale` times as large, with its
// coordinates, pen width and ellipse box multiplied, by the same rasterizer:
// curves stay sharp instead of being enlarged pixel by pixel, no pixel is
// blended, and a call repeated in white erases exactly what it drew. A
// 1-pixel pen becomes a pen `scale` pixels wide. A call whose multiplied
// coordinates leave the 32-bit range is taken from the surface instead, its
// changed pixels each enlarged to a block.
//
// It listens to the surface and never changes it; showing its raster is the
// front end's business.

#include <cstdint>

#include "shell/core/Canvas.h"
#include "shell/core/PictureRecord.h"

namespace roulettes {

class ScaledCanvas final : public CanvasListener {
 public:
  // Follows `source` from its first call on, white and with its state as
  // the surface has it when made.
  ScaledCanvas(const Canvas& source, int scale);
  // Follows `source` from now on, with the picture so far drawn from the
  // record of its calls.
  ScaledCanvas(const Canvas& source, const PictureRecord& record, int scale);

  int Scale() const { return scale_; }
  Canvas& Surface() { return big_; }
  const Canvas& Surface() const { return big_; }

  void CanvasCall(const DrawCall& call, const Rect& changed) override;

 private:
  // A coordinate of the large raster, when it has one.
  bool Scaled(std::int64_t v, std::int64_t offset, std::int32_t& out) const;
  int ScaledPenWidth(int width) const;
  void Line(std::int32_t x, std::int32_t y, const Rect& changed);
  void Enlarge(const Rect& changed);

  const Canvas* source_;
  int scale_;
  Canvas big_;
  std::int32_t x_ = 0, y_ = 0;  // the surface's current position
  int pen_width_ = 1;           // the surface's pen
};

}  // namespace roulettes
