// A point as the program computes it: the raster's whole pixels exactly as
// the truncation gives them, and the real point beside them, which a finer
// drawing goes through; and where a call's figure lies on the plane.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/core/Places.h"
#include "shell/core/Plot.h"

namespace roulettes {
namespace {

// Where a point's coordinate lies, from its whole pixel and fraction.
double Real(std::int32_t whole, Fraction dropped) { return whole + double(dropped) / kFractionSteps; }

TEST(Plot, KeepsTheTruncatedPixelsAndTheRealPointBesideThem) {
  struct Case {
    const char* what;
    double right, up;
    Point pixel;  // the whole pixels alone
  };
  const Point origin{280, 288};
  const Case cases[] = {
      {"positive offsets: the real point lies in its pixel", 10.3, 20.7, {290, 268}},
      {"negative offsets: truncation is toward zero, the real point a pixel before", -10.3, -20.7, {270, 308}},
      {"below a pixel: the origin's own pixel", -0.7, 0.999, {280, 288}},
      {"whole offsets", 120, -60, {400, 348}},
  };
  for (const Case& c : cases) {
    const Point p = Plot(origin, c.right, c.up);
    EXPECT_EQ(p.x, c.pixel.x) << c.what;
    EXPECT_EQ(p.y, c.pixel.y) << c.what;
    EXPECT_NEAR(Real(p.x, p.fx), origin.x + c.right, 1.0 / 254) << c.what;
    EXPECT_NEAR(Real(p.y, p.fy), origin.y - c.up, 1.0 / 254) << c.what;
  }
}

TEST(Plot, AnOffsetBeyondThirtyTwoBitsWrapsAndKeepsWhatWasDropped) {
  const Point p = Plot({50, 100}, Extended(std::int64_t{1} << 32) + 7.25, 0);
  EXPECT_EQ(p.x, 57);
  EXPECT_NEAR(Real(p.x, p.fx), 57.25, 1.0 / 254);
}

TEST(Plot, FailsAsTruncDoes) {
  EXPECT_THROW(Plot({0, 0}, kTwoTo63, 0), ArithmeticFailure);
  EXPECT_THROW(Plot({0, 0}, 0, Extended(0) / Extended(0)), ArithmeticFailure);
}

TEST(Places, RealPointsWhereTheyAreWholeOnesWhereTheRasterPutsThem) {
  // A line's end: given in whole pixels, in the middle of its pixel for a
  // thin or odd pen, on its corner for an even one; with its real value,
  // there whatever the pen.
  EXPECT_EQ(LinePlace(10, kWhole, 1), 10.5);
  EXPECT_EQ(LinePlace(10, kWhole, 3), 10.5);
  EXPECT_EQ(LinePlace(10, kWhole, 2), 10);
  const Fraction quarter = FractionOf(0.25);
  for (const int pen : {1, 2, 3}) EXPECT_NEAR(LinePlace(10, Fraction(-quarter), pen), 9.75, 1.0 / 254);
  // An ellipse's bound: the pixel's edge, or its real value.
  EXPECT_EQ(BoundPlace(10, kWhole), 10);
  EXPECT_NEAR(BoundPlace(10, FractionOf(0.5)), 10.5, 1.0 / 254);

  CanvasState thin;
  thin.x = 2;
  thin.y = 5;
  // A thin line in whole pixels covers its first pixel and leaves out its
  // last, half a step back; from a real point it runs between them.
  const auto whole = LineOf(thin, {Call::LineTo, 12, 5});
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->x0, 2);
  EXPECT_EQ(whole->x1, 12);
  const auto real = LineOf(thin, {Call::LineTo, 12, 5, 0, 0, {quarter, 0, kWhole, kWhole}});
  ASSERT_TRUE(real);
  EXPECT_EQ(real->x0, 2.5);
  EXPECT_NEAR(real->x1, 12.25, 1.0 / 254);
  // Nothing where the raster's thin line has no length, whatever the reals.
  EXPECT_FALSE(LineOf(thin, {Call::LineTo, 2, 5, 0, 0, {quarter, quarter, kWhole, kWhole}}));
  // The box of an ellipse, its corners in order; none where the raster's
  // has no width.
  const Fraction half = FractionOf(0.5);
  const auto box = EllipseBox({Call::Ellipse, 30, 40, 10, 20, {kWhole, kWhole, half, Fraction(-half)}});
  ASSERT_TRUE(box);
  EXPECT_NEAR(box->left, 10.5, 1.0 / 254);
  EXPECT_NEAR(box->top, 19.5, 1.0 / 254);
  EXPECT_EQ(box->right, 30);
  EXPECT_EQ(box->bottom, 40);
  EXPECT_FALSE(EllipseBox({Call::Ellipse, 10, 20, 10, 40, {0, 0, half, 0}}));
}

}  // namespace
}  // namespace roulettes
