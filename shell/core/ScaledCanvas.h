#pragma once
// The surface drawn again at a whole multiple of its resolution, for a
// screen with more device pixels than surface pixels. Each call of the
// surface is made again on a raster `scale` times as large, with its pen
// width multiplied and its points where the program computed them
// (shell/core/Places.h), by the same rasterizer: curves stay sharp and
// go through their real points instead of the surface's whole pixels, no
// pixel is blended, and a call repeated in white erases exactly what it
// drew. A 1-pixel pen becomes a pen `scale` pixels wide. At a scale of 1
// it is the surface's raster itself. A call whose multiplied coordinates
// leave the 32-bit range is taken from the surface instead, its changed
// pixels each enlarged to a block.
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
  // The same on `big`, a white raster `scale` times the surface's size made
  // ahead (a front end makes it while idle, not on the first call).
  ScaledCanvas(const Canvas& source, int scale, Canvas big);
  // Follows `source` from now on, with the picture so far drawn from the
  // record of its calls.
  ScaledCanvas(const Canvas& source, const PictureRecord& record, int scale);

  int Scale() const { return scale_; }
  Canvas& Surface() { return big_; }
  const Canvas& Surface() const { return big_; }

  void CanvasCall(const DrawCall& call, const Rect& changed) override;

 private:
  // The large raster's coordinate of a place on the surface's plane, when it
  // has one: the pixel whose middle is nearest for a pen of an odd width,
  // the corner nearest for an even one and for an ellipse's bound.
  bool Scaled(double place, bool odd, std::int32_t& out) const;
  // A coordinate as the surface has it: its whole pixel at a scale of 1.
  double LinePlace(std::int32_t whole, Fraction dropped) const;
  double BoundPlace(std::int32_t whole, Fraction dropped) const;
  int ScaledPenWidth(int width) const;
  void Line(const DrawCall& call, const Rect& changed);
  void Enlarge(const Rect& changed);

  const Canvas* source_;
  int scale_;
  Canvas big_;
  CanvasState state_;  // the surface's pen and position
};

}  // namespace roulettes
