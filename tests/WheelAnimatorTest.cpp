// wheel_animator driven whole through the script driver.
#include <gtest/gtest.h>

#include "programs/line/wheel_animator/WheelAnimator.h"
#include "tests/ScriptRun.h"

namespace roulettes::testing {
namespace {

// Rounds of the three 50 ms timers.
std::string Rounds(int n) { return "wait " + std::to_string(50 * n) + "\n"; }

const std::string kQuestion = "Confirm \"Confirm\" \"Opravdu chcete skončit?\" ";

TEST(WheelAnimator, BeforeStartTheTimersDrawNothingAndKonecIsDisabled) {
  WheelAnimator program;
  const auto run = RunProgram(program, "wheel_animator", Rounds(40) + "click Button2\nclose\nstate\n");
  const std::vector<std::string> expected = {
      "Activate", "Ignored Button2", kQuestion + "no", "BaseRadius 0", "Ratio 0", "PenDistance 0", "MaxAngle 0",
      "PlotAngle 0", "SpokeAngle 0", "RollAngle 0", "TraceAngle -120"};
  EXPECT_EQ(run.log, expected);  // activation gives no field the focus
}

TEST(WheelAnimator, StartSwapsTheButtonsAndPlots2281JoinedDots) {
  WheelAnimator program;
  const auto run = RunProgram(program, "wheel_animator", "click Button1\nclick Button1\n");
  const std::vector<std::string> start = {"Image1.Visible true", "Button2.Enabled true", "Button1.Enabled false",
                                          "Brush.Color clWhite", "Pen.Color clYellow",   "Pen.Width 2",
                                          "MoveTo 50 148",       "LineTo 871 148"};
  EXPECT_EQ(std::vector<std::string>(run.log.begin() + 1, run.log.begin() + 9), start);
  EXPECT_EQ(run.log.back(), "Ignored Button1");
  std::vector<Point> dots;
  for (const Point p : LineEnds(run, "LineTo 871 148")) dots.push_back(p);
  ASSERT_EQ(dots.size(), 2281u);
  EXPECT_EQ(dots.front(), (Point{50, 148}));
  EXPECT_EQ(dots.back(), (Point{811, 128}));
  EXPECT_LE(LongestStep(dots), 1.5);  // joined into a line
  EXPECT_EQ(program.PlotAngle, 1140.5);
  EXPECT_EQ(program.MaxAngle, 1140);
  EXPECT_EQ(program.PenDistance, 40);
}

TEST(WheelAnimator, TheFirstRoundPaintsOverAWheelNeverDrawnAndMovesFiveDegrees) {
  WheelAnimator program;
  const auto run = RunProgram(program, "wheel_animator", "click Button1\n" + Rounds(1));
  const std::vector<std::string> round = {
      "Pen.Color clWhite",   "Pen.Width 1",           "MoveTo 50 108",         "LineTo 50 148",
      "Pen.Color clBlue",    "Pen.Width 1",           "MoveTo 53 108",         "LineTo 50 148",
      "Pen.Color clWhite",   "Pen.Width 1",           "Brush.Style bsClear",   "Ellipse 10 68 90 148",
      "Ellipse 10 68 90 148", "Ellipse 48 106 52 110", "Pen.Color clRed",       "Pen.Width 1",
      "Brush.Style bsClear", "Pen.Color clGreen",     "Ellipse 14 68 93 148",  "Pen.Color clRed",
      "Ellipse 14 68 93 148", "Ellipse 51 106 55 110", "Pen.Color clBlack",     "Pen.Width 3",
      "MoveTo 1 88",         "LineTo 6 92"};
  EXPECT_EQ(std::vector<std::string>(run.log.end() - long(round.size()), run.log.end()), round);
}

TEST(WheelAnimator, TheRedrawnCurveReachesItsStartAfter24Rounds) {
  WheelAnimator program;
  const auto run = RunProgram(program, "wheel_animator", "click Button1\n" + Rounds(24));
  EXPECT_EQ(program.TraceAngle, 0);
  EXPECT_EQ(run.log.back(), "LineTo 50 148");
}

TEST(WheelAnimator, After260RoundsTheWheelRestsAtTheEndAndNothingElseIsLeft) {
  WheelAnimator program;
  const auto run = RunProgram(program, "wheel_animator",
                              "click Button1\n" + Rounds(260) +
                                  "pixel 805 108\npixel 843 108\npixel 828 118\npixel 748 68\npixel 811 128\n");
  EXPECT_EQ(program.SpokeAngle, 1140);
  EXPECT_EQ(program.RollAngle, 1140);
  EXPECT_EQ(program.TraceAngle, 1140);
  // Each round now paints the same wheel and spoke over and anew in place.
  const std::vector<std::string> last = {"Ellipse 805 68 885 148", "Ellipse 805 68 885 148",
                                         "Ellipse 843 106 847 110"};
  const auto tail = run.After("Pen.Color clGreen");
  EXPECT_EQ(tail[0], last[0]);
  EXPECT_EQ(tail[2], last[1]);
  EXPECT_EQ(tail[3], last[2]);
  EXPECT_TRUE(run.Has("MoveTo 845 108"));
  EXPECT_TRUE(run.Has("LineTo 811 128"));
  for (const char* pixel : {"pixel 805 108 #ff0000",    // the wheel's rim, left
                            "pixel 843 108 #ff0000",    // its centre ring
                            "pixel 828 118 #0000ff",    // the spoke
                            "pixel 748 68 #ffffff",     // the top of the wheel at 1000 degrees, erased
                            "pixel 811 128 #000000"}) {  // the curve's end
    EXPECT_TRUE(run.Has(pixel)) << pixel;
  }
}

TEST(WheelAnimator, KonecAfterStartAsksAndEndsOnYes) {
  WheelAnimator program;
  const auto run = RunProgram(program, "wheel_animator",
                              "click Button1\n" + Rounds(10) + "click Button2\n" + Rounds(10) +
                                  "answer yes\nclick Button2\n" + Rounds(10));
  EXPECT_TRUE(run.Has(kQuestion + "no"));
  EXPECT_EQ(run.log.end()[-2], kQuestion + "yes");
  EXPECT_EQ(run.log.back(), "End");
  EXPECT_EQ(program.RollAngle, 100);  // not restarted by the refused close, and still after the end
}

}  // namespace
}  // namespace roulettes::testing
