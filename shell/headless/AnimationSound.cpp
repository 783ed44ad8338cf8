#include "shell/headless/AnimationSound.h"

#include <algorithm>
#include <cmath>

#include "shell/core/CurveSound.h"
#include "shell/headless/QuietRun.h"
#include "shell/headless/TimerClock.h"

namespace roulettes {

std::optional<std::vector<std::int16_t>> AnimationSound(const ProgramMaker& make,
                                                        const std::vector<std::string>& inputs, long long until_ms,
                                                        long long hold_ms, bool complete, Tempo tempo) {
  const auto program = make();
  if (!program) return std::nullopt;
  QuietHost host;
  TForm1 form(*program, host);
  CurveSound sound(form);
  form.TypeAndPress(inputs);
  if (host.boxes > 0 || !form.Surface()) return std::nullopt;

  // The sound's clock is the form's at the tempo.
  const double factor = tempo.Factor();
  TimerClock clock(form.Layout());
  const long long step = ShortestInterval(form.Layout());
  const long long last = complete ? until_ms + std::llround(double(hold_ms) * factor) : until_ms;
  for (long long now = step; step > 0 && now <= last; now += step) {
    clock.Advance(now - clock.Now(), [&](const std::string& timer) {
      form.TimerTick(timer);
      sound.Ticked(timer, double(clock.Now()) / factor, form.Layout().Find(timer)->interval / factor);
    });
    sound.Until(double(now) / factor);
  }
  sound.Stop();

  std::vector<std::int16_t> samples(2 * std::size_t(FramesIn(double(until_ms) / factor + double(hold_ms))));
  for (const SoundChunk& chunk : sound.Take()) {
    const auto at = std::size_t(2 * chunk.at);
    if (at >= samples.size()) break;
    std::copy_n(chunk.samples.begin(), std::min(chunk.samples.size(), samples.size() - at), samples.begin() + at);
  }
  return samples;
}

}  // namespace roulettes
