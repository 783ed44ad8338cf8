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

// Text for an element's content.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

class Writer {
 public:
  Writer(int width, int height, const CanvasState& start, Palette palette, std::string& out)
      : width_(width), height_(height), state_(start), palette_(palette), out_(out) {}

  // Writes what the call draws, with the state before it, unless a later
  // call paints it over; the state follows the call either way.
  void Call(const DrawCall& call, bool painted_over) {
    if (!painted_over) {
      switch (call.kind) {
        case Call::LineTo: Line(call); break;
        case Call::Ellipse: Ellipse(call); break;
        case Call::FillRect: FillRect(call.a, call.b, call.c, call.d); break;
        default: break;
      }
    }
    state_.Follow(call);
  }

  // Writes the run of lines so far: before anything else is written, and
  // at the end.
  void EndRun() {
    if (run_.size() < 2) return;
    const std::string pen = "stroke=\"" + Colour(run_pen_.first) + "\" stroke-width=\"" +
                            std::to_string(run_pen_.second) + "\" stroke-linecap=\"" +
                            (run_pen_.second == 1 ? "butt" : "round") + "\"";
    if (run_.size() == 2) {
      out_ += "<line x1=\"" + Number(run_[0].x) + "\" y1=\"" + Number(run_[0].y) + "\" x2=\"" + Number(run_[1].x) +
              "\" y2=\"" + Number(run_[1].y) + "\" " + pen + "/>\n";
    } else {
      // Joined as the separate segments meet: a thin pen's butt ends leave
      // at most the bevel's sliver, a wide pen's round ends a round join.
      out_ += "<polyline points=\"";
      for (std::size_t i = 0; i < run_.size(); ++i) {
        if (i) out_ += ' ';
        out_ += Number(run_[i].x);
        out_ += ',';
        out_ += Number(run_[i].y);
      }
      out_ += "\" fill=\"none\" " + pen + " stroke-linejoin=\"" + (run_pen_.second == 1 ? "bevel" : "round") +
              "\"/>\n";
    }
    run_.clear();
  }

 private:
  struct Place {
    double x, y;
    bool operator==(const Place&) const = default;
  };

  std::string Colour(TColor color) const {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", unsigned(Rgb(color, palette_) & 0xffffffu));
    return text;
  }

  void Line(const DrawCall& call) {
    const std::optional<Segment> line = LineOf(state_, call);
    if (!line) return;
    const int width = std::max(state_.pen_width, 1);
    auto [x0, y0, x1, y1] = *line;
    if (line->Dot()) {
      // A thin pen's dot paints nothing, and the run goes on through it.
      if (width > 1) {
        EndRun();
        out_ += "<circle cx=\"" + Number(x0) + "\" cy=\"" + Number(y0) + "\" r=\"" + Number(width / 2.0) +
                "\" fill=\"" + Colour(state_.pen_color) + "\"/>\n";
      }
      return;
    }
    const double margin = width + 2;
    if (!ClipSegment(x0, y0, x1, y1, -margin, -margin, width_ + margin, height_ + margin)) return EndRun();
    const std::pair<TColor, int> pen{state_.pen_color, width};
    if (run_.empty() || pen != run_pen_ || !(run_.back() == Place{x0, y0})) {
      EndRun();
      run_pen_ = pen;
      run_.push_back({x0, y0});
    }
    run_.push_back({x1, y1});
  }

  void Ellipse(const DrawCall& call) {
    const std::optional<EllipseBounds> box = EllipseBox(call);
    if (!box) return;
    EndRun();
    const double left = box->left, top = box->top, right = box->right, bottom = box->bottom;
    const double pen = std::max(state_.pen_width, 1);
    auto shape = [&](double inset, const std::string& paint) {
      out_ += "<ellipse cx=\"" + Number((left + right) / 2) + "\" cy=\"" + Number((top + bottom) / 2) + "\" rx=\"" +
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

  void FillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    if (state_.brush_style != bsSolid) return;
    auto cut = [](std::int32_t v, int size) { return std::clamp(v, -1, size + 1); };
    const int l = cut(left, width_), r = cut(right, width_), t = cut(top, height_), b = cut(bottom, height_);
    if (r <= l || b <= t) return;
    EndRun();
    out_ += "<rect x=\"" + std::to_string(l) + "\" y=\"" + std::to_string(t) + "\" width=\"" + std::to_string(r - l) +
            "\" height=\"" + std::to_string(b - t) + "\" fill=\"" + Colour(state_.brush_color) + "\"/>\n";
  }

  int width_, height_;
  CanvasState state_;
  Palette palette_;
  std::string& out_;
  // The lines written next as one: their pen and their ends.
  std::pair<TColor, int> run_pen_{clBlack, 1};
  std::vector<Place> run_;
};

}  // namespace

std::string SvgText(const PictureRecord& record, int width, int height, const SvgLook& look) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\">\n<title>" + Escaped(look.title) +
                    "</title>\n<clipPath id=\"surface\"><rect width=\"" + w + "\" height=\"" + h + "\"/></clipPath>\n" +
                    "<g clip-path=\"url(#surface)\">\n";
  if (record.Base().empty()) {
    out += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
  } else {
    std::vector<std::uint32_t> base(record.Base().size());
    std::transform(record.Base().begin(), record.Base().end(), base.begin(),
                   [&look](std::uint32_t pixel) { return PixelIn(look.palette, pixel); });
    const std::string address = look.base ? look.base(base, width, height) : "";
    if (address.empty()) return "";
    out += "<image width=\"" + w + "\" height=\"" + h + "\" href=\"" + address + "\"/>\n";
  }
  Writer writer(width, height, record.StartState(), look.palette, out);
  const PaintedOver over = FindPaintedOver(record, width, height);
  auto run = over.white.begin();
  for (std::size_t i = 0; i < over.calls.size(); ++i) {
    writer.Call(record.Calls()[i], over.calls[i]);
    // White where the raster is white although ink of a call written above
    // lies there, once the call that made it white is drawn: one path of
    // pixel-high runs.
    if (run == over.white.end() || run->after != i) continue;
    writer.EndRun();
    out += "<path fill=\"#ffffff\" d=\"";
    for (; run != over.white.end() && run->after == i; ++run) {
      const Rect& r = run->pixels;
      char step[64];
      std::snprintf(step, sizeof step, "M%d %dh%dv1h-%dz", r.left, r.top, r.right - r.left, r.right - r.left);
      out += step;
    }
    out += "\"/>\n";
  }
  writer.EndRun();
  return out + "</g>\n</svg>\n";
}

}  // namespace roulettes
