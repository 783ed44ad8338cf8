// The surface's effects, read back from its pixels.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "shell/core/Canvas.h"

namespace roulettes {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// The pixels of one colour.
Pixels Painted(const Canvas& canvas, TColor color) {
  Pixels found;
  for (int y = 0; y < canvas.ClientHeight(); ++y) {
    for (int x = 0; x < canvas.ClientWidth(); ++x) {
      if (canvas.Pixel(x, y) == Rgb(color)) found.insert({x, y});
    }
  }
  return found;
}

Pixels Block(int left, int top, int right, int bottom) {
  Pixels block;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) block.insert({x, y});
  }
  return block;
}

Canvas WithPen(int width, TColor color = clBlack) {
  Canvas canvas(40, 30);
  canvas.SetPenColor(color);
  canvas.SetPenWidth(width);
  return canvas;
}

TEST(Canvas, StartsWhiteAtItsSize) {
  const Canvas canvas(561, 577);
  EXPECT_EQ(canvas.ClientWidth(), 561);
  EXPECT_EQ(canvas.ClientHeight(), 577);
  EXPECT_EQ(Painted(canvas, clWhite).size(), 561u * 577u);
}

TEST(Canvas, ThinLineLeavesItsLastPixel) {
  struct Case {
    int x0, y0, x1, y1;
  };
  for (const Case c : {Case{2, 5, 12, 5}, Case{12, 5, 2, 5}, Case{4, 2, 4, 20}, Case{3, 3, 13, 13}, Case{20, 3, 5, 9},
                       Case{5, 25, 9, 2}}) {
    Canvas canvas = WithPen(1);
    canvas.MoveTo(c.x0, c.y0);
    canvas.LineTo(c.x1, c.y1);
    const Pixels line = Painted(canvas, clBlack);
    EXPECT_EQ(line.size(), std::size_t(std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0))));
    EXPECT_TRUE(line.count({c.x0, c.y0}));
    EXPECT_FALSE(line.count({c.x1, c.y1}));
  }
}

TEST(Canvas, ZeroLengthSegmentPaintsNothingOrAPenDot) {
  struct Case {
    int width;
    Pixels dot;
  };
  for (const Case& c : {Case{1, {}}, Case{2, Block(9, 9, 11, 11)}, Case{3, Block(9, 9, 12, 12)}}) {
    Canvas canvas = WithPen(c.width);
    canvas.MoveTo(10, 10);
    canvas.LineTo(10, 10);
    EXPECT_EQ(Painted(canvas, clBlack), c.dot) << "width " << c.width;
  }
}

TEST(Canvas, WidePenStrokesAreCentredWithRoundEnds) {
  Canvas canvas = WithPen(3);
  canvas.MoveTo(5, 10);
  canvas.LineTo(25, 10);
  // Three rows from x 4 to 26: the ends are the pen's dot.
  EXPECT_EQ(Painted(canvas, clBlack), Block(4, 9, 27, 12));

  Canvas two = WithPen(2);
  two.MoveTo(5, 10);
  two.LineTo(5, 20);
  EXPECT_EQ(Painted(two, clBlack), Block(4, 9, 6, 21));
}

TEST(Canvas, LinesFarOutsideAreClippedInTime) {
  for (int width : {1, 3}) {
    Canvas canvas = WithPen(width, clRed);
    canvas.MoveTo(INT32_MIN, INT32_MIN);
    canvas.LineTo(INT32_MAX, INT32_MAX);
    const Pixels line = Painted(canvas, clRed);
    for (int k = 0; k < 30; ++k) EXPECT_TRUE(line.count({k, k})) << "width " << width << " at " << k;
    canvas.MoveTo(INT32_MAX, 15);
    canvas.LineTo(INT32_MIN, 15);
    EXPECT_EQ(Painted(canvas, clRed).count({39, 15}), 1u);
  }
  Canvas canvas = WithPen(1);
  canvas.MoveTo(INT32_MIN, -5);  // wholly above the surface
  canvas.LineTo(INT32_MAX, -5);
  EXPECT_TRUE(Painted(canvas, clBlack).empty());
}

TEST(Canvas, EllipseCornersMayComeInEitherOrder) {
  Canvas a(561, 577), b(561, 577);
  for (Canvas* c : {&a, &b}) {
    c->SetPenColor(clRed);
    c->SetPenWidth(2);
  }
  a.Ellipse(280 + 180, 288 - 180, 280 - 180, 288 + 180);
  b.Ellipse(280 - 180, 288 - 180, 280 + 180, 288 + 180);
  EXPECT_EQ(Painted(a, clRed), Painted(b, clRed));
}

TEST(Canvas, EllipseIsSymmetricAndInsideItsBox) {
  Canvas canvas(561, 577);
  canvas.SetPenColor(clRed);
  canvas.SetPenWidth(2);
  canvas.SetBrushColor(clYellow);
  canvas.Ellipse(100, 108, 460, 468);
  const Pixels rim = Painted(canvas, clRed), inside = Painted(canvas, clYellow);
  int left = 561, right = -1, top = 577, bottom = -1;
  for (const auto& [x, y] : rim) {
    EXPECT_TRUE(rim.count({100 + 459 - x, y}) && rim.count({x, 108 + 467 - y})) << x << "," << y;
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  }
  EXPECT_EQ(left, 100);
  EXPECT_EQ(right, 459);  // the right and bottom edges lie outside
  EXPECT_EQ(top, 108);
  EXPECT_EQ(bottom, 467);
  // On the middle row: two red pixels each side, then the brush.
  for (int x : {100, 101, 458, 459}) EXPECT_TRUE(rim.count({x, 288})) << x;
  for (int x : {102, 280, 457}) EXPECT_TRUE(inside.count({x, 288})) << x;
  // The outline has no gaps: every rim pixel touches another.
  for (const auto& [x, y] : rim) {
    int neighbours = 0;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) neighbours += (dx || dy) && rim.count({x + dx, y + dy});
    }
    EXPECT_GE(neighbours, 2) << x << "," << y;
  }
}

TEST(Canvas, NarrowEllipseBoxesPaintTheirColumns) {
  for (int thickness : {1, 2}) {
    Canvas tall = WithPen(1), flat = WithPen(1);
    tall.Ellipse(10, 5, 10 + thickness, 25);
    flat.Ellipse(5, 10, 25, 10 + thickness);
    EXPECT_EQ(Painted(tall, clBlack), Block(10, 5, 10 + thickness, 25)) << thickness;
    EXPECT_EQ(Painted(flat, clBlack), Block(5, 10, 25, 10 + thickness)) << thickness;
  }
  Canvas empty = WithPen(1);
  empty.Ellipse(10, 5, 10, 25);
  EXPECT_TRUE(Painted(empty, clBlack).empty());
}

TEST(Canvas, ClearBrushLeavesTheInsideUntilTheColourIsSetAgain) {
  Canvas canvas = WithPen(1);
  canvas.FillRect(18, 13, 22, 17);  // white on white: a figure of its own colour
  canvas.SetPenColor(clBlue);
  canvas.MoveTo(5, 15);
  canvas.LineTo(35, 15);
  canvas.SetBrushStyle(bsClear);
  canvas.SetPenColor(clRed);
  canvas.Ellipse(2, 2, 38, 28);
  EXPECT_TRUE(Painted(canvas, clBlue).count({20, 15}));
  canvas.SetBrushColor(clWhite);  // solid again
  canvas.Ellipse(2, 2, 38, 28);
  EXPECT_FALSE(Painted(canvas, clBlue).count({20, 15}));
}

TEST(Canvas, HugeEllipseFillsTheSurface) {
  Canvas canvas = WithPen(2, clRed);
  canvas.SetBrushColor(clGreen);
  canvas.Ellipse(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
  EXPECT_EQ(Painted(canvas, clGreen).size(), 40u * 30u);
}

TEST(Canvas, FillRectIsExactAndClipped) {
  Canvas canvas = WithPen(1);
  canvas.SetBrushColor(clGreen);
  canvas.FillRect(3, 4, 7, 9);
  EXPECT_EQ(Painted(canvas, clGreen), Block(3, 4, 7, 9));
  canvas.SetBrushColor(clBlue);
  canvas.FillRect(0, 0, 40, 30);
  EXPECT_EQ(Painted(canvas, clBlue).size(), 40u * 30u);
  canvas.SetBrushColor(clRed);
  canvas.FillRect(INT32_MIN, 28, INT32_MAX, INT32_MAX);
  EXPECT_EQ(Painted(canvas, clRed), Block(0, 28, 40, 30));
}

TEST(Canvas, DamageCoversWhatWasPainted) {
  Canvas canvas = WithPen(3);
  EXPECT_TRUE(canvas.TakeDamage().Empty());
  canvas.MoveTo(5, 10);
  canvas.LineTo(25, 12);
  const Rect damage = canvas.TakeDamage();
  EXPECT_EQ(damage.left, 4);
  EXPECT_EQ(damage.top, 9);
  EXPECT_EQ(damage.right, 27);
  EXPECT_EQ(damage.bottom, 14);
  EXPECT_TRUE(canvas.TakeDamage().Empty());
  // The same stroke again changes no pixel, as a finished trace's dot does.
  canvas.MoveTo(5, 10);
  canvas.LineTo(25, 12);
  EXPECT_TRUE(canvas.TakeDamage().Empty());
}

}  // namespace
}  // namespace roulettes
