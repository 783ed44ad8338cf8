#include "programs/common/Figures.h"

#include "shell/core/CurveProgram.h"

namespace roulettes {

void DrawFixedCircle(Canvas& canvas, int radius, TColor rim) {
  const Point c = Centre(canvas);
  canvas.SetPenColor(rim);
  canvas.SetPenWidth(2);
  canvas.Ellipse(c.x + radius, c.y - radius, c.x - radius, c.y + radius);
}

void DrawAxes(Canvas& canvas) {
  const Point c = Centre(canvas);
  canvas.SetBrushColor(clWhite);
  canvas.SetPenColor(clYellow);
  canvas.SetPenWidth(1);
  canvas.MoveTo(canvas.ClientWidth() - 10, c.y);
  canvas.LineTo(10, c.y);
  canvas.MoveTo(c.x, canvas.ClientHeight() - 10);
  canvas.LineTo(c.x, 10);
}

}  // namespace roulettes
