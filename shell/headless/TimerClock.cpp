#include "shell/headless/TimerClock.h"

#include <algorithm>

namespace roulettes {

TimerClock::TimerClock(const FormLayout& layout, long long restart_after) : restart_after_(restart_after) {
  for (const Control* timer : layout.Timers()) timers_.push_back({timer->name, timer->interval, timer->interval});
}

void TimerClock::Advance(long long ms, TForm1& form, const std::function<bool()>& ended) {
  Advance(ms, [&form](const std::string& timer) { form.TimerTick(timer); }, ended);
}

void TimerClock::Advance(long long ms, const std::function<void(const std::string&)>& tick,
                         const std::function<bool()>& ended) {
  const long long until = now_ + std::clamp(ms, 0LL, kEnd - now_);
  while (!(ended && ended())) {
    // Timers() lists them in number order, so at one moment the first found wins.
    std::size_t next = timers_.size();
    for (std::size_t i = 0; i < timers_.size(); ++i) {
      if (timers_[i].due <= until && (next == timers_.size() || timers_[i].due < timers_[next].due)) next = i;
    }
    if (next == timers_.size()) break;
    Timer& timer = timers_[next];
    now_ = timer.due;
    timer.due += timer.interval;
    if (until - timer.due > restart_after_) timer.due = until + timer.interval;
    tick(timer.name);
  }
  now_ = until;
}

long long TimerClock::UntilNext() const {
  long long next = kEnd;
  for (const Timer& timer : timers_) next = std::min(next, timer.due);
  return std::max(0LL, next - now_);
}

long long ShortestInterval(const FormLayout& layout) {
  long long shortest = 0;
  for (const Control* timer : layout.Timers()) {
    if (shortest == 0 || timer->interval < shortest) shortest = timer->interval;
  }
  return shortest;
}

}  // namespace roulettes
