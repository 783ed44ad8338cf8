#include "shell/core/Places.h"

#include <algorithm>
#include <cmath>

namespace roulettes {

double LinePlace(std::int32_t whole, Fraction dropped, int pen_width) {
  if (dropped != kWhole) return whole + double(dropped) / kFractionSteps;
  return pen_width <= 1 || pen_width % 2 == 1 ? whole + 0.5 : whole;
}

double BoundPlace(std::int32_t whole, Fraction dropped) {
  return dropped == kWhole ? whole : whole + double(dropped) / kFractionSteps;
}

std::optional<Segment> LineOf(const CanvasState& state, const DrawCall& call) {
  const bool thin = state.pen_width <= 1;
  if (thin && state.x == call.a && state.y == call.b) return std::nullopt;
  const int width = state.pen_width;
  Segment s{LinePlace(state.x, state.fx, width), LinePlace(state.y, state.fy, width),
            LinePlace(call.a, call.dropped[0], width), LinePlace(call.b, call.dropped[1], width)};
  const bool whole = state.fx == kWhole && state.fy == kWhole && call.dropped[0] == kWhole && call.dropped[1] == kWhole;
  if (thin && whole) {
    const double steps = std::max(std::abs(s.x1 - s.x0), std::abs(s.y1 - s.y0));
    const double back_x = (s.x1 - s.x0) / steps / 2, back_y = (s.y1 - s.y0) / steps / 2;
    s = {s.x0 - back_x, s.y0 - back_y, s.x1 - back_x, s.y1 - back_y};
  }
  return s;
}

std::optional<EllipseBounds> EllipseBox(const DrawCall& call) {
  if (call.a == call.c || call.b == call.d) return std::nullopt;
  const double x1 = BoundPlace(call.a, call.dropped[0]), y1 = BoundPlace(call.b, call.dropped[1]);
  const double x2 = BoundPlace(call.c, call.dropped[2]), y2 = BoundPlace(call.d, call.dropped[3]);
  return EllipseBounds{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace roulettes
