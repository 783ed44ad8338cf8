#include "shell/core/PaintedOver.h"

namespace roulettes {

namespace {

// Whether a call, made with `state`, paints any colour but white.
bool Inks(const DrawCall& call, const CanvasState& state) {
  const bool brush = state.brush_style == bsSolid && state.brush_color != clWhite;
  switch (call.kind) {
    case Call::LineTo: return state.pen_color != clWhite;
    case Call::Ellipse: return state.pen_color != clWhite || brush;
    case Call::FillRect: return brush;
    default: return false;
  }
}

bool Draws(Call kind) { return kind == Call::LineTo || kind == Call::Ellipse || kind == Call::FillRect; }

}  // namespace

PaintedOver FindPaintedOver(const PictureRecord& record, int width, int height) {
  const std::vector<DrawCall>& calls = record.Calls();
  constexpr std::uint32_t kWhite = Rgb(clWhite);
  PaintedOver over{std::vector<bool>(calls.size(), false), {}};
  if (calls.size() >= kWhite) return over;
  const std::size_t pixels = std::size_t(width) * height;

  {
    // Each call made again in its own number instead of its colours: what
    // is left is, for every pixel, the call that painted it last. White,
    // where none did, is no call's number.
    Canvas owners(width, height);
    owners.Load({}, record.StartState());
    for (std::size_t i = 0; i < calls.size(); ++i) {
      owners.PaintAs(std::uint32_t(i));
      owners.Apply(calls[i]);
    }
    std::vector<bool> left(calls.size(), false);
    for (std::size_t p = 0; p < pixels; ++p) {
      if (owners.Bits()[p] != kWhite) left[owners.Bits()[p]] = true;
    }
    for (std::size_t i = 0; i < calls.size(); ++i) over.calls[i] = Draws(calls[i].kind) && !left[i];
  }

  // The raster as it ends, and every pixel that the base or a call still
  // drawn ever put ink on: the calls that paint only white move the pen
  // and paint nothing there, the others paint black.
  Canvas raster(width, height), ink(width, height);
  raster.Load(record.Base(), record.StartState());
  ink.Load(record.Base(), record.StartState());
  ink.PaintAs(Rgb(clBlack));
  CanvasState state = record.StartState();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const DrawCall& call = calls[i];
    raster.Apply(call);
    if (!Draws(call.kind) || (!over.calls[i] && Inks(call, state))) {
      ink.Apply(call);
    } else if (call.kind == Call::LineTo) {
      ink.Apply({Call::MoveTo, call.a, call.b});
    }
    state.Follow(call);
  }
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* shown = raster.Bits() + std::size_t(y) * width;
    const std::uint32_t* inked = ink.Bits() + std::size_t(y) * width;
    for (int x = 0; x < width;) {
      if (shown[x] != kWhite || inked[x] == kWhite) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < width && shown[x] == kWhite && inked[x] != kWhite) ++x;
      over.white.push_back({from, y, x, y + 1});
    }
  }
  return over;
}

}  // namespace roulettes
