#pragma once
// Draws canvas calls again with a QPainter, at whatever scale the painter
// has: the same lines, round-ended wide pens, ellipses outlined then filled,
// and fills, in the raster's own coordinates (a pixel is a unit square),
// each point where the program computed it (shell/core/Places.h), in the
// screen's colours or the paper's (Colors.h). Every pen is as wide as on
// the raster times the scale. It keeps its own copy of
// the pen, brush and position, as the canvas does.
// Nothing is antialiased, so that a call repeated in white, as an erasure,
// leaves pure white again. It does not decide what is drawn.

#include <QPainter>

#include "shell/core/Canvas.h"

namespace roulettes {

class CallPainter {
 public:
  // `surface` is the raster's size; lines are cut a little outside it.
  // Ellipses far beyond it are drawn only where `far_ellipses` is set: a
  // raster painter cannot be trusted with them, a vector file can.
  CallPainter(QPainter& painter, QSize surface, const CanvasState& start, bool far_ellipses,
              Palette palette = Palette::Screen);

  // False, with nothing drawn but the state kept, for an ellipse left out.
  bool Paint(const DrawCall& call);
  // Draws nothing of a call that a later one paints over, but keeps the
  // state it leaves.
  void Follow(const DrawCall& call) { state_.Follow(call); }

 private:
  QColor ColorOf(TColor color) const { return QColor::fromRgb(Rgb(color, palette_)); }
  void Line(const DrawCall& call);
  void Fill(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  bool Ellipse(const DrawCall& call);

  QPainter& painter_;
  QSize surface_;
  CanvasState state_;
  bool far_ellipses_;
  Palette palette_;
};

}  // namespace roulettes
