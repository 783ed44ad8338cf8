// line_roller driven whole through the script driver.
#include <gtest/gtest.h>

#include "programs/line/line_roller/LineRoller.h"
#include "tests/ScriptRun.h"

namespace roulettes::testing {
namespace {

// The dots of the curve, in order: each a MoveTo and a LineTo to one point.
std::vector<Point> Dots(const ScriptResult& run) {
  std::vector<Point> dots;
  const auto& log = run.log;
  for (std::size_t i = 2; i + 1 < log.size(); ++i) {
    if (log[i - 1] != "Pen.Width 3" || log[i].rfind("MoveTo", 0) != 0 || log[i + 1] != "Line" + log[i].substr(4)) {
      continue;
    }
    Point p;
    std::sscanf(log[i].c_str(), "MoveTo %d %d", &p.x, &p.y);
    dots.push_back(p);
  }
  return dots;
}

TEST(LineRoller, OkPlots1141JoinedDotsOverTheYellowBaseLine) {
  LineRoller program;
  const auto run = RunProgram(program, "line_roller", Ok("1", "1"));
  const std::vector<std::string> start = {"Image1.Visible true", "Brush.Color clWhite", "Pen.Color clYellow",
                                          "Pen.Width 2",         "MoveTo 50 128",       "LineTo 871 128",
                                          "Pen.Color clBlack",   "Pen.Width 3",         "MoveTo 50 128",
                                          "LineTo 50 128"};
  const auto after = run.After("Focus Edit1");
  EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 10), start);
  const auto dots = Dots(run);
  ASSERT_EQ(dots.size(), 1141u);
  EXPECT_EQ(dots.back(), (Point{811, 108}));
  EXPECT_LE(LongestStep(dots), 2.3);  // joined into a line
  EXPECT_EQ(program.PlotAngle, 1141);
  EXPECT_EQ(program.MaxAngle, 1140);
  EXPECT_EQ(program.PenDistance, 40);
}

TEST(LineRoller, EachSecondAddsTheWheelAndSpokeSixtyDegreesOn) {
  LineRoller program;
  const auto first = RunProgram(program, "line_roller", Ok("1", "1") + Seconds(1));
  const std::vector<std::string> second = {
      "Pen.Color clBlue",   "Pen.Width 2",           "Brush.Style bsClear", "MoveTo 91 88",
      "LineTo 57 108",      "Pen.Color clRed",       "Pen.Width 1",         "Brush.Style bsClear",
      "Pen.Color clGreen",  "Ellipse 51 48 131 128", "Pen.Color clRed",     "Ellipse 51 48 131 128",
      "Ellipse 89 86 93 90"};
  EXPECT_EQ(std::vector<std::string>(first.log.end() - long(second.size()), first.log.end()), second);

  LineRoller ended;
  const auto run = RunProgram(ended, "line_roller", Ok("1", "1") + Seconds(19));
  EXPECT_EQ(ended.SpokeAngle, 1140);
  EXPECT_EQ(ended.RollAngle, 1140);
  EXPECT_TRUE(run.Has("Ellipse 805 48 885 128"));
  EXPECT_EQ(run.log.end()[-10], "MoveTo 845 88");  // the last spoke ends on the last dot
  EXPECT_EQ(run.log.end()[-9], "LineTo 811 108");
  LineRoller later;
  RunProgram(later, "line_roller", Ok("1", "1") + Seconds(25));
  EXPECT_EQ(later.SpokeAngle, 1140);
  EXPECT_EQ(later.RollAngle, 1140);
}

TEST(LineRoller, RatiosShapeTheRedCircleAndTheDots) {
  LineRoller twice;
  auto run = RunProgram(twice, "line_roller", Ok("2", "1") + Seconds(1));
  EXPECT_TRUE(run.Has("Ellipse 12 8 171 168"));  // 159 px: each bound truncates toward zero

  LineRoller centre;
  run = RunProgram(centre, "line_roller", Ok("0", "1") + Seconds(3));
  const auto dots = Dots(run);
  ASSERT_EQ(dots.size(), 1141u);
  for (const Point p : dots) EXPECT_EQ(p.y, 88);
  EXPECT_TRUE(run.Has("Ellipse 91 88 91 88"));  // the red circle shrinks to a point
  int spokes = 0;
  for (std::size_t i = 0; i + 4 < run.log.size(); ++i) {
    if (run.log[i] != "Pen.Color clBlue") continue;
    ++spokes;
    EXPECT_EQ("Line" + run.log[i + 3].substr(4), run.log[i + 4]) << "a spoke of length zero";
  }
  EXPECT_EQ(spokes, 3);

  LineRoller negative;
  run = RunProgram(negative, "line_roller", Ok("-3", "2") + Seconds(2));
  EXPECT_EQ(negative.PenDistance, -60);
  EXPECT_EQ(negative.RollAngle, 120);
  EXPECT_EQ(Dots(run).size(), 1141u);
}

TEST(LineRoller, ASecondOkPlotsOneDotAndTheWheelsGoOn) {
  LineRoller program;
  const auto run = RunProgram(program, "line_roller",
                              Ok("1", "1") + Seconds(3) + Ok("x", "1") + Ok("2", "1") + Seconds(1));
  EXPECT_TRUE(run.Has("Message \"line_roller\" \"d musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte "
                      "znovu.\""));
  EXPECT_EQ(program.PlotAngle, 1142);  // the message did not run activation again
  EXPECT_EQ(Dots(run).size(), 1141u + 1);
  EXPECT_EQ(program.RollAngle, 240);
  EXPECT_EQ(program.PenDistance, 80);
}

TEST(LineRoller, ZeroDenominatorChangesNothingButTheBaseRadius) {
  LineRoller program;
  const auto run = RunProgram(program, "line_roller", Ok("5", "0") + Seconds(2) + "state\n");
  const std::vector<std::string> expected = {"Activate",
                                             "Focus Edit1",
                                             "Error \"line_roller\" \"Floating point division by zero.\"",
                                             "BaseRadius 40",
                                             "Ratio 0",
                                             "PenDistance 0",
                                             "MaxAngle 0",
                                             "PlotAngle 0",
                                             "SpokeAngle 0",
                                             "RollAngle 0"};
  EXPECT_EQ(run.log, expected);
}

TEST(LineRoller, NewInputWhileWheelsAreAddedStopsThemAndClears) {
  LineRoller program;
  const auto run = RunProgram(program, "line_roller", Ok("1", "1") + Seconds(3) + "click Button3\n" + Seconds(3));
  const std::vector<std::string> tail = {"Edit1.Text \"\"",       "Edit2.Text \"\"", "Focus Edit1",
                                         "Brush.Color clWhite",  "FillRect 0 0 921 257", "Repaint Image1",
                                         "Image1.Visible false"};
  EXPECT_EQ(std::vector<std::string>(run.log.end() - long(tail.size()), run.log.end()), tail);
  for (const double angle : {program.MaxAngle, program.PlotAngle, program.SpokeAngle, program.RollAngle}) {
    EXPECT_EQ(angle, 0);
  }
}

}  // namespace
}  // namespace roulettes::testing
