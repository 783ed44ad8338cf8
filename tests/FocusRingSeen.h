#pragma once
// For the Qt tests of the focus ring: what a grab shows of it. Two grabs of
// the same area, without the focus and with it, are compared along the
// middle row of `area` (in the grabs' pixels) from its left edge: the ring
// is the first run of pixels that differ. Its width in device pixels, and
// its contrast (WCAG's) against what those pixels showed without the focus
// and against the pixel just inside it, the lesser of the two.

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace roulettes::testing {

inline double Luminance(QColor c) {
  const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct RingSeen {
  int width = 0;  // none where the grabs do not differ
  double contrast = 0;
};

inline RingSeen RingOf(const QImage& without, const QImage& with, const QRect& area) {
  const int y = area.center().y();
  int x = area.left();
  while (x <= area.right() && without.pixelColor(x, y) == with.pixelColor(x, y)) ++x;
  RingSeen ring;
  const int start = x;
  while (x <= area.right() && without.pixelColor(x, y) != with.pixelColor(x, y) &&
         with.pixelColor(x, y) == with.pixelColor(start, y)) {
    ++x;
  }
  ring.width = x - start;
  if (ring.width == 0) return ring;
  const QColor colour = with.pixelColor(start, y);
  ring.contrast = Contrast(colour, with.pixelColor(std::min(x, area.right()), y));
  for (int i = start; i < x; ++i) ring.contrast = std::min(ring.contrast, Contrast(colour, without.pixelColor(i, y)));
  return ring;
}

}  // namespace roulettes::testing
