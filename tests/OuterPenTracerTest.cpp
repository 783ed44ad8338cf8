// outer_pen_tracer driven whole through the script driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "programs/outer/outer_pen_tracer/OuterPenTracer.h"
#include "tests/ScriptRun.h"

namespace roulettes::testing {
namespace {

const std::string kFixedCircle = "Ellipse 340 228 220 348";
const std::string kLastAxis = "LineTo 280 10";

// The trace after the last figure: where the first chord starts, and the end
// point of every chord in order (element i is the point at t = i + 1 for a
// trace from 0).
struct Trace {
  Point start;
  std::vector<Point> ends;
};

Trace TraceOf(const ScriptResult& run) {
  Trace trace;
  bool started = false;
  for (const auto& line : run.After(kLastAxis)) {
    Point p;
    if (!started && std::sscanf(line.c_str(), "MoveTo %d %d", &p.x, &p.y) == 2) {
      trace.start = p;
      started = true;
    }
    if (std::sscanf(line.c_str(), "LineTo %d %d", &p.x, &p.y) == 2) trace.ends.push_back(p);
  }
  return trace;
}

struct Figure {
  const char* r;
  const char* a;
  const char* d;
  const char* pen_r;
  double roll_radius;
  double pen_distance;
  double max_angle;
};

void PrintTo(const Figure& f, std::ostream* os) { *os << f.r << " : " << f.a << ", " << f.d << " : " << f.pen_r; }

class OuterPenTracerFigures : public ::testing::TestWithParam<Figure> {};

TEST_P(OuterPenTracerFigures, OkSetsRadiiAndEndAngle) {
  const Figure f = GetParam();
  OuterPenTracer program;
  RunProgram(program, "outer_pen_tracer", Ok(f.r, f.a, f.d, f.pen_r));
  EXPECT_EQ(program.BaseRadius, 60);
  EXPECT_EQ(program.RollRadius, f.roll_radius);
  EXPECT_EQ(program.PenDistance, f.pen_distance);
  EXPECT_EQ(program.MaxAngle, f.max_angle);
}

// d : r scales the pen from the rolling radius and has no part in the end
// angle, which takes r when r >= a and a otherwise.
INSTANTIATE_TEST_SUITE_P(Ratios, OuterPenTracerFigures,
                         ::testing::Values(Figure{"1", "1", "1", "1", 60, 60, 360},
                                           Figure{"1", "1", "2", "1", 60, 120, 360},
                                           Figure{"1", "1", "1", "2", 60, 30, 360},
                                           Figure{"1", "1", "0", "7", 60, 0, 360},
                                           Figure{"2", "1", "2", "1", 120, 240, 1440},
                                           Figure{"1", "2", "3", "1", 30, 90, 1440},
                                           Figure{"1", "3", "1", "1", 20, 20, 3240},
                                           Figure{"3", "2", "1", "3", 90, 30, 1620},
                                           Figure{"1", "2", "-1", "1", 30, -30, 1440},
                                           Figure{"-1", "2", "1", "1", -30, -30, -1440},
                                           Figure{"-1", "-2", "1", "1", 30, 30, -1440}),
                         [](const auto& info) {
                           return CaseName({{"r", info.param.r}, {"a", info.param.a}, {"d", info.param.d}, {"r", info.param.pen_r}});
                         });

TEST(OuterPenTracer, OkDrawsTheFixedCircleThenTheAxes) {
  OuterPenTracer program;
  const auto run = RunProgram(program, "outer_pen_tracer", Ok("1", "1", "1", "1"));
  EXPECT_EQ(run.After("Focus Edit1"),
            (std::vector<std::string>{"Image1.Visible true", "Brush.Color clWhite", "Pen.Color clRed", "Pen.Width 2",
                                      kFixedCircle, "Brush.Color clWhite", "Pen.Color clYellow", "Pen.Width 1",
                                      "MoveTo 551 288", "LineTo 10 288", "MoveTo 280 567", kLastAxis}));
}

struct PenCase {
  const char* d;
  const char* pen_r;
  Point start;
  Point at90;
};

TEST(OuterPenTracer, PenDistanceShapesTheCurveAroundTheEqualCircle) {
  // r : a = 1 : 1 throughout. The start lies A + R - D right of the centre;
  // at t = 90 the pen is D to the right of the top of the rolling circle's
  // path (the second term turns twice as fast and is subtracted).
  for (const PenCase c : {PenCase{"1", "1", {340, 288}, {339, 168}},    // the cardioid, cusp on the rim
                          PenCase{"2", "1", {280, 288}, {399, 168}},    // prolate, from the centre
                          PenCase{"1", "2", {370, 288}, {309, 168}}}) {  // curtate
    OuterPenTracer program;
    const auto run = RunProgram(program, "outer_pen_tracer", Ok("1", "1", c.d, c.pen_r) + Ticks(360) + Ticks(3));
    const Trace trace = TraceOf(run);
    ASSERT_EQ(trace.ends.size(), 363u) << c.d << ":" << c.pen_r;
    EXPECT_EQ(trace.start, c.start) << c.d << ":" << c.pen_r;
    EXPECT_EQ(trace.ends[89], c.at90) << c.d << ":" << c.pen_r;
    EXPECT_EQ(program.TraceAngle, 360);
    // Closed after 360 degrees, and the ticks after the end stay there.
    for (std::size_t i = 359; i < trace.ends.size(); ++i) EXPECT_EQ(trace.ends[i], c.start) << c.d << ":" << c.pen_r;
  }
}

TEST(OuterPenTracer, ZeroPenDistanceRunsRoundTheRollingCentresCircle) {
  OuterPenTracer program;
  const auto run = RunProgram(program, "outer_pen_tracer", Ok("1", "1", "0", "1") + Ticks(360));
  const Trace trace = TraceOf(run);
  ASSERT_EQ(trace.ends.size(), 360u);
  EXPECT_EQ(trace.start, (Point{400, 288}));
  for (const Point p : trace.ends) {
    EXPECT_NEAR(std::hypot(p.x - 280, p.y - 288), 120, 1.5) << p.x << " " << p.y;
  }
}

TEST(OuterPenTracer, NegativeEndAngleDrawsTheCircleAndAxesOnly) {
  for (const auto& [r, a] : std::vector<std::pair<std::string, std::string>>{{"-1", "2"}, {"-1", "-2"}}) {
    OuterPenTracer program;
    const auto run = RunProgram(program, "outer_pen_tracer", Ok(r, a, "1", "1") + Ticks(5));
    EXPECT_EQ(run.log.back(), kLastAxis) << r << ":" << a;
    EXPECT_EQ(program.TraceAngle, 0);
  }
}

}  // namespace
}  // namespace roulettes::testing
