// The script driver's grammar and log, with inner_tracer as the program.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "InnerTracer.h"
#include "ScriptRun.h"

namespace roulettes::testing {
namespace {

ScriptResult RunInnerTracer(const std::string& script) {
  InnerTracer program;
  return RunProgram(program, "inner_tracer", script);
}

TEST(ScriptDriver, BadLinesStopWithStatusTwoAfterTheLogSoFar) {
  for (const char* line : {"jump", "type Edit3 \"1\"", "click Button9", "tick Timer7", "type Edit1 1",
                           "type Edit1 \"1", "type Edit1 \"\\q\"", "tick Timer2 -1", "wait soon", "answer maybe",
                           "png out.png", "pixel 1 1", "click Edit1", "type Edit1"}) {
    const auto run = RunInnerTracer(std::string("# comment\n\ntick Timer1\n") + line + "\nclose\n");
    EXPECT_EQ(run.status, 2) << line;
    EXPECT_FALSE(run.errors.empty()) << line;
    EXPECT_EQ(run.log, (std::vector<std::string>{"Activate", "Focus Edit1"})) << line;
  }
}

TEST(ScriptDriver, TypedTextKeepsItsEscapes) {
  // A tab is not a blank, so "\t1" is not a whole number; "\"" and "\\" reach
  // the field as single characters.
  for (const char* text : {"\\t1", "\\\"1\\\"", "1\\\\"}) {
    const auto run = RunInnerTracer(std::string("type Edit1 \"") + text + "\"\ntype Edit2 \"3\"\nclick Button1\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.log.back().rfind("Message \"inner_tracer\" \"r musí", 0), 0u) << text;
  }
}

TEST(ScriptDriver, WaitDeliversDueTicksInTimeOrder) {
  InnerTracer program;
  const auto run = RunProgram(program, "inner_tracer",
                              "type Edit1 \"1\"\ntype Edit2 \"3\"\nclick Button1\nwait 95\nstate\nwait 5\nwait 0\n");
  EXPECT_EQ(program.TraceAngle, 10);  // Timer2 every 10 ms; Timer1 is idle in this program
  EXPECT_TRUE(run.Has("TraceAngle 9"));
}

TEST(ScriptDriver, StatePrintsShortestRoundTripValues) {
  const auto run = RunInnerTracer("type Edit1 \"1\"\ntype Edit2 \"3\"\nclick Button1\nstate\n");
  const std::vector<std::string> state = {"BaseRadius 180", "Ratio 0.3333333333333333", "RollRadius 60",
                                          "MaxAngle 1080", "TraceAngle 0"};
  EXPECT_EQ(std::vector<std::string>(run.log.end() - 5, run.log.end()), state);
}

TEST(ScriptDriver, SurfaceCanBeReadAsPixelsAndPng) {
  const auto file = std::filesystem::temp_directory_path() / "roulettes_script_test.png";
  const auto run = RunInnerTracer(
      "click Button3\npixel 0 0\ntype Edit1 \"1\"\ntype Edit2 \"3\"\nclick Button1\n"
      "pixel 459 287\npixel 460 287\npixel 280 11\npixel 280 10\npng " + file.string() + "\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(run.Has("pixel 0 0 #ffffff"));  // created white by "Nové zadání"
  EXPECT_TRUE(run.Has("pixel 459 287 #ff0000"));  // the rim's outermost pixel
  EXPECT_TRUE(run.Has("pixel 460 287 #ffffff"));
  EXPECT_TRUE(run.Has("pixel 280 11 #ffff00"));  // the axis stops short of its end point
  EXPECT_TRUE(run.Has("pixel 280 10 #ffffff"));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  std::filesystem::remove(file);
}

TEST(ScriptDriver, EndStopsTheScript) {
  const auto run = RunInnerTracer("answer yes\nclick Button2\ntick Timer2\nstate\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.log.back(), "End");
}

}  // namespace
}  // namespace roulettes::testing
