#pragma once
// Cutting a segment to a box (Liang and Barsky), for the drawings of the
// surface that leave the raster: a painter and an SVG both meet segments
// whose ends lie anywhere in 32 bits.

#include <algorithm>

namespace roulettes {

// Cuts the segment (x0, y0)-(x1, y1) to the box; false when nothing of it
// is inside.
inline bool ClipSegment(double& x0, double& y0, double& x1, double& y1, double left, double top, double right,
                        double bottom) {
  double t0 = 0, t1 = 1;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {x0 - left, right - x0, y0 - top, bottom - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  const double sx = x0, sy = y0;
  x0 = sx + t0 * dx;
  y0 = sy + t0 * dy;
  x1 = sx + t1 * dx;
  y1 = sy + t1 * dy;
  return true;
}

}  // namespace roulettes
