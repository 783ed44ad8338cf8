#include "shell/headless/TimerClock.h"

#include <algorithm>

namespace roulettes {

TimerClock::TimerClock(const FormLayout& layout) {
  for (const Control* timer : layout.Timers()) timers_.push_back({timer->name, timer->interval, timer->interval});
}

void TimerClock::Advance(long long ms, TForm1& form, const std::function<bool()>& ended) {
  const long long until = now_ + std::clamp(ms, 0LL, kEnd - now_);
  while (!(ended && ended())) {
    std::size_t next = timers_.size();
    for (std::size_t i = 0; i < timers_.size(); ++i) {
      if (timers_[i].due <= until && (next == timers_.size() || timers_[i].due < timers_[next].due)) next = i;
    }
    if (next == timers_.size()) break;
    now_ = timers_[next].due;
    timers_[next].due += timers_[next].interval;
    form.TimerTick(timers_[next].name);
  }
  now_ = until;
}

long long ShortestInterval(const FormLayout& layout) {
  long long shortest = 0;
  for (const Control* timer : layout.Timers()) {
    if (shortest == 0 || timer->interval < shortest) shortest = timer->interval;
  }
  return shortest;
}

}  // namespace roulettes
