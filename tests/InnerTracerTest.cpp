// inner_tracer driven whole through the script driver.
#include <gtest/gtest.h>

#include "programs/inner/inner_tracer/InnerTracer.h"
#include "tests/ScriptRun.h"

namespace roulettes::testing {
namespace {

struct Figure {
  const char* r;
  const char* a;
  double roll_radius;
  double max_angle;
};

void PrintTo(const Figure& f, std::ostream* os) { *os << f.r << " : " << f.a; }

class InnerTracerFigures : public ::testing::TestWithParam<Figure> {};

TEST_P(InnerTracerFigures, OkSetsRadiusAndEndAngle) {
  const Figure f = GetParam();
  InnerTracer program;
  RunProgram(program, "inner_tracer", Ok(f.r, f.a));
  EXPECT_EQ(program.BaseRadius, 180);
  EXPECT_EQ(program.RollRadius, f.roll_radius);
  EXPECT_EQ(program.MaxAngle, f.max_angle);
}

INSTANTIATE_TEST_SUITE_P(Ratios, InnerTracerFigures,
                         ::testing::Values(Figure{"1", "3", 60, 1080}, Figure{"1", "4", 45, 1440},
                                           Figure{"1", "2", 90, 720}, Figure{"1", "1", 180, 360},
                                           Figure{"2", "1", 360, 720}, Figure{"3", "-2", -270, -720}),
                         [](const auto& info) { return CaseName({{"r", info.param.r}, {"a", info.param.a}}); });

TEST(InnerTracer, OneToThreeStartsAtTheRimAndEndsAfter1080Ticks) {
  InnerTracer program;
  auto run = RunProgram(program, "inner_tracer", Ok("1", "3") + Ticks(1));
  const std::vector<std::string> first_tick = {"Pen.Color clBlack", "Pen.Width 2", "MoveTo 460 288", "LineTo 459 288"};
  EXPECT_EQ(std::vector<std::string>(run.log.end() - 4, run.log.end()), first_tick);

  InnerTracer traced;
  run = RunProgram(traced, "inner_tracer", Ok("1", "3") + Ticks(1080) + Ticks(5));
  EXPECT_EQ(traced.TraceAngle, 1080);
  // After the end every tick is the dot at the end point. The constant
  // 3.141592654 turns 1080 degrees a little past three turns, so the point
  // falls just short of x = 180 and truncates to 179.
  EXPECT_EQ(std::vector<std::string>(run.log.end() - 2, run.log.end()),
            (std::vector<std::string>{"MoveTo 459 288", "LineTo 459 288"}));
}

TEST(InnerTracer, FourCuspsLieOnTheAxesAtTheFixedRadius) {
  InnerTracer program;
  const auto run = RunProgram(program, "inner_tracer",
                              Ok("1", "4") + Ticks(360) + "pixel 280 109\npixel 101 288\npixel 280 467\npixel 459 288\n");
  // Truncation toward zero puts each cusp 179 or 180 px out; the pixels are
  // black there, over the yellow axes and the red rim.
  for (const char* cusp : {"pixel 280 109 #000000", "pixel 101 288 #000000", "pixel 280 467 #000000",
                           "pixel 459 288 #000000"}) {
    EXPECT_TRUE(run.Has(cusp)) << cusp;
  }
}

TEST(InnerTracer, HalfRatioRunsAlongTheHorizontalDiameter) {
  InnerTracer program;
  const auto run = RunProgram(program, "inner_tracer", Ok("1", "2") + Ticks(720));
  int chords = 0;
  for (const auto& line : run.After("LineTo 280 10")) {
    if (line.rfind("LineTo ", 0) == 0) {
      ++chords;
      EXPECT_EQ(line.substr(line.rfind(' ')), " 288") << line;
    }
  }
  EXPECT_EQ(chords, 720);
  EXPECT_EQ(program.TraceAngle, 720);
}

TEST(InnerTracer, EqualRadiiPaintOneDotOnTheRim) {
  InnerTracer program;
  const auto run = RunProgram(program, "inner_tracer", Ok("1", "1") + Ticks(400));
  int calls = 0;
  for (const auto& line : run.After("LineTo 280 10")) {
    if (line.rfind("MoveTo", 0) == 0 || line.rfind("LineTo", 0) == 0) {
      ++calls;
      EXPECT_EQ(line.substr(7), "460 288");
    }
  }
  EXPECT_EQ(calls, 2 * 400);  // a MoveTo and a LineTo each tick, also past the end
  EXPECT_EQ(program.TraceAngle, 360);
}

TEST(InnerTracer, TicksBeforeOkAndWithNegativeEndAngleDrawNothing) {
  InnerTracer idle;
  auto run = RunProgram(idle, "inner_tracer", Ticks(5) + "tick Timer1 5\nwait 1000\n");
  EXPECT_EQ(run.log, (std::vector<std::string>{"Activate", "Focus Edit1"}));

  InnerTracer negative;
  run = RunProgram(negative, "inner_tracer", Ok("1", "-3") + Ticks(5));
  EXPECT_TRUE(run.Has("Ellipse 460 108 100 468"));
  EXPECT_EQ(run.log.back(), "LineTo 280 10");
  EXPECT_EQ(negative.TraceAngle, 0);
}

// After the message, the field corrected and "OK" pressed again draw the
// figure.
TEST(InnerTracer, ACorrectedFieldNeedsNoNewInput) {
  InnerTracer corrected;
  const auto run = RunProgram(corrected, "inner_tracer", Ok("1", "3 ") + "type Edit2 \"3\"\nclick Button1\n");
  EXPECT_EQ(run.Count("Message"), 1);
  EXPECT_EQ(corrected.MaxAngle, 1080);
}

TEST(InnerTracer, SecondOkDrawsOverAndKeepsTheTraceAngle) {
  InnerTracer program;
  const auto run = RunProgram(program, "inner_tracer", Ok("1", "3") + Ticks(100) + Ok("1", "4") + Ticks(1));
  EXPECT_EQ(std::count(run.log.begin(), run.log.end(), "Ellipse 460 108 100 468"), 2);
  EXPECT_EQ(program.TraceAngle, 101);
  EXPECT_EQ(program.MaxAngle, 1440);
}

TEST(InnerTracer, NewInputClearsHidesAndStopsTheTrace) {
  InnerTracer program;
  const auto run = RunProgram(program, "inner_tracer",
                              Ok("1", "3") + Ticks(100) + "click Button3\n" + Ticks(10) + "pixel 459 288\n");
  const std::vector<std::string> expected = {"Edit1.Text \"\"",    "Edit2.Text \"\"",       "Focus Edit1",
                                             "Brush.Color clWhite", "FillRect 0 0 561 577", "Repaint Image1",
                                             "Image1.Visible false", "pixel 459 288 #ffffff"};
  EXPECT_EQ(std::vector<std::string>(run.log.end() - 8, run.log.end()), expected);
  EXPECT_EQ(program.MaxAngle, 0);
  EXPECT_EQ(program.TraceAngle, 0);
}

TEST(InnerTracer, CloseQuestionEndsOnlyOnYes) {
  InnerTracer program;
  auto run = RunProgram(program, "inner_tracer",
                        Ok("1", "3") + Ticks(5) + "close\nanswer escape\nclick Button2\n" + Ticks(5) + "answer yes\nclose\n" +
                            Ticks(5));
  const std::string question = "Confirm \"Confirm\" \"Opravdu chcete skončit?\" ";
  EXPECT_TRUE(run.Has(question + "no"));
  EXPECT_TRUE(run.Has(question + "escape"));
  EXPECT_EQ(run.log.end()[-2], question + "yes");
  EXPECT_EQ(run.log.back(), "End");
  EXPECT_EQ(program.TraceAngle, 10);  // neither restarted nor run on after the end
  EXPECT_EQ(std::count(run.log.begin(), run.log.end(), "Activate"), 1);
}

}  // namespace
}  // namespace roulettes::testing
