// outer_tracer driven whole through the script driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "programs/outer/outer_tracer/OuterTracer.h"
#include "tests/ScriptRun.h"

namespace roulettes::testing {
namespace {

const std::string kFixedCircle = "Ellipse 340 228 220 348";

struct Figure {
  const char* r;
  const char* a;
  double roll_radius;
  double max_angle;
};

void PrintTo(const Figure& f, std::ostream* os) { *os << f.r << " : " << f.a; }

class OuterTracerFigures : public ::testing::TestWithParam<Figure> {};

TEST_P(OuterTracerFigures, OkSetsRadiusAndEndAngle) {
  const Figure f = GetParam();
  OuterTracer program;
  RunProgram(program, "outer_tracer", Ok(f.r, f.a));
  EXPECT_EQ(program.BaseRadius, 60);
  EXPECT_EQ(program.RollRadius, f.roll_radius);
  EXPECT_EQ(program.MaxAngle, f.max_angle);
}

// The end angle takes r when r >= a and a otherwise: swapping the rule's
// factors would give 720 for 1 : 2 and 360 for 1 : 3.
INSTANTIATE_TEST_SUITE_P(Ratios, OuterTracerFigures,
                         ::testing::Values(Figure{"1", "1", 60, 360}, Figure{"1", "2", 30, 1440},
                                           Figure{"2", "1", 120, 1440}, Figure{"1", "3", 20, 3240},
                                           Figure{"3", "2", 90, 1620}, Figure{"2", "3", 40, 1620},
                                           Figure{"-1", "2", -30, -1440}, Figure{"-2", "-1", 120, -1440},
                                           Figure{"1", "-2", -30, 1440}),
                         [](const auto& info) { return CaseName({{"r", info.param.r}, {"a", info.param.a}}); });

TEST(OuterTracer, OkDrawsTheFixedCircleWithoutAxes) {
  OuterTracer program;
  const auto run = RunProgram(program, "outer_tracer", Ok("1", "2"));
  EXPECT_EQ(run.After("Focus Edit1"), (std::vector<std::string>{"Image1.Visible true", "Brush.Color clWhite",
                                                                "Pen.Color clRed", "Pen.Width 2", kFixedCircle}));
}

TEST(OuterTracer, CardioidHasItsCuspOnTheRimAndEndsAfter360Ticks) {
  OuterTracer program;
  const auto run = RunProgram(program, "outer_tracer", Ok("1", "1") + Ticks(360) + Ticks(5));
  const auto ends = LineEnds(run, kFixedCircle);
  ASSERT_EQ(ends.size(), 365u);
  EXPECT_TRUE(run.Has("MoveTo 340 288"));  // the start, t = 0
  // The degree factor 3.141592654 and truncation toward zero put these one
  // pixel inside the exact curve's (340, 168) and (340, 408).
  EXPECT_EQ(ends[89], (Point{339, 168}));
  EXPECT_EQ(ends[269], (Point{340, 407}));
  EXPECT_EQ(ends[359], (Point{340, 288}));  // closed at the cusp again
  EXPECT_EQ(program.TraceAngle, 360);
  // Past the end every tick stays at the end point.
  for (std::size_t i = 360; i < ends.size(); ++i) EXPECT_EQ(ends[i], ends[359]);
}

TEST(OuterTracer, NegativeBaseRatioRunsAlongTheHorizontalDiameter) {
  // 1 : -2 gives a rolling radius of -30: the two terms cancel in y and add
  // to 60 cos t in x.
  OuterTracer program;
  const auto run = RunProgram(program, "outer_tracer", Ok("1", "-2") + Ticks(1440));
  EXPECT_TRUE(run.Has("MoveTo 340 288"));  // t = 0, where cos is exactly 1
  const auto ends = LineEnds(run, kFixedCircle);
  ASSERT_EQ(ends.size(), 1440u);
  int leftmost = 280, rightmost = 280;
  for (const Point p : ends) {
    EXPECT_EQ(p.y, 288);
    leftmost = std::min(leftmost, p.x);
    rightmost = std::max(rightmost, p.x);
  }
  // 60 px either side on the exact curve; the degree factor leaves |cos| a
  // hair below 1 at the turning points, which truncation may take to 59.
  EXPECT_TRUE(leftmost == 220 || leftmost == 221) << leftmost;
  EXPECT_TRUE(rightmost == 340 || rightmost == 339) << rightmost;
  EXPECT_EQ(program.TraceAngle, 1440);
}

TEST(OuterTracer, NegativeEndAngleDrawsTheCircleOnly) {
  for (const auto& [r, a] : std::vector<std::pair<std::string, std::string>>{{"-1", "2"}, {"-2", "-1"}}) {
    OuterTracer program;
    const auto run = RunProgram(program, "outer_tracer", Ok(r, a) + Ticks(5));
    EXPECT_EQ(run.log.back(), kFixedCircle) << r << ":" << a;
    EXPECT_EQ(program.TraceAngle, 0);
  }
}

TEST(OuterTracer, SecondOkContinuesTheTraceAlongTheNewCurve) {
  // The cardioid traced to its end, then 2 : 1: the new curve is traced
  // from 360 on, where it lies 300 px right of the centre, off the surface
  // (299 once the degree factor's excess is truncated away).
  OuterTracer program;
  const auto run = RunProgram(program, "outer_tracer", Ok("1", "1") + Ticks(360) + Ok("2", "1") + Ticks(1100));
  EXPECT_EQ(std::count(run.log.begin(), run.log.end(), kFixedCircle), 2);
  const auto after = run.After(kFixedCircle);
  ASSERT_GE(after.size(), 3u);
  EXPECT_TRUE(after[2] == "MoveTo 580 288" || after[2] == "MoveTo 579 288") << after[2];
  EXPECT_EQ(LineEnds(run, kFixedCircle).size(), 1100u);
  EXPECT_EQ(program.TraceAngle, 1440);
  EXPECT_EQ(program.MaxAngle, 1440);
}

}  // namespace
}  // namespace roulettes::testing
