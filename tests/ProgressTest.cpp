// The figure on show as a front end reads it from the form: its sentence,
// the progress of its drawing, and the announcements, which come when a
// drawing starts and when its curve closes or it ends, and at no other tick.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "programs/Programs.h"
#include "shell/core/FigureWords.h"
#include "shell/headless/QuietRun.h"
#include "tests/PrintProgram.h"

namespace roulettes::testing {
namespace {

using Said = std::vector<std::pair<long, std::string>>;

// Each announcement with the tick after which it came (0: after "OK").
Said Announced(const char* name, const std::vector<std::string>& inputs, long ticks) {
  const auto program = MakeProgram(name);
  QuietForm run(*program);
  DrawingProgress last = FigureProgress(run.Form());
  Said said;
  auto hear = [&](long tick) {
    const DrawingProgress now = FigureProgress(run.Form());
    const std::string text = ProgressAnnouncement(last, now);
    if (!text.empty()) said.emplace_back(tick, text);
    last = now;
  };
  run.Start(inputs);
  hear(0);
  for (long tick = 1; tick <= ticks; ++tick) {
    run.Run(1);
    hear(tick);
  }
  return said;
}

struct Announcements {
  const char* program;
  std::vector<std::string> inputs;
  long ticks;
  Said said;
};

void PrintTo(const Announcements& run, std::ostream* os) { *os << run.program; }

class Announcing : public ::testing::TestWithParam<Announcements> {};

TEST_P(Announcing, TheStartAndTheEndOnly) {
  const Announcements& run = GetParam();
  EXPECT_EQ(Announced(run.program, run.inputs, run.ticks), run.said);
}

const std::string kStarted = "Kreslení začalo.", kClosed = "Křivka se uzavřela.", kEnded = "Kreslení skončilo.";

INSTANTIATE_TEST_SUITE_P(
    Runs, Announcing,
    ::testing::Values(
        // Traced to 1080, closed at 360 and then run over twice more.
        Announcements{"inner_tracer", {"1", "3"}, 1080, {{0, kStarted}, {360, kClosed}}},
        Announcements{"inner_tracer", {"2", "5"}, 1800, {{0, kStarted}, {720, kClosed}}},
        // A point is set by the first tick.
        Announcements{"inner_tracer", {"1", "1"}, 400, {{0, kStarted}, {1, kEnded}}},
        Announcements{"outer_tracer", {"2", "3"}, 1620, {{0, kStarted}, {720, kClosed}}},
        // Traced to 120 degrees of the 1080 it would need to close.
        Announcements{"outer_tracer", {"3", "-1"}, 200, {{0, kStarted}, {120, kEnded}}},
        Announcements{"inner_pen_tracer", {"1", "4", "2", "1"}, 1500, {{0, kStarted}, {1440, kClosed}}},
        Announcements{"outer_pen_tracer", {"1", "2", "3", "2"}, 400, {{0, kStarted}, {360, kClosed}}},
        Announcements{"line_tracer", {"2", "1"}, 1300, {{0, kStarted}, {1200, kEnded}}},
        // Nothing is traced for a negative a; no drawing starts.
        Announcements{"inner_tracer", {"1", "-3"}, 10, {}},
        // The rolling circles, a second apart, 30 or 60 degrees at a time.
        Announcements{"inner_roller", {"1", "3"}, 20, {{0, kStarted}, {12, kEnded}}},
        Announcements{"line_roller", {"2", "1"}, 25, {{0, kStarted}, {19, kEnded}}},
        Announcements{"wheel_animator", {}, 300, {{0, kStarted}, {252, kEnded}}}),
    [](const auto& info) {
      std::string name = info.param.program;
      for (const std::string& input : info.param.inputs)
        name += "_" + (input[0] == '-' ? "m" + input.substr(1) : input);
      return name;
    });

class TracedExamples : public ::testing::TestWithParam<ProgramEntry> {};

// The example's ticks are where its picture stops changing: its drawing is
// complete by then, and the form tells the sentence of its inputs.
TEST_P(TracedExamples, AreCompleteAfterTheirTicks) {
  const ProgramEntry& entry = GetParam();
  const auto program = MakeProgram(entry.name);
  QuietForm run(*program);
  EXPECT_EQ(FigureDescription(run.Form()), "");
  run.Start(entry.inputs);
  EXPECT_TRUE(FigureProgress(run.Form()).Running());
  EXPECT_NE(FigureDescription(run.Form()), "");
  run.Run(entry.ticks);
  EXPECT_TRUE(FigureProgress(run.Form()).Complete()) << ProgressText(FigureProgress(run.Form()));
}

INSTANTIATE_TEST_SUITE_P(Registered, TracedExamples, ::testing::ValuesIn(Programs()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FigureWords, FollowTheFigureOnShow) {
  const auto program = MakeProgram("inner_tracer");
  QuietForm run(*program);
  run.Start({"2", "6"});
  EXPECT_EQ(FigureDescription(run.Form()),
            "Hypocykloida r : a = 1 : 3 je deltoida: 3 hroty, uzavře se po 1 oběhu odvalující se kružnice.");
  run.Run(90);
  EXPECT_EQ(ProgressText(FigureProgress(run.Form())), "Kreslí se, hotovo 25 %.");
  run.Run(270);
  EXPECT_EQ(ProgressText(FigureProgress(run.Form())), "Křivka je uzavřená.");
  // A failed "OK" draws nothing new: the words stay those of the figure.
  run.Start({"1", "0"});
  EXPECT_EQ(run.Boxes(), 1);
  EXPECT_NE(FigureDescription(run.Form()), "");
  run.Form().Click("Button3");
  EXPECT_EQ(FigureDescription(run.Form()), "");
  EXPECT_EQ(ProgressText(FigureProgress(run.Form())), "");
}

TEST(DrawingProgress, WordsAndPercent) {
  EXPECT_EQ(ProgressText({}), "");
  EXPECT_EQ(ProgressText({0, 360, true}), "Kreslí se, hotovo 0 %.");
  EXPECT_EQ(ProgressText({359.9, 360, true}), "Kreslí se, hotovo 99 %.");
  EXPECT_EQ(ProgressText({360, 360, true}), "Křivka je uzavřená.");
  EXPECT_EQ(ProgressText({1300, 1200, false}), "Kreslení skončilo.");
  EXPECT_EQ(DrawingProgress({1300, 1200, false}).Percent(), 100);
}

}  // namespace
}  // namespace roulettes::testing
