#include "shell/core/ScaledCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "shell/core/Places.h"

namespace roulettes {

namespace {

// The named colour of a surface pixel; the surface paints in no other.
TColor ColorOf(std::uint32_t rgb) {
  for (const TColor color : {clBlack, clRed, clGreen, clBlue, clYellow, clWhite}) {
    if (Rgb(color) == rgb) return color;
  }
  return clBlack;
}

}  // namespace

ScaledCanvas::ScaledCanvas(const Canvas& source, int scale)
    : ScaledCanvas(source, scale,
                   Canvas(source.ClientWidth() * std::max(scale, 1), source.ClientHeight() * std::max(scale, 1))) {}

ScaledCanvas::ScaledCanvas(const Canvas& source, int scale, Canvas big)
    : source_(&source), scale_(std::max(scale, 1)), big_(std::move(big)) {
  big_.SetPenWidth(ScaledPenWidth(1));
}

ScaledCanvas::ScaledCanvas(const Canvas& source, const PictureRecord& record, int scale)
    : ScaledCanvas(source, scale) {
  const int width = source.ClientWidth();
  // The record's calls are made again on a surface of their own, so that a
  // call taken from the surface finds the pixels it had then.
  Canvas replay(width, source.ClientHeight());
  replay.Load(record.Base(), record.StartState());
  std::vector<std::uint32_t> base;
  if (!record.Base().empty()) {
    base.resize(std::size_t(big_.ClientWidth()) * std::size_t(big_.ClientHeight()));
    for (int y = 0; y < big_.ClientHeight(); ++y) {
      for (int x = 0; x < big_.ClientWidth(); ++x) {
        base[std::size_t(y) * big_.ClientWidth() + x] = record.Base()[std::size_t(y / scale_) * width + x / scale_];
      }
    }
  }
  state_ = record.StartState();
  CanvasState start = state_;
  start.pen_width = ScaledPenWidth(start.pen_width);
  big_.Load(base, start);
  source_ = &replay;
  replay.AddListener(this);
  for (const DrawCall& call : record.Calls()) replay.Apply(call);
  source_ = &source;
}

bool ScaledCanvas::Scaled(double place, bool odd, std::int32_t& out) const {
  const double scaled = std::floor(place * scale_ + (odd ? 0.0 : 0.5));
  if (!(scaled >= std::numeric_limits<std::int32_t>::min() && scaled <= std::numeric_limits<std::int32_t>::max())) {
    return false;
  }
  out = static_cast<std::int32_t>(scaled);
  return true;
}

double ScaledCanvas::LinePlace(std::int32_t whole, Fraction dropped) const {
  return roulettes::LinePlace(whole, scale_ > 1 ? dropped : kWhole, state_.pen_width);
}

double ScaledCanvas::BoundPlace(std::int32_t whole, Fraction dropped) const {
  return roulettes::BoundPlace(whole, scale_ > 1 ? dropped : kWhole);
}

int ScaledCanvas::ScaledPenWidth(int width) const {
  return std::clamp(width, 1, std::numeric_limits<int>::max() / scale_) * scale_;
}

void ScaledCanvas::CanvasCall(const DrawCall& call, const Rect& changed) {
  switch (call.kind) {
    case Call::PenColor:
    case Call::BrushColor:
    case Call::BrushStyle: big_.Apply(call); break;
    case Call::PenWidth: big_.SetPenWidth(ScaledPenWidth(call.a)); break;
    case Call::MoveTo: break;
    case Call::LineTo: Line(call, changed); break;
    case Call::Ellipse: {
      std::int32_t x1, y1, x2, y2;
      if (Scaled(BoundPlace(call.a, call.dropped[0]), false, x1) &&
          Scaled(BoundPlace(call.b, call.dropped[1]), false, y1) &&
          Scaled(BoundPlace(call.c, call.dropped[2]), false, x2) &&
          Scaled(BoundPlace(call.d, call.dropped[3]), false, y2)) {
        big_.Ellipse(x1, y1, x2, y2);
      } else {
        Enlarge(changed);
      }
      break;
    }
    case Call::FillRect: {
      // Cut to the surface first, where the multiple always fits.
      auto cut = [this](std::int32_t v, int size) { return std::clamp(v, -1, size + 1) * scale_; };
      const int width = source_->ClientWidth(), height = source_->ClientHeight();
      big_.FillRect(cut(call.a, width), cut(call.b, height), cut(call.c, width), cut(call.d, height));
      break;
    }
  }
  state_.Follow(call);
}

void ScaledCanvas::Line(const DrawCall& call, const Rect& changed) {
  // The surface's thin pen paints nothing for a segment of no length; the
  // wide pen that stands for it here would paint a dot.
  if (state_.pen_width <= 1 && state_.x == call.a && state_.y == call.b) return;
  // A pen of an odd width here runs through the middle of its pixels, an
  // even one along their corners, as on the surface.
  const bool odd = big_.State().pen_width % 2 == 1;
  std::int32_t x0, y0, x1, y1;
  if (Scaled(LinePlace(state_.x, state_.fx), odd, x0) && Scaled(LinePlace(state_.y, state_.fy), odd, y0) &&
      Scaled(LinePlace(call.a, call.dropped[0]), odd, x1) && Scaled(LinePlace(call.b, call.dropped[1]), odd, y1)) {
    big_.MoveTo(x0, y0);
    big_.LineTo(x1, y1);
  } else {
    Enlarge(changed);
  }
}

void ScaledCanvas::Enlarge(const Rect& changed) {
  if (changed.Empty()) return;
  const CanvasState kept = big_.State();
  for (int y = changed.top; y < changed.bottom; ++y) {
    for (int x = changed.left; x < changed.right;) {
      const std::uint32_t rgb = source_->Pixel(x, y);
      int end = x + 1;
      while (end < changed.right && source_->Pixel(end, y) == rgb) ++end;
      big_.SetBrushColor(ColorOf(rgb));
      big_.FillRect(x * scale_, y * scale_, end * scale_, (y + 1) * scale_);
      x = end;
    }
  }
  if (kept.brush_style == bsClear) {
    big_.SetBrushStyle(bsClear);
  } else {
    big_.SetBrushColor(kept.brush_color);
  }
}

}  // namespace roulettes
