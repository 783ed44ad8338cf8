// The timers' clock: which ticks fall due, in what order, and how a clock
// that follows real time catches up after it was held back.
#include <gtest/gtest.h>

#include <utility>

#include "shell/headless/TimerClock.h"

namespace roulettes::testing {
namespace {

using Ticks = std::vector<std::pair<long long, std::string>>;

FormLayout WithTimers(std::vector<Control> timers) { return {"", 0, 0, 11, std::move(timers)}; }

// Advances the clock by each of `steps`; every tick with its time.
Ticks Advanced(TimerClock& clock, const std::vector<long long>& steps) {
  Ticks ticks;
  for (const long long ms : steps) {
    clock.Advance(ms, [&](const std::string& timer) { ticks.emplace_back(clock.Now(), timer); });
  }
  return ticks;
}

TEST(TimerClock, TicksComeInTimeOrderAndAtOneMomentTheLowerNumberFirst) {
  // Listed out of order, and Timer10 after Timer9 however its name sorts.
  const FormLayout layout = WithTimers({Timer("Timer10", 30), Timer("Timer1", 100), Timer("Timer9", 30)});
  TimerClock clock(layout);
  const Ticks expected = {{30, "Timer9"}, {30, "Timer10"}, {60, "Timer9"},  {60, "Timer10"},
                          {90, "Timer9"}, {90, "Timer10"}, {100, "Timer1"}, {120, "Timer9"},
                          {120, "Timer10"}};
  EXPECT_EQ(Advanced(clock, {29, 1, 70, 20}), expected);
  EXPECT_EQ(clock.Now(), 120);
  EXPECT_EQ(clock.UntilNext(), 30);
}

TEST(TimerClock, AHeldBackClockDeliversLateTicksButRestartsATimerMoreThanItsLimitBehind) {
  struct Case {
    const char* what;
    long long restart_after;
    std::vector<long long> steps;
    std::size_t ticks;
    long long last_tick, until_next;
  };
  const Case cases[] = {
      {"without a limit every tick comes", TimerClock::kEnd, {5000}, 500, 5000, 10},
      {"within the limit every tick comes, late", 1000, {900}, 90, 900, 10},
      {"a limit behind after one late tick, every tick still comes", 1000, {1020}, 102, 1020, 10},
      {"further behind: one late tick, then afresh from now", 1000, {1021}, 1, 10, 10},
      {"and the next tick one interval later", 1000, {5000, 10}, 2, 5010, 10},
  };
  for (const Case& c : cases) {
    TimerClock clock(WithTimers({Timer("Timer1", 10)}), c.restart_after);
    const Ticks ticks = Advanced(clock, c.steps);
    ASSERT_EQ(ticks.size(), c.ticks) << c.what;
    EXPECT_EQ(ticks.back().first, c.last_tick) << c.what;
    EXPECT_EQ(clock.UntilNext(), c.until_next) << c.what;
  }
}

// A tick that runs a nested event loop (a window's modal box) which
// advances the clock: the other timers tick on meanwhile, the one whose tick
// is still running loses its ticks until it returns, and time never runs
// back.
TEST(TimerClock, ANestedAdvanceRunsTheOtherTimersButNotTheOneStillTicking) {
  TimerClock clock(WithTimers({Timer("Timer1", 50), Timer("Timer2", 10)}));
  Ticks ticks;
  bool nested = false;
  clock.Advance(200, [&](const std::string& timer) {
    ticks.emplace_back(clock.Now(), timer);
    if (timer == "Timer1" && !nested) {
      nested = true;
      clock.Advance(100, [&](const std::string& inner) { ticks.emplace_back(clock.Now(), inner); });
    }
  });
  Ticks expected;
  for (long long t = 10; t <= 200; t += 10) {
    if (t == 50 || t == 200) expected.emplace_back(t, "Timer1");
    expected.emplace_back(t, "Timer2");
  }
  EXPECT_EQ(ticks, expected);
  EXPECT_EQ(clock.Now(), 200);
  EXPECT_EQ(clock.UntilNext(), 10);
}

TEST(TimerClock, WithoutTimersNothingEverFallsDue) {
  TimerClock clock(WithTimers({}));
  EXPECT_EQ(Advanced(clock, {1000000}), Ticks{});
  EXPECT_EQ(clock.UntilNext(), TimerClock::kEnd - 1000000);
}

}  // namespace
}  // namespace roulettes::testing
