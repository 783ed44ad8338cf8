#include "shell/core/CurveSound.h"

#include <algorithm>
#include <cmath>

#include "shell/core/FigureWords.h"

namespace roulettes {

namespace {

// A circle rolling on the base line, its point anywhere from its centre out.
bool RollsOnTheLine(CurveKind kind) {
  return kind == CurveKind::kProlateCycloid || kind == CurveKind::kCycloid || kind == CurveKind::kCurtateCycloid ||
         kind == CurveKind::kLine;
}

// Closer than this to the line through a loop's middle, a point is on
// neither side of it.
constexpr double kOnTheLine = 0.01;

}  // namespace

CurveSound::CurveSound(const TForm1& form) : form_(form) {
  Follow();
  progress_ = FigureProgress(form_);
  if (form_.Surface()) place_ = PenPlace();
}

CurveSound::Place CurveSound::PenPlace() const {
  const CanvasState& pen = form_.Surface()->State();
  const auto real = [](std::int32_t whole, Fraction dropped) {
    return double(whole) + (dropped == kWhole ? 0.0 : double(dropped) / kFractionSteps);
  };
  return {real(pen.x, pen.fx), real(pen.y, pen.fy)};
}

void CurveSound::Follow() {
  if (form_.FigureInputs() == inputs_) return;
  inputs_ = form_.FigureInputs();
  grid_ = {};
  const auto words = FigureCurve(form_);
  if (!words) return;
  grid_.line = RollsOnTheLine(words->kind);
  if (grid_.line && words->kind != CurveKind::kLine) {
    grid_ = {words->features, 360, HUGE_VAL, true};
  } else if (!grid_.line && words->count > 0 && words->closes_at > 0) {
    grid_ = {words->features, words->closes_at / double(words->count), words->closes_at, false};
  }
}

double CurveSound::Height(Place place) const {
  const Point centre = Centre(*form_.Surface());
  if (grid_.line) return centre.y - place.y;
  const double dx = place.x - centre.x, dy = place.y - centre.y;
  return std::sqrt(dx * dx + dy * dy);
}

Voicing CurveSound::VoicingOf(Place place) const {
  const Canvas& surface = *form_.Surface();
  const double width = surface.ClientWidth(), height = surface.ClientHeight();
  // Two octaves from the centre to the nearer edge; for a cycloid from the
  // bottom edge to the top, the line halfway.
  const double pitch =
      grid_.line ? (Height(place) / (height / 2) + 1) / 2 : Height(place) / (std::min(width, height) / 2);
  return {std::clamp(pitch, 0.0, 1.0), std::clamp(2 * place.x / width - 1, -1.0, 1.0)};
}

void CurveSound::Ticked(const std::string& timer, double at, double every) {
  const TracingTimer tracing = form_.Program().Tracing();
  if (timer != tracing.timer || !form_.Surface()) return;
  Follow();
  const Place place = PenPlace();
  const DrawingProgress now = FigureProgress(form_);
  if (tracing.draws) Drew(place, now, at, every);
  else Rolled(place, at, every);
  fresh_ = false;
  place_ = place;
  progress_ = now;
}

void CurveSound::Until(double at) {
  if (voices_.ToneOpen() && Frame(at) > voices_.End()) voices_.CloseTone();
}

void CurveSound::Drew(Place place, const DrawingProgress& now, double at, double every) {
  if (now.done == progress_.done) return;
  // What a finished picture retraces, or a new figure's first tick.
  if (progress_.Complete() || now.done < progress_.done) {
    voices_.CloseTone();
    return;
  }
  const Voicing where = VoicingOf(place);
  // A tone that no tick went on with ends; a new one counts its frames from
  // its own start.
  if (!voices_.ToneOpen() || Frame(at) > voices_.End() + 1) {
    voices_.CloseTone();
    origin_frame_ = std::max(FramesIn(at), voices_.End());
    origin_ms_ = at;
    voices_.OpenTone(origin_frame_, where);
    fresh_ = true;
  }
  const std::int64_t from = voices_.End(), to = std::max(from, Frame(at + every));
  Features(place, now, from, to);
  voices_.GlideTone(to, where);
  if (now.Complete()) {
    if (now.closes) voices_.Chord(to);
    voices_.CloseTone();
  }
}

void CurveSound::Rolled(Place place, double at, double every) {
  if (place == place_) return;
  origin_frame_ = std::max(FramesIn(at), voices_.End());
  origin_ms_ = at;
  voices_.Note(origin_frame_, FramesIn(std::min(kNoteMs, every)), VoicingOf(place));
}

void CurveSound::Features(Place place, const DrawingProgress& now, std::int64_t from, std::int64_t to) {
  const double a0 = progress_.done, a1 = now.done;
  const auto frame_at = [&](double share) {
    return from + std::llround(std::clamp(share, 0.0, 1.0) * double(to - from));
  };
  // The features' middles passed: each cusp, each loop's turn; more in one
  // tick than a few are heard as one, and not counted one by one.
  std::optional<double> middle;
  if (grid_.spacing > 0) {
    const double first = std::ceil(a0 / grid_.spacing);
    const double last = std::ceil(std::min(a1, grid_.last) / grid_.spacing) - 1;
    for (double k = first; k <= std::min(last, first + 3); ++k) {
      if (grid_.features == Features::kCusps) Click(frame_at((k * grid_.spacing - a0) / (a1 - a0)), place);
    }
    if (last >= first) middle = (last * grid_.spacing - a0) / (a1 - a0);
  }
  switch (grid_.features) {
    case Features::kLoops: {
      // A loop turns back at its middle and crosses itself as it comes
      // through the line from the centre (or the vertical) through there.
      if (middle) {
        // Where the tone starts, the last place is not the curve's.
        const Place last = fresh_ ? place : place_;
        apex_ = Place{last.x + (place.x - last.x) * *middle, last.y + (place.y - last.y) * *middle};
        loop_side_ = 0;
      }
      if (!apex_) break;
      const double before = Side(place_), after = Side(place);
      if (std::abs(after) < kOnTheLine) break;
      const int side = after > 0 ? 1 : -1;
      if (loop_side_ == 0 || middle) {
        loop_side_ = side;
      } else if (side == -loop_side_) {
        Click(frame_at(before / (before - after)), place);
        apex_.reset();
      }
      break;
    }
    case Features::kBulges: {
      // Its top: the height rose to the last place (or stayed level there,
      // within the pen's fine steps) and falls from it. A tone starts as if
      // it had risen to its start.
      const double before = Height(place_), after = Height(place);
      if (!fresh_ && rising_ && after < before) Click(from, place_);
      if (fresh_ || after != before) rising_ = fresh_ || after > before;
      break;
    }
    default:
      break;
  }
}

double CurveSound::Side(Place place) const {
  if (grid_.line) return place.x - apex_->x;
  const Point centre = Centre(*form_.Surface());
  const double ax = apex_->x - centre.x, ay = apex_->y - centre.y;
  const double length = std::sqrt(ax * ax + ay * ay);
  if (length == 0) return 0;
  return (ax * (place.y - centre.y) - ay * (place.x - centre.x)) / length;
}

void CurveSound::Click(std::int64_t at, Place place) {
  // Features closer than a click's length are heard as one.
  if (last_click_ >= 0 && at < last_click_ + FramesIn(kClickMs)) return;
  last_click_ = at;
  voices_.Click(at, VoicingOf(place).pan);
}

}  // namespace roulettes
