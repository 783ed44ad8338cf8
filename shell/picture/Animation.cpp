#include "shell/picture/Animation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "shell/headless/QuietRun.h"
#include "shell/headless/TimerClock.h"
#include "shell/picture/DeviceImage.h"
#include "shell/picture/GifFile.h"
#include "shell/picture/PictureFiles.h"

namespace roulettes {

namespace {

// A fresh program with "OK" pressed on the inputs, or nothing where that
// showed a box or drew nothing.
struct Started {
  std::unique_ptr<CurveProgram> program;
  std::unique_ptr<QuietForm> quiet;
};

std::optional<Started> Start(const ProgramMaker& make, const std::vector<std::string>& inputs,
                             CanvasListener* listener = nullptr) {
  Started started{make(), nullptr};
  if (!started.program) return std::nullopt;
  started.quiet = std::make_unique<QuietForm>(*started.program);
  if (listener) started.quiet->Listen(*listener);
  started.quiet->Start(inputs);
  if (started.quiet->Boxes() > 0 || !started.quiet->Surface()) return std::nullopt;
  return started;
}

// Every timer falls due on a multiple of the shortest interval in the
// programs' layouts; all of them together after the longest common one.
long long Round(const FormLayout& layout) {
  long long round = 1;
  for (const Control* timer : layout.Timers()) round = std::lcm(round, std::max(timer->interval, 1));
  return round;
}

// Whether the pixels changed since the last look differ from what they were
// then, once more ticks may have drawn over themselves; `seen` is what they
// were, kept up to date.
bool NetChange(Canvas& canvas, std::vector<std::uint32_t>& seen) {
  const Rect damage = canvas.TakeDamage();
  bool changed = false;
  for (int y = damage.top; y < damage.bottom; ++y) {
    const std::size_t from = std::size_t(y) * canvas.ClientWidth() + damage.left, count = damage.right - damage.left;
    const std::uint32_t* now = canvas.Bits() + from;
    if (std::memcmp(now, &seen[from], count * sizeof *now) != 0) {
      changed = true;
      std::memcpy(&seen[from], now, count * sizeof *now);
    }
  }
  return changed;
}

// Variables compared so that a NaN stays the same as itself.
bool SameState(const StateTable& a, const StateTable& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.second == y.second || (std::isnan(x.second) && std::isnan(y.second));
  });
}

// Where the calls could have painted, in the surface's coordinates: the
// picture at another resolution can change where the raster's pixels were
// already of the colour painted.
class CallReach final : public CanvasListener {
 public:
  explicit CallReach(const Canvas& canvas) : canvas_(canvas), x_(canvas.State().x), y_(canvas.State().y) {}

  void CanvasCall(const DrawCall& call, const Rect& changed) override {
    reach_.Unite(changed);
    const std::int64_t pen = canvas_.State().pen_width + 2;
    switch (call.kind) {
      case Call::MoveTo:
        break;
      case Call::LineTo:
        Add(std::min<std::int64_t>(x_, call.a) - pen, std::min<std::int64_t>(y_, call.b) - pen,
            std::max<std::int64_t>(x_, call.a) + pen, std::max<std::int64_t>(y_, call.b) + pen);
        break;
      case Call::Ellipse:
      case Call::FillRect:
        Add(std::min(call.a, call.c) - 2LL, std::min(call.b, call.d) - 2LL, std::max(call.a, call.c) + 2LL,
            std::max(call.b, call.d) + 2LL);
        break;
      default:
        return;
    }
    x_ = canvas_.State().x;
    y_ = canvas_.State().y;
  }

  Rect Take() { return std::exchange(reach_, Rect{}); }

 private:
  void Add(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    const auto cut = [](std::int64_t v, int size) { return int(std::clamp<std::int64_t>(v, 0, size)); };
    const Rect rect{cut(left, canvas_.ClientWidth()), cut(top, canvas_.ClientHeight()), cut(right, canvas_.ClientWidth()),
                    cut(bottom, canvas_.ClientHeight())};
    if (!rect.Empty()) reach_.Unite(rect);
  }

  const Canvas& canvas_;
  std::int32_t x_, y_;
  Rect reach_;
};

// At another ratio, a pixel wider all round: the drawing there can reach
// a little further.
QRect Scaled(const Rect& rect, double ratio) {
  if (rect.Empty()) return {};
  if (ratio == 1) return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  return QRectF(rect.left * ratio, rect.top * ratio, (rect.right - rect.left) * ratio, (rect.bottom - rect.top) * ratio)
      .toAlignedRect()
      .adjusted(-1, -1, 1, 1);
}

}  // namespace

std::optional<AnimationLength> FindLength(const ProgramMaker& make, const std::vector<std::string>& inputs,
                                          const std::function<bool()>& go_on) {
  auto started = Start(make, inputs);
  if (!started) return std::nullopt;
  QuietForm& quiet = *started->quiet;
  Canvas& canvas = *quiet.Surface();
  canvas.TakeDamage();
  std::vector<std::uint32_t> seen(canvas.Bits(), canvas.Bits() + std::size_t(canvas.ClientWidth()) * canvas.ClientHeight());
  const long long step = ShortestInterval(quiet.Form().Layout()), round = Round(quiet.Form().Layout());
  if (step <= 0) return AnimationLength{};

  long long last_change = 0;
  bool changed_in_round = false;
  StateTable state = started->program->State();
  CanvasState pen = canvas.State();
  for (long long now = step;; now += step) {
    quiet.Run(1);
    if (NetChange(canvas, seen)) {
      // Still changing after ten minutes: the animation stops before.
      if (now > kLongestAnimationMs) return AnimationLength{last_change, true};
      last_change = now;
      changed_in_round = true;
    }
    if (now % round == 0) {
      StateTable state_now = started->program->State();
      const bool fixed = !changed_in_round && SameState(state_now, state) && canvas.State() == pen;
      if (fixed) return AnimationLength{last_change, false};
      state = std::move(state_now);
      pen = canvas.State();
      changed_in_round = false;
    }
    // Within ten minutes of simulated time more, at most: the last change
    // came before the ten minutes were up.
    if (now - last_change >= std::max(last_change, 1000LL)) return AnimationLength{last_change, false};
    if (go_on && !go_on()) return std::nullopt;
  }
}

Animation MakeAnimation(const ProgramMaker& make, const std::vector<std::string>& inputs, long long until_ms,
                        double ratio, const std::function<bool(double)>& progress) {
  until_ms = std::clamp(until_ms, 0LL, kLongestAnimationMs);
  const bool exact = ratio == 1;
  DeviceImage device;
  auto started = Start(make, inputs, exact ? nullptr : &device);
  if (!started) return {};
  QuietForm& quiet = *started->quiet;
  Canvas& canvas = *quiet.Surface();
  CallReach reach(canvas);
  canvas.AddListener(&reach);
  if (!exact) device.Rebuild(canvas, *quiet.Form().Record(), ratio);
  // The raster's pixels without a copy, or the drawing at the ratio.
  const QImage raster = RasterImage(canvas, false);
  const QImage& picture = exact ? raster : device.Image();

  GifEncoder gif(picture.size());
  canvas.TakeDamage();
  gif.Add(picture, picture.rect(), 0);
  const long long step = std::max(ShortestInterval(quiet.Form().Layout()), 1LL);
  long long shown = 0;  // when the last frame came
  QRect pending;
  for (long long now = step; now <= until_ms; now += step) {
    quiet.Run(1);
    canvas.TakeDamage();
    pending |= Scaled(reach.Take(), ratio);
    if (!pending.isEmpty() && now - shown >= kFrameGapMs) {
      if (gif.Add(picture, pending, now)) shown = now;
      pending = {};
    }
    if (progress && !progress(double(now) / double(std::max(until_ms, 1LL)))) return {};
  }
  // A change too close behind the frame before comes a little later, as
  // on the screen; the loop still lasts the animation and the pause.
  if (!pending.isEmpty()) gif.Add(picture, pending, std::max(until_ms, shown + kFrameGapMs));
  Animation animation;
  animation.frames = gif.Frames();
  animation.gif = gif.Finish(until_ms + kHoldMs);
  animation.ms = until_ms;
  return animation;
}

}  // namespace roulettes
