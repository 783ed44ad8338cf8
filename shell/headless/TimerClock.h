#pragma once
// The time of a form's timers, advanced by whoever runs it: every timer of
// the layout falls due once per interval from the start, and Advance
// delivers what falls due, in time order, the lower timer number first at
// one moment. Simulated, for the script driver and a headless run, real
// time plays no part, so a ten-second animation takes only as long as its
// drawing; a page advances it by the real time that has passed.

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "shell/core/Form.h"
#include "shell/core/Layout.h"

namespace roulettes {

class TimerClock {
 public:
  static constexpr long long kEnd = std::numeric_limits<long long>::max() / 2;

  // `restart_after`: for a clock that follows real time, where a page may be
  // kept from its timers (a busy browser, a tab in the background). Ticks it
  // falls behind on are delivered late rather than lost, so that an
  // animation keeps its length; but a timer more than `restart_after` ms
  // behind after one late tick starts afresh, one interval from the new
  // time. Without it every tick is delivered.
  explicit TimerClock(const FormLayout& layout, long long restart_after = kEnd);

  // Delivers to `form` every tick due by now + ms. Stops at once when
  // `ended` says the program ended. The clock stops at kEnd, short of where
  // it or a timer's due time would wrap; a script's waits, each at most
  // kMaxWaitMs, come nowhere near it.
  //
  // A tick may run a nested event loop (a window's modal box) that
  // advances the clock again: the other timers tick on meanwhile, and the
  // timer whose tick is still running loses the ticks that fall due
  // before it returns, as a toolkit's timer does.
  void Advance(long long ms, TForm1& form, const std::function<bool()>& ended = {});
  // The same, each tick to `tick` with its timer's name; Now() is its time.
  void Advance(long long ms, const std::function<void(const std::string&)>& tick,
               const std::function<bool()>& ended = {});
  // Delivers the next tick alone, however far ahead it falls due, and
  // moves the clock to its time (the lower timer number first at one
  // moment); false without timers.
  bool Step(const std::function<void(const std::string&)>& tick);

  long long Now() const { return now_; }
  // Milliseconds from now until the next tick falls due; 0 when one is due.
  long long UntilNext() const;
  // A new limit: `ms`, and `intervals` of each timer's own interval more.
  void SetRestartAfter(long long ms, double intervals = 0);

 private:
  struct Timer {
    std::string name;
    long long interval, due;
    bool ticking = false;  // its tick is still running
  };

  // The timer whose tick comes first among those due by `until`, or none.
  std::size_t Next(long long until) const;
  void Deliver(std::size_t timer, long long until, const std::function<void(const std::string&)>& tick);

  std::vector<Timer> timers_;
  long long restart_after_;
  double restart_intervals_ = 0;
  long long now_ = 0;
};

// The interval of the layout's fastest timer in milliseconds, 0 without
// timers: an animation's length counts in its ticks.
long long ShortestInterval(const FormLayout& layout);

}  // namespace roulettes
