// The record of the surface's picture: replayed, it gives the raster again,
// and it stays small however long the timers run.
#include <gtest/gtest.h>

#include <algorithm>

#include "programs/Programs.h"
#include "shell/core/PictureRecord.h"
#include "shell/headless/QuietRun.h"
#include "tests/SamePixels.h"

namespace roulettes {
namespace {

using testing::SamePixels;

// The canvas that the record's base, start state and calls make.
Canvas Replay(const PictureRecord& record, int width, int height) {
  Canvas canvas(width, height);
  canvas.Load(record.Base(), record.StartState());
  for (const DrawCall& call : record.Calls()) canvas.Apply(call);
  return canvas;
}

TEST(PictureRecord, ReplayedItGivesEachProgramsRasterAgain) {
  for (const ProgramEntry& showcase : Programs()) {
    auto program = MakeProgram(showcase.name);
    QuietForm quiet(*program);
    quiet.Start(showcase.inputs);
    quiet.Run(showcase.ticks);
    quiet.Form().Click("Button1");  // a second figure over the first
    quiet.Run(20);
    const Canvas& canvas = *quiet.Form().Surface();
    EXPECT_TRUE(SamePixels(Replay(*quiet.Form().Record(), canvas.ClientWidth(), canvas.ClientHeight()), canvas))
        << showcase.name;
  }
}

TEST(PictureRecord, RepeatedTicksAreKeptOnceAndNewInputStartsAfresh) {
  struct Finished {
    const char* program;
    std::vector<std::string> inputs;
    long long ticks;  // until the picture is complete
  };
  for (const Finished& run : {Finished{"inner_tracer", {"1", "3"}, 1100}, Finished{"wheel_animator", {}, 260},
                              Finished{"outer_roller", {"1", "1"}, 14}}) {
    auto program = MakeProgram(run.program);
    QuietForm quiet(*program);
    quiet.Start(run.inputs);
    quiet.Run(run.ticks);
    TForm1& form = quiet.Form();
    const std::size_t finished = form.Record()->Size();
    quiet.Run(5000);
    EXPECT_EQ(form.Record()->Size(), finished) << run.program;
    if (form.Layout().Find("Button3")) {
      form.Button3Click();
      EXPECT_TRUE(form.Record()->Base().empty());
      ASSERT_EQ(form.Record()->Calls().size(), 1u) << run.program;
      EXPECT_EQ(form.Record()->Calls()[0].kind, Call::FillRect);
    }
  }
}

// A drawing of 72000 chords through real points, more than the record
// keeps: the picture so far becomes the base as often as the limit is
// reached, and what is kept still gives the raster again.
TEST(PictureRecord, ALongDrawingStaysWithinItsBound) {
  auto program = MakeProgram("inner_roller");
  QuietForm quiet(*program);
  quiet.Start({"200", "1"});
  const PictureRecord& record = *quiet.Form().Record();
  const Canvas& canvas = *quiet.Form().Surface();
  EXPECT_FALSE(record.Base().empty());
  EXPECT_LE(record.Size(), PictureRecord::kDefaultLimit);
  EXPECT_TRUE(std::any_of(record.Calls().begin(), record.Calls().end(),
                          [](const DrawCall& call) { return call.dropped[0] != kWhole; }));
  EXPECT_TRUE(SamePixels(Replay(record, canvas.ClientWidth(), canvas.ClientHeight()), canvas));
}

TEST(PictureRecord, PastItsLimitThePictureSoFarBecomesTheBase) {
  Canvas canvas(40, 30);
  PictureRecord record(canvas, 10);
  canvas.AddListener(&record);
  canvas.SetPenWidth(3);
  for (int i = 0; i < 7; ++i) {
    canvas.SetPenColor(i % 2 ? clRed : clBlue);
    canvas.LineTo(5 * i, 29 - 4 * i);
  }
  canvas.SetBrushStyle(bsClear);
  canvas.Ellipse(3, 3, 30, 20);
  EXPECT_FALSE(record.Base().empty());
  EXPECT_LE(record.Size(), 10u);
  EXPECT_TRUE(SamePixels(Replay(record, 40, 30), canvas));
  EXPECT_EQ(Replay(record, 40, 30).State(), canvas.State());
}

}  // namespace
}  // namespace roulettes
