// The paced clock of a window and a page: the same ticks at every tempo, a
// pause that delivers nothing and loses nothing, a step that is the next due
// tick, and the tempo's steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "programs/Programs.h"
#include "shell/headless/PacedClock.h"
#include "shell/headless/QuietRun.h"

namespace roulettes::testing {
namespace {

using Ticks = std::vector<std::pair<long long, std::string>>;

FormLayout WithTimers(std::vector<Control> timers) { return {"", 0, 0, 11, std::move(timers)}; }

// Every tempo, slowest first.
std::vector<Tempo> AllTempi() {
  Tempo tempo;
  while (!tempo.Slowest()) tempo = tempo.Slower();
  std::vector<Tempo> all{tempo};
  while (!tempo.Fastest()) all.push_back(tempo = tempo.Faster());
  return all;
}

// Hears the clock's ticks with their form times.
struct Heard {
  explicit Heard(PacedClock& heard) : clock(heard) {}
  PacedClock& clock;
  Ticks ticks;
  PacedClock::Tick Tick() {
    return [this](const std::string& timer) { ticks.emplace_back(clock.Now(), timer); };
  }
};

// A form of inner_tracer 1 : 3 after "OK", to run by a paced clock.
struct PacedForm {
  std::unique_ptr<CurveProgram> program = MakeProgram("inner_tracer");
  QuietHost host;
  TForm1 form{*program, host};
  PacedClock clock{form.Layout()};

  PacedForm() {
    form.FormActivate();
    host.SetFieldText("Edit1", "1");
    host.SetFieldText("Edit2", "3");
    form.Click("Button1");
  }
};

bool SamePixels(const Canvas& a, const Canvas& b) {
  const std::size_t pixels = std::size_t(a.ClientWidth()) * a.ClientHeight();
  return a.ClientWidth() == b.ClientWidth() && a.ClientHeight() == b.ClientHeight() &&
         std::equal(a.Bits(), a.Bits() + pixels, b.Bits());
}

// After n ticks of the trace, told the real time in uneven steps, paused a
// while in the middle or not, the picture and the state are those of the
// simulated clock's n ticks at every tempo.
TEST(PacedClock, AfterNTicksThePictureIsTheSameAtEveryTempoPausedOrNot) {
  constexpr long long kTicks = 437;  // of Timer2's 10 ms, part way round
  const auto expected_program = MakeProgram("inner_tracer");
  QuietForm expected(*expected_program);
  expected.Start({"1", "3"});
  expected.Run(kTicks);
  for (const Tempo tempo : AllTempi()) {
    for (const bool pause : {false, true}) {
      PacedForm paced;
      paced.clock.SetTempo(tempo, 0);
      double end = double(kTicks) * 10 / tempo.Factor();
      double now = 0;
      for (double step = 0.75; now + step < end; step = step * 1.5 + 0.25) {
        now += step;
        paced.clock.RunTo(now, paced.form);
        if (pause && now > end / 2 && !paced.clock.Paused()) {
          ASSERT_TRUE(paced.clock.Run(Command::Pause, now, paced.form));
          const auto state = paced.program->State();
          paced.clock.RunTo(now + 5000, paced.form);
          EXPECT_EQ(paced.program->State(), state) << tempo.Shown();
          ASSERT_TRUE(paced.clock.Run(Command::Pause, now + 5000, paced.form));
          end += 5000;
          now += 5000;
        }
      }
      paced.clock.RunTo(end, paced.form);
      const std::string what = std::string(tempo.Shown()) + (pause ? ", paused" : "");
      EXPECT_EQ(paced.clock.Now(), kTicks * 10) << what;
      EXPECT_EQ(paced.program->State(), expected_program->State()) << what;
      ASSERT_NE(paced.form.Surface(), nullptr);
      EXPECT_TRUE(SamePixels(*paced.form.Surface(), *expected.Form().Surface())) << what;
    }
  }
}

TEST(PacedClock, APauseDeliversNothingAndLosesNothing) {
  const FormLayout layout = WithTimers({Timer("Timer1", 100), Timer("Timer2", 30)});
  for (const Tempo tempo : AllTempi()) {
    PacedClock steady(layout), paused(layout);
    Heard all(steady), heard(paused);
    steady.SetTempo(tempo, 0);
    paused.SetTempo(tempo, 0);
    const double f = tempo.Factor();
    steady.RunTo(1000 / f, all.Tick());

    // Paused part way between two ticks: what fell due by then comes first.
    paused.RunTo(200 / f, heard.Tick());
    ASSERT_TRUE(paused.Run(Command::Pause, 395 / f, heard.Tick()));
    const std::size_t at_pause = heard.ticks.size();
    EXPECT_EQ(heard.ticks.back(), (std::pair<long long, std::string>{390, "Timer2"})) << tempo.Shown();
    EXPECT_EQ(paused.NextDue(), PacedClock::kNever);
    paused.RunTo(395 / f + 5000, heard.Tick());
    EXPECT_EQ(heard.ticks.size(), at_pause) << tempo.Shown();
    // Resumed, the form's time goes on from where it stopped.
    ASSERT_TRUE(paused.Run(Command::Pause, 395 / f + 5000, heard.Tick()));
    EXPECT_DOUBLE_EQ(paused.NextDue(), 395 / f + 5000 + 5 / f) << tempo.Shown();
    paused.RunTo(1000 / f + 5000, heard.Tick());
    EXPECT_EQ(heard.ticks, all.ticks) << tempo.Shown();
  }
}

TEST(PacedClock, AStepIsTheNextDueTickAloneAndOnlyWhilePaused) {
  PacedClock clock(WithTimers({Timer("Timer1", 100), Timer("Timer2", 30), Timer("Timer3", 50)}));
  Heard heard(clock);
  clock.SetTempo(Tempo().Faster(), 0);  // 2×
  EXPECT_FALSE(clock.Run(Command::Step, 10, heard.Tick()));
  EXPECT_FALSE(clock.StateOf(Command::Step).enabled);
  ASSERT_TRUE(clock.Run(Command::Pause, 47.5, heard.Tick()));  // form time 95
  EXPECT_EQ(heard.ticks, (Ticks{{30, "Timer2"}, {50, "Timer3"}, {60, "Timer2"}, {90, "Timer2"}}));
  EXPECT_TRUE(clock.StateOf(Command::Step).enabled);
  // However much real time passes between steps.
  const Ticks steps = {{100, "Timer1"}, {100, "Timer3"}, {120, "Timer2"}, {150, "Timer2"},
                       {150, "Timer3"}, {180, "Timer2"}, {200, "Timer1"}};
  double now = 47.5;
  for (const auto& step : steps) {
    heard.ticks.clear();
    now += 1000;
    ASSERT_TRUE(clock.Run(Command::Step, now, heard.Tick()));
    EXPECT_EQ(heard.ticks, Ticks{step});
    EXPECT_EQ(clock.Now(), step.first);
    clock.RunTo(now + 500, heard.Tick());
    EXPECT_EQ(heard.ticks, Ticks{step}) << "nothing more while paused";
  }
  // Resumed at 2×, the next tick, Timer3 at 200, is due at once, then
  // Timer2 at 210 in 5 ms.
  ASSERT_TRUE(clock.Run(Command::Pause, now, heard.Tick()));
  EXPECT_DOUBLE_EQ(clock.NextDue(), now);
  heard.ticks.clear();
  clock.RunTo(now, heard.Tick());
  EXPECT_EQ(heard.ticks, (Ticks{{200, "Timer3"}}));
  EXPECT_DOUBLE_EQ(clock.NextDue(), now + 5);
}

TEST(PacedClock, TheTempoStepsUpToTenAndDownToAQuarterAndNoFurther) {
  PacedClock clock(WithTimers({Timer("Timer1", 10)}));
  const auto tick = [](const std::string&) {};
  EXPECT_EQ(clock.Pace(), Tempo());
  EXPECT_EQ(clock.Pace().Shown(), "1×");
  std::vector<std::string> shown;
  for (int i = 0; i < 5; ++i) {
    const bool can = clock.StateOf(Command::Faster).enabled;
    EXPECT_EQ(clock.Run(Command::Faster, i, tick), can);
    shown.emplace_back(clock.Pace().Shown());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"2×", "5×", "10×", "10×", "10×"}));
  EXPECT_FALSE(clock.StateOf(Command::Faster).enabled);
  shown.clear();
  for (int i = 0; i < 7; ++i) {
    const bool can = clock.StateOf(Command::Slower).enabled;
    EXPECT_EQ(clock.Run(Command::Slower, 5 + i, tick), can);
    shown.emplace_back(clock.Pace().Shown());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5×", "2×", "1×", "½×", "¼×", "¼×", "¼×"}));
  EXPECT_FALSE(clock.StateOf(Command::Slower).enabled);
  EXPECT_TRUE(clock.StateOf(Command::Faster).enabled);
  // The picture's commands are not the clock's.
  EXPECT_FALSE(clock.Run(Command::Copy, 20, tick));
  EXPECT_FALSE(clock.StateOf(Command::Save).shown);
}

// Real milliseconds per tick of a 10 ms timer, and a new tempo counting from
// the moment it is set.
TEST(PacedClock, RealTimeRunsTheFormAtItsTempo) {
  const FormLayout layout = WithTimers({Timer("Timer1", 10)});
  const std::vector<double> per_tick = {40, 20, 10, 5, 2, 1};
  const auto tempi = AllTempi();
  for (std::size_t i = 0; i < tempi.size(); ++i) {
    PacedClock clock(layout);
    Heard heard(clock);
    clock.SetTempo(tempi[i], 0);
    EXPECT_DOUBLE_EQ(clock.NextDue(), per_tick[i]) << tempi[i].Shown();
    clock.RunTo(1080 * per_tick[i], heard.Tick());
    EXPECT_EQ(heard.ticks.size(), 1080u) << tempi[i].Shown();
    EXPECT_DOUBLE_EQ(clock.NextDue(), 1081 * per_tick[i]) << tempi[i].Shown();
  }
  PacedClock clock(layout);
  Heard heard(clock);
  clock.RunTo(105, heard.Tick());
  EXPECT_EQ(heard.ticks.size(), 10u);
  ASSERT_TRUE(clock.Run(Command::Faster, 105, heard.Tick()));  // 2×: form time 105 at real 105
  EXPECT_DOUBLE_EQ(clock.NextDue(), 107.5);
  clock.RunTo(110, heard.Tick());  // form time 115
  EXPECT_EQ(heard.ticks.size(), 11u);
}

// A timer held back further than its limit starts afresh; the limit is real
// time at every tempo, and faster than 1× a timer may fall behind by one of
// its intervals of real time as at 1×. A window's limit of 0 drops a late
// tick at 1× as a toolkit's timer does, yet keeps the pace at 10× through a
// hold-up of a few milliseconds.
TEST(PacedClock, ALimitOfLateTicksCountsInRealTime) {
  struct Case {
    long long restart_after;
    int steps;  // of the tempo from 1×, up or down
    double held;
    std::size_t ticks;
  };
  const Case cases[] = {
      {1000, 0, 900, 90}, {1000, 0, 1500, 1}, {1000, 3, 900, 900}, {1000, 3, 1500, 1},
      {0, 0, 15, 1},      {0, 0, 25, 1},      {0, 3, 11, 11},       {0, 3, 12, 1},
      {0, -2, 100, 1},
  };
  for (const Case& c : cases) {
    PacedClock clock(WithTimers({Timer("Timer1", 10)}), c.restart_after);
    Heard heard(clock);
    const Command step = c.steps > 0 ? Command::Faster : Command::Slower;
    for (int i = 0; i < std::abs(c.steps); ++i) clock.Run(step, 0, heard.Tick());
    clock.RunTo(c.held, heard.Tick());
    EXPECT_EQ(heard.ticks.size(), c.ticks) << c.restart_after << " " << c.steps << " " << c.held;
  }
}

}  // namespace
}  // namespace roulettes::testing
