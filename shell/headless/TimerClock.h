#pragma once
// Simulated time for a form that no window runs: every timer of the layout
// falls due once per interval from the start, and Advance delivers what
// falls due, in time order. Real time plays no part, so a headless run of
// a ten-second animation takes only as long as its drawing.

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "shell/core/Form.h"
#include "shell/core/Layout.h"

namespace roulettes {

class TimerClock {
 public:
  explicit TimerClock(const FormLayout& layout);

  // Delivers to `form` every tick due by now + ms; at one moment the lower
  // timer number first. Stops at once when `ended` says the program ended.
  // The clock stops at kEnd, short of where it or a timer's due time would
  // wrap; a script's waits, each at most kMaxWaitMs, come nowhere near it.
  void Advance(long long ms, TForm1& form, const std::function<bool()>& ended = {});

  static constexpr long long kEnd = std::numeric_limits<long long>::max() / 2;

 private:
  struct Timer {
    std::string name;
    long long interval, due;
  };

  std::vector<Timer> timers_;
  long long now_ = 0;
};

// The interval of the layout's fastest timer in milliseconds, 0 without
// timers: an animation's length counts in its ticks.
long long ShortestInterval(const FormLayout& layout);

}  // namespace roulettes
