#include "shell/core/ScaledCanvas.h"

#include <algorithm>
#include <limits>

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
    : source_(&source),
      scale_(std::max(scale, 1)),
      big_(source.ClientWidth() * scale_, source.ClientHeight() * scale_) {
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
  CanvasState start = record.StartState();
  pen_width_ = start.pen_width;
  x_ = start.x;
  y_ = start.y;
  start.pen_width = ScaledPenWidth(start.pen_width);
  big_.Load(base, start);
  source_ = &replay;
  replay.AddListener(this);
  for (const DrawCall& call : record.Calls()) replay.Apply(call);
  source_ = &source;
}

bool ScaledCanvas::Scaled(std::int64_t v, std::int64_t offset, std::int32_t& out) const {
  const std::int64_t scaled = v * scale_ + offset;
  if (scaled < std::numeric_limits<std::int32_t>::min() || scaled > std::numeric_limits<std::int32_t>::max()) {
    return false;
  }
  out = static_cast<std::int32_t>(scaled);
  return true;
}

int ScaledCanvas::ScaledPenWidth(int width) const {
  return std::clamp(width, 1, std::numeric_limits<int>::max() / scale_) * scale_;
}

void ScaledCanvas::CanvasCall(const DrawCall& call, const Rect& changed) {
  switch (call.kind) {
    case Call::PenColor:
    case Call::BrushColor:
    case Call::BrushStyle:
      big_.Apply(call);
      return;
    case Call::PenWidth:
      pen_width_ = call.a;
      big_.SetPenWidth(ScaledPenWidth(call.a));
      return;
    case Call::MoveTo:
      x_ = call.a;
      y_ = call.b;
      return;
    case Call::LineTo:
      Line(call.a, call.b, changed);
      return;
    case Call::Ellipse: {
      std::int32_t x1, y1, x2, y2;
      if (Scaled(call.a, 0, x1) && Scaled(call.b, 0, y1) && Scaled(call.c, 0, x2) && Scaled(call.d, 0, y2)) {
        big_.Ellipse(x1, y1, x2, y2);
      } else {
        Enlarge(changed);
      }
      return;
    }
    case Call::FillRect: {
      // Cut to the surface first, where the multiple always fits.
      auto cut = [this](std::int32_t v, int size) { return std::clamp(v, -1, size + 1) * scale_; };
      const int width = source_->ClientWidth(), height = source_->ClientHeight();
      big_.FillRect(cut(call.a, width), cut(call.b, height), cut(call.c, width), cut(call.d, height));
      return;
    }
  }
}

void ScaledCanvas::Line(std::int32_t x, std::int32_t y, const Rect& changed) {
  const std::int32_t from_x = x_, from_y = y_;
  x_ = x;
  y_ = y;
  // A thin line and an odd pen run through the middle of the surface's
  // pixels, an even pen along their corners, as on the surface.
  const bool thin = pen_width_ <= 1;
  const std::int64_t offset = thin || pen_width_ % 2 == 1 ? scale_ / 2 : 0;
  // The surface's thin pen paints nothing for a segment of no length; the
  // wide pen that stands for it here would paint a dot.
  if (thin && from_x == x && from_y == y) return;
  std::int32_t x0, y0, x1, y1;
  if (Scaled(from_x, offset, x0) && Scaled(from_y, offset, y0) && Scaled(x, offset, x1) && Scaled(y, offset, y1)) {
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
