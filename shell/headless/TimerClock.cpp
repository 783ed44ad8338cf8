#include "shell/headless/TimerClock.h"

#include <algorithm>
#include <cmath>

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
    const std::size_t next = Next(until);
    if (next == timers_.size()) break;
    Deliver(next, until, tick);
  }
  // A nested advance may have gone further.
  now_ = std::max(now_, until);
}

bool TimerClock::Step(const std::function<void(const std::string&)>& tick) {
  const std::size_t next = Next(kEnd);
  if (next == timers_.size()) return false;
  Deliver(next, std::max(now_, timers_[next].due), tick);
  return true;
}

std::size_t TimerClock::Next(long long until) const {
  // Timers() lists them in number order, so at one moment the first found wins.
  std::size_t next = timers_.size();
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    if (timers_[i].due <= until && (next == timers_.size() || timers_[i].due < timers_[next].due)) next = i;
  }
  return next;
}

void TimerClock::Deliver(std::size_t index, long long until, const std::function<void(const std::string&)>& tick) {
  Timer& timer = timers_[index];
  now_ = std::max(now_, timer.due);
  timer.due += timer.interval;
  const long long limit =
      restart_after_ >= kEnd ? kEnd : restart_after_ + std::llround(restart_intervals_ * double(timer.interval));
  if (until - timer.due > limit) timer.due = until + timer.interval;
  if (timer.ticking) return;
  struct Ticking {
    bool& flag;
    explicit Ticking(bool& f) : flag(f) { flag = true; }
    ~Ticking() { flag = false; }
  } ticking(timer.ticking);
  tick(timer.name);
}

void TimerClock::SetRestartAfter(long long ms, double intervals) {
  restart_after_ = ms;
  restart_intervals_ = intervals;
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
