// inner_roller and outer_roller driven whole through the script driver, and
// the bound on the drawing of their "OK".
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "programs/inner/inner_roller/InnerRoller.h"
#include "programs/outer/outer_roller/OuterRoller.h"
#include "tests/ScriptRun.h"

namespace roulettes::testing {
namespace {

using Factory = std::function<std::unique_ptr<Roller>()>;
const Factory kInner = [] { return std::make_unique<InnerRoller>(); };
const Factory kOuter = [] { return std::make_unique<OuterRoller>(); };

std::string NameOf(const Factory& make) { return make()->Layout().caption == "Hypocykloida" ? "inner_roller" : "outer_roller"; }

struct Figure {
  Factory make;
  const char* r;
  const char* a;
  double roll_radius, max_angle;
  long chords;       // drawn by "OK"
  double end_angle;  // where both the rolling circle and the spoke stop
};

void PrintTo(const Figure& f, std::ostream* os) { *os << NameOf(f.make) << " " << f.r << " : " << f.a; }

class RollerFigures : public ::testing::TestWithParam<Figure> {};

TEST_P(RollerFigures, OkDrawsTheCurveAtOnceAndTheAnglesStopAtTheProduct) {
  const Figure f = GetParam();
  auto program = f.make();
  const auto run = RunProgram(*program, NameOf(f.make), Ok(f.r, f.a));
  EXPECT_EQ(program->RollRadius, f.roll_radius);
  EXPECT_EQ(program->MaxAngle, f.max_angle);
  EXPECT_EQ(LineEnds(run, "Pen.Color clBlack").size() - (NameOf(f.make) == "inner_roller" ? 2 : 0), f.chords);

  // One tick draws at the angle and then advances it, up to the end angle.
  const int drawing_ticks = int(f.end_angle / 30) + 1;
  auto ticked = f.make();
  RunProgram(*ticked, NameOf(f.make), Ok(f.r, f.a) + Seconds(drawing_ticks - 1));
  EXPECT_EQ(ticked->RollAngle, f.end_angle);
  EXPECT_EQ(ticked->SpokeAngle, f.end_angle);
  auto stopped = f.make();
  RunProgram(*stopped, NameOf(f.make), Ok(f.r, f.a) + Seconds(drawing_ticks + 5));
  EXPECT_EQ(stopped->RollAngle, f.end_angle);
  EXPECT_EQ(stopped->SpokeAngle, f.end_angle);
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, RollerFigures,
    ::testing::Values(Figure{kInner, "1", "4", 45, 1440, 361, 360}, Figure{kInner, "1", "2", 90, 720, 361, 360},
                      Figure{kInner, "1", "1", 180, 360, 361, 360}, Figure{kInner, "2", "1", 360, 720, 1441, 1440},
                      Figure{kInner, "-2", "-8", 45, 1440, 361, 360}, Figure{kOuter, "1", "1", 60, 360, 361, 360},
                      Figure{kOuter, "1", "2", 30, 720, 361, 360}, Figure{kOuter, "2", "1", 120, 720, 1441, 1440},
                      // 540 x (2/3 rounded to 64 bits) falls just short of 360,
                      // so the last chord ends at 360.
                      Figure{kOuter, "2", "3", 40, 540, 360, 360}));

TEST(InnerRoller, OneToFourFirstChordCircleRingAndSpoke) {
  InnerRoller program;
  const auto run = RunProgram(program, "inner_roller", Ok("1", "4") + Seconds(1));
  const auto after = run.After("Focus Edit1");
  EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 10),
            (std::vector<std::string>{"Image1.Visible true", "Brush.Color clWhite", "Pen.Color clYellow",
                                      "Pen.Width 2", "Ellipse 460 108 100 468", "Pen.Color clBlack", "Pen.Width 2",
                                      "MoveTo 460 288", "LineTo 459 288", "MoveTo 459 288"}))
      << "the first lines";
  // The axes come over the curve, then the first second's circle and spoke,
  // the rolling circle first.
  const std::vector<std::string> tail = {"Brush.Color clWhite", "Pen.Color clYellow", "Pen.Width 1",
                                         "MoveTo 551 288",      "LineTo 10 288",      "MoveTo 280 567",
                                         "LineTo 280 10",       "Pen.Color clRed",    "Pen.Width 1",
                                         "Brush.Style bsClear", "Ellipse 370 243 460 333",
                                         "Ellipse 413 286 417 290", "Pen.Color clBlue", "Pen.Width 2",
                                         "MoveTo 415 288",      "LineTo 460 288"};
  EXPECT_EQ(std::vector<std::string>(run.log.end() - long(tail.size()), run.log.end()), tail);
}

TEST(InnerRoller, EqualRadiiKeepTheRingAtTheCentreAndEverySpokeOnOneLine) {
  InnerRoller program;
  const auto run = RunProgram(program, "inner_roller", Ok("1", "1") + Seconds(13));
  EXPECT_EQ(run.Count("Ellipse 278 286 282 290"), 13);
  EXPECT_EQ(run.Count("MoveTo 280 288"), 13);
  EXPECT_EQ(run.Count("LineTo 460 288"), 13 + 361);  // the curve is one point, on the rim
}

TEST(InnerRoller, HalfRatioRollsItsCentreNinetyPixelsOut) {
  InnerRoller program;
  const auto run = RunProgram(program, "inner_roller", Ok("1", "2") + Seconds(1));
  EXPECT_TRUE(run.Has("Ellipse 280 198 460 378"));
  // The curve's 361 chords, then the two axes and the first spoke.
  const auto ends = LineEnds(run, "Pen.Color clBlack");
  ASSERT_EQ(ends.size(), 361u + 2 + 1);
  for (std::size_t i = 0; i < 361; ++i) EXPECT_EQ(ends[i].y, 288) << "the curve is the horizontal diameter, chord " << i;
}

TEST(OuterRoller, CardioidFiguresAtZeroAndThirtyDegrees) {
  OuterRoller program;
  const auto run = RunProgram(program, "outer_roller", Ok("1", "1") + Seconds(2));
  EXPECT_EQ(run.After("Ellipse 340 228 220 348")[2], "MoveTo 340 288");
  EXPECT_EQ(run.After("Ellipse 340 228 220 348")[3], "LineTo 340 288");
  for (const char* line : {"Ellipse 340 228 460 348", "Ellipse 398 286 402 290", "MoveTo 400 288",
                           "Ellipse 323 168 443 288", "Ellipse 381 226 385 230", "MoveTo 383 228",
                           "LineTo 353 280"}) {
    EXPECT_TRUE(run.Has(line)) << line;
  }
  EXPECT_FALSE(run.Has("MoveTo 551 288")) << "no axes";
}

TEST(OuterRoller, OneInputNegativeDrawsASegmentAndTheTimersStayIdle) {
  OuterRoller program;
  const auto run = RunProgram(program, "outer_roller", Ok("-1", "2") + Seconds(5));
  int left = 280, right = 280;
  for (const Point p : LineEnds(run, "Pen.Color clBlack")) {
    EXPECT_EQ(p.y, 288);
    left = std::min(left, p.x);
    right = std::max(right, p.x);
  }
  // 60 px either side of the centre, a pixel short where the degree
  // constant keeps cos just above -1 and truncation goes toward zero.
  EXPECT_NEAR(left, 220, 1);
  EXPECT_NEAR(right, 340, 1);
  EXPECT_EQ(run.Count("Pen.Color clRed"), 0);
  EXPECT_EQ(run.Count("Pen.Color clBlue"), 0);
}

TEST(Rollers, OneInputNegativeInsideDrawsCurveAndAxesOnly) {
  InnerRoller program;
  const auto run = RunProgram(program, "inner_roller", Ok("1", "-4") + Seconds(5));
  EXPECT_EQ(run.log.back(), "LineTo 280 10");
  EXPECT_EQ(LineEnds(run, "Pen.Color clBlack").size(), 361u + 2);
  EXPECT_LT(program.MaxAngle, 0);
}

TEST(Rollers, NewInputWhileCirclesAreAddedStopsThemAndClears) {
  for (const Factory& make : {kInner, kOuter}) {
    auto program = make();
    const auto run = RunProgram(*program, NameOf(make), Ok("1", "4") + Seconds(3) + "click Button3\n" + Seconds(3));
    EXPECT_EQ(run.log.back(), "Image1.Visible false");
    EXPECT_EQ(program->RollAngle, 0);
    EXPECT_EQ(program->SpokeAngle, 0);
    EXPECT_EQ(program->MaxAngle, 0);
  }
}

TEST(Rollers, SecondOkKeepsTheAnglesAndBringsBackOnlyTheLastPosition) {
  for (const Factory& make : {kInner, kOuter}) {
    auto program = make();
    const std::string name = NameOf(make);
    const auto run = RunProgram(*program, name, Ok("1", "4") + Seconds(20) + Ok("1", "4") + Seconds(2));
    EXPECT_EQ(program->RollAngle, 360) << name;
    EXPECT_EQ(program->SpokeAngle, 360) << name;
    const auto second_ok = std::find(run.log.rbegin(), run.log.rend(), "Image1.Visible true").base();
    const std::string fixed_circle = *std::find_if(second_ok, run.log.end(), [](const std::string& line) {
      return line.rfind("Ellipse", 0) == 0;
    });
    std::vector<std::string> before, after;
    for (auto line = run.log.begin(); line != run.log.end(); ++line) {
      if (line->rfind("Ellipse", 0) == 0 && *line != fixed_circle) (line < second_ok ? before : after).push_back(*line);
    }
    // The final circle and ring, twice, and nothing from the start again.
    const std::vector<std::string> final_position(before.end() - 2, before.end());
    EXPECT_EQ(after, (std::vector<std::string>{final_position[0], final_position[1], final_position[0],
                                               final_position[1]}))
        << name;
  }
}

// ---------------------------------------------------------------------------
// The drawing of "OK": exact up to a product of a million degrees, bounded
// beyond it by the curve's closing angle and the cap.

class ChordCounter : public CanvasListener {
 public:
  void CanvasCall(const DrawCall& call, const Rect&) override { chords += call.kind == Call::LineTo; }
  long chords = 0;
};

long ChordsOfOk(Roller& program, std::int32_t r, std::int32_t a) {
  Canvas canvas(561, 577);
  program.SetBaseRadius();
  program.Compute({r, a});
  ChordCounter counter;
  canvas.AddListener(&counter);
  auto drawing = program.LongDrawing();
  while (drawing->DrawSome(canvas)) {
  }
  return counter.chords - (program.Layout().caption == "Hypocykloida" ? 2 : 0);
}

TEST(RollerBound, ExactUpToAMillionDegreesThenClosingAngleOrCap) {
  struct Case {
    Factory make;
    std::int32_t r, a;
    long chords;
  };
  for (const Case& c : {
           Case{kInner, 7, 3, 1961},  // 360 x 49 / 9 = 1960, short of the closing 2520
           Case{kOuter, 52, 1, 973441},  // the largest whole ratio drawn exactly
           Case{kInner, 53, 1, 19080},  // closes after 53 turns, before 1011240
           Case{kOuter, -100, -1, 36000},
           Case{kInner, -2147483648, -7, 1000000},  // the cap
           Case{kInner, 1, -2147483648, 361},  // a product of 360
       }) {
    auto program = c.make();
    EXPECT_EQ(ChordsOfOk(*program, c.r, c.a), c.chords) << NameOf(c.make) << " " << c.r << " : " << c.a;
  }
}

}  // namespace
}  // namespace roulettes::testing
