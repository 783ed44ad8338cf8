#include "shell/picture/CallPainter.h"

#include <algorithm>
#include <cmath>

#include "shell/core/ClipSegment.h"
#include "shell/core/Places.h"

namespace roulettes {

namespace {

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

CallPainter::CallPainter(QPainter& painter, QSize surface, const CanvasState& start, bool far_ellipses,
                         Palette palette)
    : painter_(painter), surface_(surface), state_(start), far_ellipses_(far_ellipses), palette_(palette) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

bool CallPainter::Paint(const DrawCall& call) {
  // Painted with the state before the call, which then follows it as the
  // raster's does.
  bool painted = true;
  switch (call.kind) {
    case Call::LineTo: Line(call); break;
    case Call::Ellipse: painted = Ellipse(call); break;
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

void CallPainter::Line(const DrawCall& call) {
  const std::optional<Segment> line = LineOf(state_, call);
  if (!line) return;
  const int width = std::max(state_.pen_width, 1);
  QPointF from(line->x0, line->y0), to(line->x1, line->y1);
  const QColor color = ColorOf(state_.pen_color);
  if (line->Dot()) {
    if (width == 1) return;
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(color);
    painter_.drawEllipse(from, width / 2.0, width / 2.0);
    return;
  }
  const double margin = width + 2;
  if (!Clip(from, to, QRectF(-margin, -margin, surface_.width() + 2 * margin, surface_.height() + 2 * margin))) {
    return;
  }
  painter_.setPen(QPen(color, width, Qt::SolidLine, width == 1 ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawLine(from, to);
}

bool CallPainter::Ellipse(const DrawCall& call) {
  const std::optional<EllipseBounds> box_of = EllipseBox(call);
  if (!box_of) return true;
  const double left = box_of->left, top = box_of->top, right = box_of->right, bottom = box_of->bottom;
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
