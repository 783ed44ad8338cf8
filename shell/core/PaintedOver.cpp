#include "shell/core/PaintedOver.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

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

// Whether a drawing call goes through real points: one of its coordinates,
// or the position a line starts from, was computed from a real value.
bool Real(const DrawCall& call, const CanvasState& state) {
  if (!Draws(call.kind)) return false;
  if (std::any_of(call.dropped.begin(), call.dropped.end(), [](Fraction f) { return f != kWhole; })) return true;
  return call.kind == Call::LineTo && (state.fx != kWhole || state.fy != kWhole);
}

// What a drawing call covers whatever its colours: the same at every
// resolution for two calls of the same footprint.
using Footprint = std::tuple<Call, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::array<Fraction, 4>,
                             std::int32_t, std::int32_t, Fraction, Fraction, int, bool>;

Footprint FootprintOf(const DrawCall& call, const CanvasState& state, bool fills) {
  const bool line = call.kind == Call::LineTo;
  return {call.kind,
          call.a,
          call.b,
          call.c,
          call.d,
          call.dropped,
          line ? state.x : 0,
          line ? state.y : 0,
          line ? state.fx : kWhole,
          line ? state.fy : kWhole,
          state.pen_width,
          fills};
}

// For each call through real points, whether a later call covers the very
// same shape: then nothing of it is left at any resolution. An outline is
// covered by the same ellipse filled as well.
std::vector<bool> DrawnAgain(const PictureRecord& record) {
  const std::vector<DrawCall>& calls = record.Calls();
  std::vector<Footprint> footprints(calls.size());
  std::map<Footprint, std::size_t> last;
  CanvasState state = record.StartState();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    footprints[i] = FootprintOf(calls[i], state, calls[i].kind == Call::Ellipse && state.brush_style == bsSolid);
    if (Real(calls[i], state)) last[footprints[i]] = i;
    state.Follow(calls[i]);
  }
  std::vector<bool> again(calls.size(), false);
  state = record.StartState();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (Real(calls[i], state)) {
      const auto later = [&](const Footprint& footprint) {
        const auto found = last.find(footprint);
        return found != last.end() && found->second > i;
      };
      Footprint filled = footprints[i];
      std::get<bool>(filled) = calls[i].kind == Call::Ellipse;
      again[i] = later(footprints[i]) || later(filled);
    }
    state.Follow(calls[i]);
  }
  return again;
}

}  // namespace

PaintedOver FindPaintedOver(const PictureRecord& record, int width, int height) {
  const std::vector<DrawCall>& calls = record.Calls();
  constexpr std::uint32_t kWhite = Rgb(clWhite);
  PaintedOver over{std::vector<bool>(calls.size(), false), {}};
  if (calls.size() >= kWhite) return over;
  const std::size_t pixels = std::size_t(width) * height;

  // Each call made again in its own number instead of its colours: what
  // is left is, for every pixel, the call that painted it last. White,
  // where none did, is no call's number.
  Canvas owners(width, height);
  owners.Load({}, record.StartState());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    owners.PaintAs(std::uint32_t(i));
    owners.Apply(calls[i]);
  }
  {
    // A call through real points is left out only where it is drawn again:
    // what the raster lost of it to other shapes may be left of it finer.
    std::vector<bool> left(calls.size(), false);
    for (std::size_t p = 0; p < pixels; ++p) {
      if (owners.Bits()[p] != kWhite) left[owners.Bits()[p]] = true;
    }
    const std::vector<bool> again = DrawnAgain(record);
    CanvasState state = record.StartState();
    for (std::size_t i = 0; i < calls.size(); ++i) {
      over.calls[i] = Real(calls[i], state) ? bool(again[i]) : Draws(calls[i].kind) && !left[i];
      state.Follow(calls[i]);
    }
  }

  // The raster as it ends, and every pixel that the base or a call still
  // drawn in whole pixels ever put ink on: the calls that paint only white,
  // and those through real points, whose erasers go through them too, move
  // the pen and paint nothing there; the others paint black, a white
  // brush's inside left out.
  Canvas raster(width, height), ink(width, height);
  raster.Load(record.Base(), record.StartState());
  ink.Load(record.Base(), record.StartState());
  ink.PaintAs(Rgb(clBlack));
  CanvasState state = record.StartState();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const DrawCall& call = calls[i];
    raster.Apply(call);
    const bool inks = !over.calls[i] && Inks(call, state) && !Real(call, state);
    if (inks && call.kind == Call::Ellipse && state.brush_style == bsSolid && state.brush_color == clWhite) {
      ink.Apply({Call::BrushStyle, bsClear});
      ink.Apply(call);
      ink.Apply({Call::BrushColor, clWhite});  // solid again
    } else if (!Draws(call.kind) || inks) {
      ink.Apply(call);
    } else if (call.kind == Call::LineTo) {
      ink.Apply({Call::MoveTo, call.a, call.b});
    }
    state.Follow(call);
  }
  // A pixel white at the end although inked was painted white last by a
  // call that is drawn: runs are cut where that call changes.
  for (int y = 0; y < height; ++y) {
    const std::size_t row = std::size_t(y) * width;
    const std::uint32_t *shown = raster.Bits() + row, *inked = ink.Bits() + row, *owner = owners.Bits() + row;
    for (int x = 0; x < width;) {
      if (shown[x] != kWhite || inked[x] == kWhite) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < width && shown[x] == kWhite && inked[x] != kWhite && owner[x] == owner[from]) ++x;
      over.white.push_back({owner[from], {from, y, x, y + 1}});
    }
  }
  std::stable_sort(over.white.begin(), over.white.end(),
                   [](const WhiteRun& a, const WhiteRun& b) { return a.after < b.after; });
  return over;
}

}  // namespace roulettes
