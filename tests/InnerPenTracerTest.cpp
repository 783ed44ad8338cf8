// inner_pen_tracer driven whole through the script driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "programs/inner/inner_pen_tracer/InnerPenTracer.h"
#include "tests/ScriptRun.h"

namespace roulettes::testing {
namespace {

const std::string kAxesDrawn = "LineTo 280 10";  // the last call of "OK"

struct Figure {
  const char* r;
  const char* a;
  const char* d;
  const char* r_pen;
  double roll_radius;
  double pen_distance;
  double max_angle;
  std::optional<Point> start;  // none: the end angle is negative and nothing is traced
};

void PrintTo(const Figure& f, std::ostream* os) { *os << f.r << ":" << f.a << " " << f.d << ":" << f.r_pen; }

class InnerPenTracerFigures : public ::testing::TestWithParam<Figure> {};

TEST_P(InnerPenTracerFigures, OkSetsTheRadiiAndEndAngleAndTheTraceStartsThere) {
  const Figure f = GetParam();
  InnerPenTracer program;
  const auto run = RunProgram(program, "inner_pen_tracer", Ok(f.r, f.a, f.d, f.r_pen) + Ticks(1));
  EXPECT_EQ(program.BaseRadius, 100);
  EXPECT_DOUBLE_EQ(program.RollRadius, f.roll_radius);
  EXPECT_DOUBLE_EQ(program.PenDistance, f.pen_distance);
  EXPECT_DOUBLE_EQ(program.MaxAngle, f.max_angle);
  // The fixed circle of radius 100 and the axes are drawn whatever the signs.
  EXPECT_TRUE(run.Has("Ellipse 380 188 180 388"));
  const auto tick = run.After(kAxesDrawn);
  if (f.start) {
    ASSERT_EQ(tick.size(), 4u);
    EXPECT_EQ(tick[2], "MoveTo " + std::to_string(f.start->x) + " " + std::to_string(f.start->y));
    EXPECT_EQ(program.TraceAngle, 1);
  } else {
    EXPECT_TRUE(tick.empty());
    EXPECT_EQ(program.TraceAngle, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, InnerPenTracerFigures,
    ::testing::Values(Figure{"1", "4", "1", "1", 25, 25, 144000, Point{380, 288}},
                      Figure{"1", "2", "2", "1", 50, 100, 72000, Point{430, 288}},
                      // The end angle follows the ratio, not the size of its terms.
                      Figure{"2", "6", "1", "1", 100.0 / 3, 100.0 / 3, 108000, Point{380, 288}},
                      Figure{"1", "1", "3", "4", 100, 75, 36000, Point{355, 288}},
                      Figure{"2", "1", "1", "1", 200, 200, 72000, Point{380, 288}},
                      Figure{"1", "4", "0", "1", 25, 0, 144000, Point{355, 288}},
                      // A negative d or r' puts the pen across the rolling circle's centre.
                      Figure{"1", "4", "-1", "1", 25, -25, 144000, Point{330, 288}},
                      Figure{"1", "4", "1", "-1", 25, -25, 144000, Point{330, 288}},
                      Figure{"-1", "4", "1", "1", -25, -25, -144000, std::nullopt},
                      Figure{"3", "-2", "1", "1", -150, -150, -24000, std::nullopt}),
    [](const auto& info) {
      std::string name;
      for (const char* term : {info.param.r, info.param.a, info.param.d, info.param.r_pen}) {
        if (!name.empty()) name += "_";
        name += term[0] == '-' ? std::string("minus") + (term + 1) : std::string(term);
      }
      return name;
    });

// MaxAngle is exactly 108000, so the trace stops there and then only
// paints the dot at its end point. It starts three degrees short of it.
TEST(InnerPenTracer, OneToThreeEndsAt108000) {
  InnerPenTracer program;
  const auto run = RunProgram(program, "inner_pen_tracer", Ok("1", "3", "1", "1"),
                              [&] { program.TraceAngle = 107997; }, Ticks(6));
  EXPECT_EQ(program.MaxAngle, 108000);
  EXPECT_EQ(program.TraceAngle, 108000);
  const auto points = LineEnds(run, kAxesDrawn);
  ASSERT_EQ(points.size(), 6u);
  EXPECT_EQ(points[3], points[2]);
  EXPECT_EQ(points[5], points[2]);
  EXPECT_EQ(run.log.end()[-2].substr(7), run.log.end()[-1].substr(7));  // MoveTo and LineTo: a dot
}

TEST(InnerPenTracer, OneToFourTurnsAtAQuarterAndClosesAt1440) {
  InnerPenTracer program;
  const auto run = RunProgram(program, "inner_pen_tracer", Ok("1", "4", "1", "1") + Ticks(1460));
  const auto points = LineEnds(run, kAxesDrawn);
  ASSERT_EQ(points.size(), 1460u);
  // y is about -0.98 after one degree and truncates toward zero to the axis.
  EXPECT_EQ(points[0], (Point{379, 288}));
  EXPECT_EQ(points[1], (Point{379, 289}));
  // Back at the start after 1440 degrees. The constant 3.141592654 carries
  // the angle a hair past the full turns, so x lands a hair below 100 and
  // may truncate to 99: either pixel is the start.
  EXPECT_EQ(points[1439].y, 288);
  EXPECT_TRUE(points[1439].x == 380 || points[1439].x == 379) << points[1439].x;
  for (int t = 1; t <= 20; ++t) {
    EXPECT_EQ(points[1440 + t - 1], points[t - 1]) << "t = " << 1440 + t;
  }
  // Not closed after one turn of t, as the hypocycloid would be.
  EXPECT_FALSE(std::equal(points.begin() + 360, points.begin() + 380, points.begin()));
}

TEST(InnerPenTracer, ZeroPenDistanceRunsTheCircleOfRadiusAMinusRAtAQuarterOfT) {
  InnerPenTracer program;
  const auto run = RunProgram(program, "inner_pen_tracer", Ok("1", "4", "0", "5") + Ticks(1440));
  const auto points = LineEnds(run, kAxesDrawn);
  ASSERT_EQ(points.size(), 1440u);
  for (const Point p : points) {
    const double distance = std::hypot(p.x - 280, p.y - 288);
    EXPECT_TRUE(distance > 73.5 && distance < 75.5) << p.x << " " << p.y;
  }
  // t = 180, 540, 900: 45, 135 and 225 degrees about the centre.
  EXPECT_EQ(points[179], (Point{333, 235}));
  EXPECT_EQ(points[539], (Point{227, 235}));
  EXPECT_EQ(points[899], (Point{227, 341}));
}

// The rolling circle does not move, so every tick at its start and past its
// end paints the same dot.
TEST(InnerPenTracer, EqualRadiiPaintOneDotAtThePenDistance) {
  InnerPenTracer program;
  const auto run = RunProgram(program, "inner_pen_tracer", Ok("1", "1", "3", "4") + Ticks(5),
                              [&] { program.TraceAngle = 35995; }, Ticks(10));
  EXPECT_EQ(program.TraceAngle, 36000);
  int calls = 0;
  for (const auto& line : run.After(kAxesDrawn)) {
    if (line.rfind("MoveTo", 0) == 0 || line.rfind("LineTo", 0) == 0) {
      ++calls;
      ASSERT_EQ(line.substr(7), "355 288") << line;
    }
  }
  EXPECT_EQ(calls, 2 * 15);
}

TEST(InnerPenTracer, TraceGoesOnWithTheMixtureLeftByAZeroPenDivisor) {
  InnerPenTracer program;
  const auto run = RunProgram(program, "inner_pen_tracer",
                              Ok("1", "2", "2", "1") + Ticks(10) + Ok("1", "4", "1", "0") + Ticks(1));
  // A = 100, R = 25 from the failed "OK", D = 100 from the earlier one:
  // at t = 10, x = 75 cos 2.5° + 100 cos 30° = 161.5, y = 75 sin 2.5° - 100 sin 30° = -46.7.
  EXPECT_EQ(std::vector<std::string>(run.log.end() - 2, run.log.end()),
            (std::vector<std::string>{"MoveTo 441 334", "LineTo 438 338"}));
  EXPECT_EQ(program.TraceAngle, 11);
}

TEST(InnerPenTracer, PenTooFarForAPixelFailsEveryTickButIsReportedOncePerButton) {
  // D = 2^31 x 2^31 x 100 px: no 64-bit offset holds the point, so every
  // tick is an invalid operation. The user hears of it once and can still
  // reach "Nové zadání" between the ticks.
  const std::string huge = Ok("2147483647", "1", "2147483647", "1");
  InnerPenTracer program;
  auto run = RunProgram(program, "inner_pen_tracer", huge + Ticks(100));
  EXPECT_EQ(run.Count("Error \"inner_pen_tracer\" \"Invalid floating point operation.\""), 1);
  EXPECT_EQ(program.TraceAngle, 0);

  InnerPenTracer again;
  run = RunProgram(again, "inner_pen_tracer", huge + Ticks(10) + huge + Ticks(10) + "click Button3\n" + Ticks(10));
  EXPECT_EQ(run.Count("Error"), 2);
}

TEST(InnerPenTracer, NewInputEmptiesAllFourFieldsAndStopsTheTrace) {
  InnerPenTracer program;
  const auto run =
      RunProgram(program, "inner_pen_tracer", Ok("1", "4", "1", "1") + Ticks(100) + "click Button3\n" + Ticks(10));
  const std::vector<std::string> emptied = {"Edit1.Text \"\"", "Edit2.Text \"\"", "Edit3.Text \"\"",
                                            "Edit4.Text \"\"", "Focus Edit1"};
  const auto first = std::find(run.log.begin(), run.log.end(), emptied.front());
  ASSERT_GE(run.log.end() - first, 5);
  EXPECT_EQ(std::vector<std::string>(first, first + 5), emptied);
  EXPECT_EQ(run.log.back(), "Image1.Visible false");
  EXPECT_EQ(program.MaxAngle, 0);
  EXPECT_EQ(program.TraceAngle, 0);
}

}  // namespace
}  // namespace roulettes::testing
