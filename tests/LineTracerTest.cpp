// The line-rolling geometry on its own, and line_tracer driven whole through
// the script driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "programs/line/LineGeometry.h"
#include "programs/line/line_tracer/LineTracer.h"
#include "tests/ScriptRun.h"

namespace roulettes::testing {
namespace {

// ---------------------------------------------------------------------------
// The geometry, on the surfaces of the three line programs: 937 x 257 and
// 921 x 257 have the base line at y = 128, 921 x 297 at y = 148.

class CallRecorder : public CanvasListener {
 public:
  void CanvasCall(const DrawCall& call, const Rect&) override { calls.push_back(ToText(call)); }
  std::vector<std::string> calls;
};

// An extended number's sign and exponent, and its significand, in hex.
std::string Hex(Extended x) {
  const ExtendedBits bits = BitsOf(x);
  char text[24];
  std::snprintf(text, sizeof text, "%04X %016llX", unsigned(bits.sign_exponent),
                static_cast<unsigned long long>(bits.significand));
  return text;
}

TEST(LineGeometry, RollDistanceMultipliesTheDegreesThroughBeforeDividing) {
  // ((40 x T) x 3.141592654) / 180, each step rounded to 64 bits: about
  // 837.7580410666667 and -83.77580410666667 (with pi it would be
  // 837.7580409572...). Through R x DegToRad(T) the last bit of each comes
  // out one lower and one higher in magnitude (...EE35, ...BE92).
  EXPECT_EQ(Hex(RollDistance(1200, 40)), "4008 D17083BEAD96EE36");
  EXPECT_EQ(Hex(RollDistance(-120, 40)), "C005 A78D36322478BE91");
  EXPECT_EQ(RollDistance(0, 40), 0);
  EXPECT_EQ(RollDistance(1200, 0), 0);
}

struct GeometryPoint {
  int height;  // of the surface; its width does not matter here
  double pen_distance;
  double angle;
  Point expected;
};

void PrintTo(const GeometryPoint& p, std::ostream* os) {
  *os << "height " << p.height << ", d " << p.pen_distance << ", " << p.angle << " deg";
}

class CycloidPoints : public ::testing::TestWithParam<GeometryPoint> {};

TEST_P(CycloidPoints, LandOnTheFiguresOfTheLinePrograms) {
  const GeometryPoint p = GetParam();
  const Canvas surface(921, p.height);
  const Point at = CycloidPoint(p.angle, 40, p.pen_distance, surface);
  EXPECT_EQ((Point{at.x, at.y}), p.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, CycloidPoints,
    ::testing::Values(
        // The common cycloid: the tracing point starts on the base line and
        // the spoke tips of the rolling programs.
        GeometryPoint{257, 40, 0, {50, 128}}, GeometryPoint{257, 40, 60, {57, 108}},
        GeometryPoint{257, 40, 1140, {811, 108}}, GeometryPoint{297, 40, 1140, {811, 128}},
        // Negative angles lie left of the origin; truncation is toward zero,
        // so -44.1 becomes -44, not -45.
        GeometryPoint{297, 40, -120, {1, 88}}, GeometryPoint{297, 40, -115, {6, 92}},
        // PenDistance 0 is the centre's own path.
        GeometryPoint{257, 0, 1200, {887, 88}}));

TEST(LineGeometry, WheelCentreRidesBaseRadiusAboveTheLine) {
  const Canvas surface(921, 257);
  const auto pixel = [](const Point& p) { return Point{p.x, p.y}; };
  EXPECT_EQ(pixel(WheelCentre(0, 40, surface)), (Point{50, 88}));
  EXPECT_EQ(pixel(WheelCentre(60, 40, surface)), (Point{91, 88}));
  EXPECT_EQ(pixel(WheelCentre(1140, 40, surface)), (Point{845, 88}));
  EXPECT_EQ(pixel(WheelCentre(-120, 40, surface)), (Point{-33, 88}));  // 50 + Trunc(-83.8)
  EXPECT_EQ(pixel(WheelCentre(1140, 40, Canvas(921, 297))), (Point{845, 108}));
  // The real centre beside the pixel: 50 + 41.89 at 60 degrees, and
  // 50 - 83.78 at -120, a pixel before its own.
  EXPECT_NEAR(WheelCentre(60, 40, surface).fx / double(kFractionSteps), 0.888, 0.005);
  EXPECT_NEAR(WheelCentre(-120, 40, surface).fx / double(kFractionSteps), -0.776, 0.005);
}

struct WheelBox {
  int height;
  double angle, radius;
  const char* ellipse;
};

TEST(LineGeometry, WheelCircleTruncatesEachWholeBound) {
  // Where RollDistance - r is negative, truncating the two terms apart would
  // move the left bound one pixel further left (11 for 12, 13 for 14).
  for (const WheelBox& box : {WheelBox{257, 60, 40, "Ellipse 51 48 131 128"},
                              WheelBox{257, 60, 2, "Ellipse 89 86 93 90"},
                              WheelBox{257, 1140, 40, "Ellipse 805 48 885 128"},
                              WheelBox{257, 60, 80, "Ellipse 12 8 171 168"},
                              WheelBox{297, 0, 40, "Ellipse 10 68 90 148"},
                              WheelBox{297, 5, 40, "Ellipse 14 68 93 148"},
                              WheelBox{297, 1140, 2, "Ellipse 843 106 847 110"}}) {
    Canvas canvas(921, box.height);
    CallRecorder recorder;
    canvas.AddListener(&recorder);
    WheelCircle(box.angle, box.radius, 40, canvas);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{box.ellipse}) << box.angle << " deg, r " << box.radius;
  }
}

TEST(LineGeometry, BaseLineSpansTheSurfaceAtTheOriginsHeight) {
  for (const auto& [width, height, line] : std::vector<std::tuple<int, int, std::vector<std::string>>>{
           {937, 257, {"MoveTo 50 128", "LineTo 887 128"}}, {921, 297, {"MoveTo 50 148", "LineTo 871 148"}}}) {
    Canvas canvas(width, height);
    CallRecorder recorder;
    canvas.AddListener(&recorder);
    DrawBaseLine(canvas);
    EXPECT_EQ(recorder.calls, line);
  }
}

// ---------------------------------------------------------------------------
// The program.

const std::vector<std::string> kBaseLine = {"Pen.Color clRed", "Pen.Width 2", "MoveTo 50 128", "LineTo 887 128"};

// The traced points by angle, read from the chords after the last base
// line: the first tick's MoveTo is the point at 0 degrees, and the LineTo of
// tick k the point at k degrees.
std::vector<std::string> TracedPoints(const ScriptResult& run) {
  std::vector<std::string> points;
  for (const auto& line : run.After("LineTo 887 128")) {
    const bool move = line.rfind("MoveTo ", 0) == 0, draw = line.rfind("LineTo ", 0) == 0;
    if ((move && points.empty()) || draw) points.push_back(line.substr(7));
  }
  return points;
}

struct Figure {
  const char* d;
  const char* a;
  double ratio;
  double pen_distance;
};

void PrintTo(const Figure& f, std::ostream* os) { *os << f.d << " : " << f.a; }

class LineTracerFigures : public ::testing::TestWithParam<Figure> {};

TEST_P(LineTracerFigures, OkStoresTheRatioAndDrawsTheBaseLineOnly) {
  const Figure f = GetParam();
  LineTracer program;
  const auto run = RunProgram(program, "line_tracer", Ok(f.d, f.a));
  EXPECT_EQ(program.BaseRadius, 40);
  EXPECT_EQ(program.Ratio, f.ratio);
  EXPECT_EQ(program.PenDistance, f.pen_distance);
  EXPECT_EQ(program.MaxAngle, 1200);
  EXPECT_EQ(program.TraceAngle, 0);
  std::vector<std::string> expected = {"Image1.Visible true", "Brush.Color clWhite"};
  expected.insert(expected.end(), kBaseLine.begin(), kBaseLine.end());
  EXPECT_EQ(std::vector<std::string>(run.log.begin() + 2, run.log.end()), expected);
}

INSTANTIATE_TEST_SUITE_P(Ratios, LineTracerFigures,
                         ::testing::Values(Figure{"1", "1", 1, 40}, Figure{"2", "1", 2, 80}, Figure{"1", "2", 0.5, 20},
                                           Figure{"0", "1", 0, 0}, Figure{"-1", "1", -1, -40},
                                           Figure{"3", "-2", -1.5, -60}),
                         [](const auto& info) { return CaseName({{"d", info.param.d}, {"a", info.param.a}}); });

struct TracePoint {
  int angle;
  const char* point;
  const char* alternative = nullptr;  // the other value a rounding can give
};

TEST(LineTracer, TracesTheCurvesThroughTheirKnownPoints) {
  struct Case {
    const char* d;
    const char* a;
    std::vector<TracePoint> points;
  };
  const std::vector<Case> cases = {
      // Arches standing on the base line, one turn (251 px) apart.
      {"1", "1",
       {{0, "50 128"}, {360, "301 128"}, {720, "552 128"}, {1080, "803 128"}, {180, "175 48"}, {1200, "853 68"}}},
      // Loops 40 px below the line. At 180 degrees y = 40 + 80 cos(0.00000000041)
      // falls within rounding of 120, so the pixel row may be 8 or 9.
      {"2", "1", {{0, "50 168"}, {180, "175 9", "175 8"}}},
      {"1", "2", {{0, "50 108"}, {180, "175 68"}}},
      {"-1", "1", {{0, "50 48"}, {180, "175 128"}}},
  };
  for (const Case& c : cases) {
    LineTracer program;
    const auto points = TracedPoints(RunProgram(program, "line_tracer", Ok(c.d, c.a) + Ticks(1200)));
    ASSERT_EQ(points.size(), 1201u) << c.d << ":" << c.a;
    for (const TracePoint& p : c.points) {
      const std::string& at = points[p.angle];
      EXPECT_TRUE(at == p.point || (p.alternative && at == p.alternative))
          << c.d << ":" << c.a << " at " << p.angle << " deg is " << at << ", not " << p.point;
    }
  }
}

TEST(LineTracer, CurtateCycloidNeverTouchesTheBaseLine) {
  LineTracer program;
  const auto points = TracedPoints(RunProgram(program, "line_tracer", Ok("1", "2") + Ticks(1200)));
  ASSERT_EQ(points.size(), 1201u);
  for (const auto& p : points) EXPECT_LT(std::stoi(p.substr(p.find(' '))), 128) << p;
}

TEST(LineTracer, ZeroDistanceTracesTheCentrePathToTheEndOfTheBaseLine) {
  LineTracer program;
  const auto points = TracedPoints(RunProgram(program, "line_tracer", Ok("0", "1") + Ticks(1200)));
  ASSERT_EQ(points.size(), 1201u);
  int x = 50;
  for (const auto& p : points) {
    EXPECT_EQ(p.substr(p.find(' ')), " 88") << p;
    const int next = std::stoi(p);
    EXPECT_GE(next, x) << p;
    x = next;
  }
  EXPECT_EQ(points.front(), "50 88");
  EXPECT_EQ(points.back(), "887 88");
}

TEST(LineTracer, FinishedTraceStaysOnItsEndPoint) {
  LineTracer program;
  const auto run = RunProgram(program, "line_tracer", Ok("1", "1") + Ticks(1200) + Ticks(3));
  EXPECT_EQ(program.TraceAngle, 1200);
  const std::vector<std::string> idle = {"Pen.Color clBlack", "Pen.Width 2", "MoveTo 853 68", "LineTo 853 68"};
  EXPECT_EQ(std::vector<std::string>(run.log.end() - 4, run.log.end()), idle);
}

TEST(LineTracer, SecondOkContinuesAlongTheNewCurveFromTheCurrentAngle) {
  LineTracer program;
  auto run = RunProgram(program, "line_tracer", Ok("1", "1") + Ticks(179) + Ok("1", "2") + Ticks(1));
  EXPECT_EQ(program.TraceAngle, 180);
  EXPECT_EQ(program.PenDistance, 20);
  // The chord joins 179 and 180 degrees of the new curve, not the old one.
  EXPECT_EQ(TracedPoints(run), (std::vector<std::string>{"174 69", "175 68"}));
}

TEST(LineTracer, OkAfterTheFinishedTraceDrawsOnlyTheBaseLineUntilNewInput) {
  LineTracer program;
  auto run = RunProgram(program, "line_tracer", Ok("1", "1") + Ticks(1200) + Ok("2", "1") + Ticks(3));
  EXPECT_EQ(program.TraceAngle, 1200);
  EXPECT_EQ(std::count(run.log.begin(), run.log.end(), "LineTo 887 128"), 2);
  // Every tick is a chord of no length at the new curve's end point.
  EXPECT_EQ(TracedPoints(run), (std::vector<std::string>(4, "818 48")));

  LineTracer renewed;
  run = RunProgram(renewed, "line_tracer",
                   Ok("1", "1") + Ticks(1200) + "click Button3\n" + Ok("2", "1") + Ticks(1));
  EXPECT_EQ(renewed.TraceAngle, 1);
  EXPECT_EQ(TracedPoints(run), (std::vector<std::string>{"50 168", "50 167"}));
}

}  // namespace
}  // namespace roulettes::testing
