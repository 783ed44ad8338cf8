// What a smoothed drawing of the record leaves out and paints white again:
// only calls of which no pixel is left, and only pixels that are white on
// the raster, so that the raster made again without those calls is the
// same raster.
#include <gtest/gtest.h>

#include <functional>

#include "programs/Programs.h"
#include "shell/core/PaintedOver.h"
#include "shell/core/Plot.h"
#include "shell/headless/QuietRun.h"
#include "tests/SamePixels.h"

namespace roulettes {
namespace {

using testing::SamePixels;

// The record's calls made again from its base and start, without those
// painted over, each followed by its white runs.
Canvas ReplayLeftIn(const PictureRecord& record, const PaintedOver& over, int width, int height) {
  Canvas canvas(width, height);
  canvas.Load(record.Base(), record.StartState());
  auto run = over.white.begin();
  for (std::size_t i = 0; i < record.Calls().size(); ++i) {
    if (!over.calls[i]) {
      canvas.Apply(record.Calls()[i]);
    } else if (record.Calls()[i].kind == Call::LineTo) {
      canvas.Apply({Call::MoveTo, record.Calls()[i].a, record.Calls()[i].b, 0, 0, record.Calls()[i].dropped});
    }
    if (run == over.white.end() || run->after != i) continue;
    const CanvasState kept = canvas.State();
    canvas.SetBrushColor(clWhite);
    for (; run != over.white.end() && run->after == i; ++run) {
      canvas.FillRect(run->pixels.left, run->pixels.top, run->pixels.right, run->pixels.bottom);
    }
    if (kept.brush_style == bsClear) {
      canvas.SetBrushStyle(bsClear);
    } else {
      canvas.SetBrushColor(kept.brush_color);
    }
  }
  return canvas;
}

// Of the record's calls that draw, in order, whether each is painted over.
std::vector<bool> DrawingCallsOver(const PictureRecord& record, const PaintedOver& over) {
  std::vector<bool> drawing;
  for (std::size_t i = 0; i < record.Calls().size(); ++i) {
    const Call kind = record.Calls()[i].kind;
    if (kind == Call::LineTo || kind == Call::Ellipse || kind == Call::FillRect) drawing.push_back(over.calls[i]);
  }
  return drawing;
}

void Spoke(Canvas& canvas, TColor color, int x0, int y0, int x1, int y1) {
  canvas.SetPenColor(color);
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
}

void Ring(Canvas& canvas, TColor color, int pen, int right) {
  canvas.SetPenColor(color);
  canvas.SetPenWidth(pen);
  canvas.Ellipse(5, 4, right, 26);
}

TEST(PaintedOver, OnlyCallsOfWhichNoPixelIsLeft) {
  struct Case {
    const char* what;
    std::function<void(Canvas&)> draw;
    std::vector<bool> over;  // for each call that draws
    bool white;              // whether any pixel is to be painted white again
  };
  const Case cases[] = {
      {"a ring erased by drawing it again in white",
       [](Canvas& c) {
         c.SetBrushStyle(bsClear);
         Ring(c, clRed, 1, 30);
         Ring(c, clWhite, 1, 30);
       },
       {true, false}, false},
      {"a ring in a box a pixel narrower: the first one's right edge is left",
       [](Canvas& c) {
         c.SetBrushStyle(bsClear);
         Ring(c, clRed, 1, 30);
         Ring(c, clWhite, 1, 29);
       },
       {false, false}, true},
      {"a wider ring over a thinner one",
       [](Canvas& c) {
         c.SetBrushStyle(bsClear);
         Ring(c, clRed, 1, 30);
         Ring(c, clWhite, 3, 30);
       },
       {true, false}, false},
      {"a thinner ring over a wider one: the wide one's inner edge is left",
       [](Canvas& c) {
         c.SetBrushStyle(bsClear);
         Ring(c, clRed, 3, 30);
         Ring(c, clWhite, 1, 30);
       },
       {false, false}, true},
      {"a filled disc over a ring",
       [](Canvas& c) {
         c.SetBrushStyle(bsClear);
         Ring(c, clRed, 1, 30);
         c.SetBrushColor(clBlue);
         Ring(c, clGreen, 1, 30);
       },
       {true, false}, false},
      {"a ring over a filled disc: the inside is left",
       [](Canvas& c) {
         c.SetBrushColor(clBlue);
         Ring(c, clGreen, 1, 30);
         c.SetBrushStyle(bsClear);
         Ring(c, clWhite, 1, 30);
       },
       {false, false}, true},
      {"a spoke drawn again in white",
       [](Canvas& c) {
         Spoke(c, clBlue, 2, 2, 30, 20);
         Spoke(c, clWhite, 2, 2, 30, 20);
       },
       {true, false}, false},
      {"the same spoke drawn back: a thin line leaves its last pixel, the first one's first is left",
       [](Canvas& c) {
         Spoke(c, clBlue, 2, 2, 30, 20);
         Spoke(c, clWhite, 30, 20, 2, 2);
       },
       {false, false}, true},
      {"a dot swept away by three lines across it",
       [](Canvas& c) {
         c.SetPenWidth(3);
         Spoke(c, clBlack, 10, 10, 10, 10);
         c.SetPenWidth(1);
         for (const int y : {9, 10, 11}) Spoke(c, clWhite, 5, y, 15, y);
       },
       {true, false, false, false}, false},
      {"a segment wholly outside the surface",
       [](Canvas& c) { Spoke(c, clBlack, -50, -50, -10, -40); },
       {true}, false},
  };
  for (const Case& c : cases) {
    Canvas canvas(40, 30);
    PictureRecord record(canvas);
    canvas.AddListener(&record);
    c.draw(canvas);
    const PaintedOver over = FindPaintedOver(record, 40, 30);
    EXPECT_EQ(DrawingCallsOver(record, over), c.over) << c.what;
    EXPECT_EQ(!over.white.empty(), c.white) << c.what;
    EXPECT_TRUE(SamePixels(ReplayLeftIn(record, over, 40, 30), canvas)) << c.what;
  }
}

// Drawn finer, a call through real points keeps what its erasers really
// leave of it: it is left out only where the very same shape is drawn
// again, and its ink is never painted white again by the raster's pixels.
TEST(PaintedOver, ACallThroughRealPointsIsLeftOutOnlyWhereDrawnAgain) {
  Canvas canvas(40, 30);
  PictureRecord record(canvas);
  canvas.AddListener(&record);
  const Point dot = Plot({20, 15}, 0.4, -0.3);
  canvas.SetPenWidth(3);
  canvas.MoveTo(dot);
  canvas.LineTo(dot);  // the pixels 19 to 21 of rows 14 to 16
  canvas.SetPenWidth(1);
  for (const int y : {14, 15, 16}) Spoke(canvas, clWhite, 10, y, 30, y);
  const Point from = Plot({5, 25}, 0.3, 0.6), to = Plot({5, 25}, 28.7, 18.2);
  for (const TColor color : {clBlue, clWhite}) {
    canvas.SetPenColor(color);
    canvas.MoveTo(from);
    canvas.LineTo(to);
  }
  const PaintedOver over = FindPaintedOver(record, 40, 30);
  // The dot, gone from the raster, stays; the blue spoke drawn again in
  // white is left out.
  EXPECT_EQ(DrawingCallsOver(record, over), (std::vector<bool>{false, false, false, false, true, false}));
  EXPECT_TRUE(over.white.empty());
  EXPECT_TRUE(SamePixels(ReplayLeftIn(record, over, 40, 30), canvas));
}

TEST(PaintedOver, WhiteAgainWhereALineSweptThroughADot) {
  Canvas canvas(40, 30);
  PictureRecord record(canvas);
  canvas.AddListener(&record);
  canvas.SetPenWidth(3);
  Spoke(canvas, clBlack, 10, 10, 10, 10);  // the pixels 9 to 11 of rows 9 to 11
  canvas.SetPenWidth(1);
  Spoke(canvas, clWhite, 0, 10, 39, 10);
  const PaintedOver over = FindPaintedOver(record, 40, 30);
  ASSERT_EQ(over.white.size(), 1u);
  EXPECT_EQ(over.white[0].pixels.left, 9);
  EXPECT_EQ(over.white[0].pixels.right, 12);
  EXPECT_EQ(over.white[0].pixels.top, 10);
  EXPECT_EQ(over.white[0].pixels.bottom, 11);
  EXPECT_EQ(over.white[0].after, record.Calls().size() - 1);  // the white line's
}

TEST(PaintedOver, WhiteAgainWhereTheBasesInkWasErased) {
  Canvas canvas(40, 30);
  PictureRecord record(canvas, 10);
  canvas.AddListener(&record);
  canvas.SetPenWidth(3);
  Spoke(canvas, clRed, 5, 10, 35, 10);
  for (int i = 0; i < 8; ++i) Spoke(canvas, clBlue, 5, 20, 35, 20);  // the red line is in the base now
  canvas.SetPenWidth(1);
  Spoke(canvas, clWhite, 20, 0, 20, 29);
  ASSERT_FALSE(record.Base().empty());
  ASSERT_EQ(record.Calls().back(), (DrawCall{Call::LineTo, 20, 29}));  // among the calls, not in the base
  const PaintedOver over = FindPaintedOver(record, 40, 30);
  std::vector<std::pair<int, int>> white;
  for (const WhiteRun& run : over.white) white.emplace_back(run.pixels.left, run.pixels.top);
  // Rows 9 to 11 of the red line, in the base only, and 19 to 21 of the
  // blue ones.
  EXPECT_EQ(white, (std::vector<std::pair<int, int>>{{20, 9}, {20, 10}, {20, 11}, {20, 19}, {20, 20}, {20, 21}}));
  EXPECT_TRUE(SamePixels(ReplayLeftIn(record, over, 40, 30), canvas));
}

TEST(PaintedOver, LeftOutTheRecordStillGivesEachProgramsRaster) {
  struct Moment {
    const char* program;
    std::vector<std::string> inputs;
    long long ticks;
  };
  std::vector<Moment> moments;
  for (const ProgramEntry& entry : Programs()) moments.push_back({entry.name, entry.inputs, entry.ticks});
  // While the wheel rolls it is erased and drawn again on every tick, its
  // spoke sweeping over the curve's dots.
  moments.push_back({"wheel_animator", {}, 10});
  moments.push_back({"wheel_animator", {}, 100});
  std::size_t left_out = 0, white = 0;
  for (const Moment& moment : moments) {
    auto program = MakeProgram(moment.program);
    QuietForm quiet(*program);
    quiet.Start(moment.inputs);
    quiet.Run(moment.ticks);
    const Canvas& canvas = *quiet.Form().Surface();
    const PictureRecord& record = *quiet.Form().Record();
    const PaintedOver over = FindPaintedOver(record, canvas.ClientWidth(), canvas.ClientHeight());
    EXPECT_TRUE(SamePixels(ReplayLeftIn(record, over, canvas.ClientWidth(), canvas.ClientHeight()), canvas))
        << moment.program << " after " << moment.ticks;
    left_out += std::count(over.calls.begin(), over.calls.end(), true);
    white += over.white.size();
  }
  // The wheel's erased circles are among them.
  EXPECT_GT(left_out, 0u);
  EXPECT_GT(white, 0u);
}

}  // namespace
}  // namespace roulettes
