#pragma once
// For tests of the picture drawn again: whether two images of one drawing,
// at the same or another resolution, agree within a pixel.

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace roulettes {

inline bool Drawn(QRgb pixel) { return (pixel & 0xffffff) != 0xffffff; }

// How many of the surface's pixels a picture drawn through the program's
// real points may lie from the raster: those points lie up to a pixel and
// a half from the middle of the whole pixels the raster draws through
// (truncation toward zero puts the pixel of a negative offset a pixel after
// its real point). A figure erased and left behind would lie a step of its
// motion away.
constexpr int kExactReach = 2;

// Drawn pixels of `from` that have no drawn pixel of `to` near where they
// map: `scale` pixels of `to` to one of `from` (or one of `to` to 1/scale),
// `from`'s pixel x covering x * scale + shift.x to (x + 1) * scale +
// shift.x of `to`, and `reach` pixels of the coarser image around. Pixels
// of `from` less than `margin` from its edge are not looked at.
inline std::vector<QPoint> Strays(const QImage& from, const QImage& to, double scale, int margin = 0,
                                  QPointF shift = {}, int reach = 1) {
  std::vector<QPoint> strays;
  for (int y = margin; y < from.height() - margin; ++y) {
    for (int x = margin; x < from.width() - margin; ++x) {
      if (!Drawn(from.pixel(x, y))) continue;
      // Where the pixel lands in `to`, widened by the reach in pixels of the
      // coarser image.
      const double coarse = std::max(scale, 1.0) * reach;
      const int left = int(std::floor(x * scale + shift.x() - coarse));
      const int top = int(std::floor(y * scale + shift.y() - coarse));
      const int right = int(std::ceil((x + 1) * scale + shift.x() + coarse));
      const int bottom = int(std::ceil((y + 1) * scale + shift.y() + coarse));
      bool found = false;
      for (int v = std::max(top, 0); v < std::min(bottom, to.height()) && !found; ++v) {
        for (int u = std::max(left, 0); u < std::min(right, to.width()) && !found; ++u) found = Drawn(to.pixel(u, v));
      }
      if (!found) strays.emplace_back(x, y);
    }
  }
  return strays;
}

// The first of them, or (-1, -1) when there is none.
inline QPoint Stray(const QImage& from, const QImage& to, double scale, int margin = 0, QPointF shift = {},
                    int reach = 1) {
  const std::vector<QPoint> strays = Strays(from, to, scale, margin, shift, reach);
  return strays.empty() ? QPoint(-1, -1) : strays.front();
}

}  // namespace roulettes
