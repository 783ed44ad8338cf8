#include "shell/picture/SvgText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "shell/core/ClipSegment.h"
#include "shell/core/PaintedOver.h"
#include "shell/core/Places.h"

namespace roulettes {

namespace {

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

std::string Colour(TColor color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", unsigned(Rgb(color) & 0xffffffu));
  return text;
}

class Writer {
 public:
  Writer(int width, int height, const CanvasState& start) : width_(width), height_(height), state_(start) {}

  // Writes what the call draws, with the state before it, unless a later
  // call paints it over; the state follows the call either way.
  void Call(const DrawCall& call, bool painted_over, std::string& out) {
    if (!painted_over) {
      switch (call.kind) {
        case Call::LineTo: Line(call, out); break;
        case Call::Ellipse: Ellipse(call, out); break;
        case Call::FillRect: FillRect(call.a, call.b, call.c, call.d, out); break;
        default: break;
      }
    }
    state_.Follow(call);
  }

 private:
  void Line(const DrawCall& call, std::string& out) {
    const std::optional<Segment> line = LineOf(state_, call);
    if (!line) return;
    const int width = std::max(state_.pen_width, 1);
    auto [x0, y0, x1, y1] = *line;
    const std::string color = Colour(state_.pen_color);
    if (line->Dot()) {
      if (width > 1) {
        out += "<circle cx=\"" + Number(x0) + "\" cy=\"" + Number(y0) + "\" r=\"" + Number(width / 2.0) +
               "\" fill=\"" + color + "\"/>\n";
      }
      return;
    }
    const double margin = width + 2;
    if (!ClipSegment(x0, y0, x1, y1, -margin, -margin, width_ + margin, height_ + margin)) return;
    out += "<line x1=\"" + Number(x0) + "\" y1=\"" + Number(y0) + "\" x2=\"" + Number(x1) + "\" y2=\"" + Number(y1) +
           "\" stroke=\"" + color + "\" stroke-width=\"" + std::to_string(width) + "\" stroke-linecap=\"" +
           (width == 1 ? "butt" : "round") + "\"/>\n";
  }

  void Ellipse(const DrawCall& call, std::string& out) {
    const std::optional<EllipseBounds> box = EllipseBox(call);
    if (!box) return;
    const double left = box->left, top = box->top, right = box->right, bottom = box->bottom;
    const double pen = std::max(state_.pen_width, 1);
    auto shape = [&](double inset, const std::string& paint) {
      out += "<ellipse cx=\"" + Number((left + right) / 2) + "\" cy=\"" + Number((top + bottom) / 2) + "\" rx=\"" +
             Number((right - left) / 2 - inset) + "\" ry=\"" + Number((bottom - top) / 2 - inset) + "\" " + paint +
             "/>\n";
    };
    if (right - left <= 2 * pen || bottom - top <= 2 * pen) {
      // Too small for an inside: the pen covers it all.
      shape(0, "fill=\"" + Colour(state_.pen_color) + "\"");
      return;
    }
    if (state_.brush_style == bsSolid) shape(pen, "fill=\"" + Colour(state_.brush_color) + "\"");
    shape(pen / 2, "fill=\"none\" stroke=\"" + Colour(state_.pen_color) + "\" stroke-width=\"" + Number(pen) + "\"");
  }

  void FillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, std::string& out) {
    if (state_.brush_style != bsSolid) return;
    auto cut = [](std::int32_t v, int size) { return std::clamp(v, -1, size + 1); };
    const int l = cut(left, width_), r = cut(right, width_), t = cut(top, height_), b = cut(bottom, height_);
    if (r <= l || b <= t) return;
    out += "<rect x=\"" + std::to_string(l) + "\" y=\"" + std::to_string(t) + "\" width=\"" + std::to_string(r - l) +
           "\" height=\"" + std::to_string(b - t) + "\" fill=\"" + Colour(state_.brush_color) + "\"/>\n";
  }

  int width_, height_;
  CanvasState state_;
};

}  // namespace

std::string SvgText(const PictureRecord& record, int width, int height, const std::string& base_href) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n<title>Roulettes</title>\n" +
                    "<clipPath id=\"surface\"><rect width=\"" + w + "\" height=\"" + h + "\"/></clipPath>\n" +
                    "<g clip-path=\"url(#surface)\">\n";
  if (record.Base().empty()) {
    out += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
  } else {
    out += "<image width=\"" + w + "\" height=\"" + h + "\" href=\"" + base_href + "\"/>\n";
  }
  Writer writer(width, height, record.StartState());
  const PaintedOver over = FindPaintedOver(record, width, height);
  auto run = over.white.begin();
  for (std::size_t i = 0; i < over.calls.size(); ++i) {
    writer.Call(record.Calls()[i], over.calls[i], out);
    // White where the raster is white although ink of a call written above
    // lies there, once the call that made it white is drawn: one path of
    // pixel-high runs.
    if (run == over.white.end() || run->after != i) continue;
    out += "<path fill=\"#ffffff\" d=\"";
    for (; run != over.white.end() && run->after == i; ++run) {
      const Rect& r = run->pixels;
      char step[64];
      std::snprintf(step, sizeof step, "M%d %dh%dv1h-%dz", r.left, r.top, r.right - r.left, r.right - r.left);
      out += step;
    }
    out += "\"/>\n";
  }
  return out + "</g>\n</svg>\n";
}

}  // namespace roulettes
