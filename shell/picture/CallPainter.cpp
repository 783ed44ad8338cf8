#include "shell/picture/CallPainter.h"

#include <algorithm>
#include <cmath>

#include "shell/core/ClipSegment.h"

namespace roulettes {

namespace {

QColor ColorOf(TColor color) { return QColor::fromRgb(Rgb(color)); }

// Cuts the segment p0-p1 to the box; false when nothing of it is inside.
bool Clip(QPointF& p0, QPointF& p1, const QRectF& box) {
  double x0 = p0.x(), y0 = p0.y(), x1 = p1.x(), y1 = p1.y();
  if (!ClipSegment(x0, y0, x1, y1, box.left(), box.top(), box.right(), box.bottom())) return false;
  p0 = {x0, y0};
  p1 = {x1, y1};
  return true;
}

// Beyond this many pixels from the surface a painter's arithmetic grows
// unreliable; the raster's own answer is used there instead.
constexpr double kFar = 1 << 15;

}  // namespace

CallPainter::CallPainter(QPainter& painter, QSize surface, const CanvasState& start, bool far_ellipses)
    : painter_(painter), surface_(surface), state_(start), far_ellipses_(far_ellipses) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

bool CallPainter::Paint(const DrawCall& call) {
  // Painted with the state before the call, which then follows it as the
  // raster's does.
  bool painted = true;
  switch (call.kind) {
    case Call::LineTo: Line(call.a, call.b); break;
    case Call::Ellipse: painted = Ellipse(call.a, call.b, call.c, call.d); break;
    case Call::FillRect: Fill(call.a, call.b, call.c, call.d); break;
    default: break;
  }
  state_.Follow(call);
  return painted;
}

void CallPainter::Fill(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  if (state_.brush_style != bsSolid) return;
  // Cut to the surface first: the corners may be anywhere in 32 bits.
  auto cut = [](std::int32_t v, int size) { return std::clamp(v, -1, size + 1); };
  const int l = cut(left, surface_.width()), r = cut(right, surface_.width());
  const int t = cut(top, surface_.height()), b = cut(bottom, surface_.height());
  if (r > l && b > t) painter_.fillRect(QRect(l, t, r - l, b - t), ColorOf(state_.brush_color));
}

void CallPainter::Line(std::int32_t x, std::int32_t y) {
  const int width = std::max(state_.pen_width, 1);
  // A thin line and an odd pen run through pixel centres; an even pen is
  // centred on the pixels' corner, as the raster places it.
  const double offset = width % 2 == 1 ? 0.5 : 0.0;
  QPointF from(state_.x + offset, state_.y + offset), to(x + offset, y + offset);
  const QColor color = ColorOf(state_.pen_color);
  if (from == to) {
    if (width == 1) return;
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(color);
    painter_.drawEllipse(from, width / 2.0, width / 2.0);
    return;
  }
  if (width == 1) {
    // The raster's thin line covers its first pixel whole and leaves its
    // last one out: half a step of the major axis back, at both ends.
    const QPointF step = (to - from) / std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    from -= step / 2;
    to -= step / 2;
  }
  const double margin = width + 2;
  if (!Clip(from, to, QRectF(-margin, -margin, surface_.width() + 2 * margin, surface_.height() + 2 * margin))) {
    return;
  }
  painter_.setPen(QPen(color, width, Qt::SolidLine, width == 1 ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawLine(from, to);
}

bool CallPainter::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  const double top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (right <= left || bottom <= top) return true;
  if (!far_ellipses_ &&
      (left < -kFar || top < -kFar || right > surface_.width() + kFar || bottom > surface_.height() + kFar)) {
    return false;
  }
  const double pen = std::max(state_.pen_width, 1);
  const QRectF box(left, top, right - left, bottom - top);
  painter_.setPen(Qt::NoPen);
  if (box.width() <= 2 * pen || box.height() <= 2 * pen) {
    // Too small for an inside: the pen covers it all.
    painter_.setBrush(ColorOf(state_.pen_color));
    painter_.drawEllipse(box);
    return true;
  }
  if (state_.brush_style == bsSolid) {
    painter_.setBrush(ColorOf(state_.brush_color));
    painter_.drawEllipse(box.adjusted(pen, pen, -pen, -pen));
  }
  painter_.setPen(QPen(ColorOf(state_.pen_color), pen));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawEllipse(box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
  return true;
}

}  // namespace roulettes
