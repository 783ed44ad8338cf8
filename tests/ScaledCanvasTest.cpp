// The surface drawn again at a multiple of its resolution: at 1 it is the
// raster itself; above it every pixel lies on or beside what the raster
// shows, so nothing erased lingers; made from the record it equals the one
// that followed every call; and calls beyond its coordinates are enlarged.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "shell/core/ScaledCanvas.h"
#include "shell/headless/QuietRun.h"
#include "tests/PrintProgram.h"
#include "tests/SamePixels.h"

namespace roulettes {
namespace {
using testing::SamePixels;

// A ScaledCanvas attached to a form before its surface exists, made with
// the surface on its first call, as a front end attaches one.
class Follower : public CanvasListener {
 public:
  Follower(QuietForm& quiet, int scale) : form_(quiet.Form()), scale_(scale) { quiet.Listen(*this); }
  void CanvasCall(const DrawCall& call, const Rect& changed) override {
    if (!scaled_) scaled_ = std::make_unique<ScaledCanvas>(*form_.Surface(), scale_);
    scaled_->CanvasCall(call, changed);
  }
  const Canvas& Big() const { return scaled_->Surface(); }

 private:
  TForm1& form_;
  int scale_;
  std::unique_ptr<ScaledCanvas> scaled_;
};

bool Ink(std::uint32_t rgb) { return rgb != Rgb(clWhite); }

long InkCount(const Canvas& canvas) {
  return long(std::count_if(canvas.Bits(), canvas.Bits() + std::size_t(canvas.ClientWidth()) * canvas.ClientHeight(),
                            Ink));
}

// How far, in surface pixels, what the large raster draws may lie from the
// surface's ink. It draws through the program's real points, which lie up
// to a pixel and a half from the middle of the whole pixels the surface
// draws through (truncation toward zero puts the pixel of a negative offset
// a pixel after its real point); a figure erased and left behind would lie
// a step of its motion away.
constexpr int kReach = 2;

// Pixels of the large raster with ink where the surface has none on their
// own pixel or near it: what an erased figure would leave behind.
long Strays(const Canvas& surface, const Canvas& big, int scale) {
  long strays = 0;
  for (int y = 0; y < big.ClientHeight(); ++y) {
    for (int x = 0; x < big.ClientWidth(); ++x) {
      if (!Ink(big.Pixel(x, y))) continue;
      bool near = false;
      for (int dy = -kReach; dy <= kReach && !near; ++dy) {
        for (int dx = -kReach; dx <= kReach && !near; ++dx) {
          const int sx = x / scale + dx, sy = y / scale + dy;
          near = sx >= 0 && sy >= 0 && sx < surface.ClientWidth() && sy < surface.ClientHeight() &&
                 Ink(surface.Pixel(sx, sy));
        }
      }
      if (!near) ++strays;
    }
  }
  return strays;
}

// Surface pixels with ink whose block in the large raster has none, nor
// the blocks near it: a wide pen's square corners on the surface are a
// round end at a larger scale, and the points lie where they really are.
long Lost(const Canvas& surface, const Canvas& big, int scale) {
  long lost = 0;
  for (int y = 0; y < surface.ClientHeight(); ++y) {
    for (int x = 0; x < surface.ClientWidth(); ++x) {
      if (!Ink(surface.Pixel(x, y))) continue;
      bool found = false;
      for (int by = (y - kReach) * scale; by < (y + 1 + kReach) * scale && !found; ++by) {
        for (int bx = (x - kReach) * scale; bx < (x + 1 + kReach) * scale && !found; ++bx) {
          found = bx >= 0 && by >= 0 && bx < big.ClientWidth() && by < big.ClientHeight() && Ink(big.Pixel(bx, by));
        }
      }
      if (!found) ++lost;
    }
  }
  return lost;
}

class Examples : public ::testing::TestWithParam<ProgramEntry> {};

TEST_P(Examples, FollowTheSurfaceAtEveryScale) {
  const ProgramEntry& showcase = GetParam();
  auto program = showcase.make();
  QuietForm quiet(*program);
  std::vector<std::unique_ptr<Follower>> followers;
  for (const int scale : {1, 2, 3}) followers.push_back(std::make_unique<Follower>(quiet, scale));
  quiet.Start(showcase.inputs);
  quiet.Run(showcase.ticks);
  const Canvas& surface = *quiet.Form().Surface();

  EXPECT_TRUE(SamePixels(followers[0]->Big(), surface)) << "at scale 1 the raster itself";
  for (std::size_t i = 1; i < followers.size(); ++i) {
    const int scale = int(i) + 1;
    const Canvas& big = followers[i]->Big();
    EXPECT_EQ(Strays(surface, big, scale), 0) << "at scale " << scale;
    EXPECT_EQ(Lost(surface, big, scale), 0) << "at scale " << scale;
    // Lines as wide as the scale, not the surface's pen on a larger raster.
    const double ink_ratio = double(InkCount(big)) / double(InkCount(surface));
    EXPECT_GT(ink_ratio, 0.8 * scale * scale) << "at scale " << scale;
    EXPECT_LT(ink_ratio, 1.25 * scale * scale) << "at scale " << scale;
    const ScaledCanvas rebuilt(surface, *quiet.Form().Record(), scale);
    EXPECT_TRUE(SamePixels(rebuilt.Surface(), big)) << "made from the record at scale " << scale;
  }
  // "Nové zadání" paints it all white again.
  if (quiet.Form().Click("Button3")) {
    for (const auto& follower : followers) EXPECT_EQ(InkCount(follower->Big()), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Registered, Examples, ::testing::ValuesIn(Programs()),
                         [](const auto& info) { return std::string(info.param.name); });

struct Figure {
  const char* name;
  int pen_width;
  bool ellipse;
  std::int32_t x1, y1, x2, y2;
};

TEST(ScaledCanvas, AFigureDrawnAgainInWhiteLeavesPureWhite) {
  const Figure figures[] = {
      {"thin line", 1, false, 3, 4, 37, 22},  {"steep thin line", 1, false, 20, 2, 25, 38},
      {"2-pixel line", 2, false, 5, 30, 36, 7}, {"3-pixel line", 3, false, 2, 2, 38, 38},
      {"3-pixel dot", 3, false, 20, 20, 20, 20},
      {"thin segment of no length", 1, false, 20, 20, 20, 20}, {"thin circle", 1, true, 4, 4, 36, 36},
      {"2-pixel ellipse", 2, true, 35, 5, 3, 30}, {"tiny ellipse", 3, true, 10, 10, 13, 14},
  };
  for (const Figure& f : figures) {
    for (const int scale : {2, 3}) {
      Canvas surface(40, 40);
      ScaledCanvas scaled(surface, scale);
      surface.AddListener(&scaled);
      surface.SetBrushStyle(bsClear);
      surface.SetPenWidth(f.pen_width);
      for (const TColor color : {clRed, clWhite}) {
        surface.SetPenColor(color);
        if (f.ellipse) {
          surface.Ellipse(f.x1, f.y1, f.x2, f.y2);
        } else {
          surface.MoveTo(f.x1, f.y1);
          surface.LineTo(f.x2, f.y2);
        }
        if (color == clWhite) break;
        // Ink where the surface has ink: a thin pen paints nothing for a
        // segment of no length.
        EXPECT_EQ(InkCount(scaled.Surface()) > 0, InkCount(surface) > 0) << f.name << " at scale " << scale;
      }
      EXPECT_EQ(InkCount(scaled.Surface()), 0) << f.name << " at scale " << scale;
    }
  }
}

TEST(ScaledCanvas, CallsBeyondItsCoordinatesAreTheSurfacesPixelsEnlarged) {
  const int scale = 2;
  Canvas surface(50, 40);
  ScaledCanvas scaled(surface, scale);
  surface.AddListener(&scaled);
  surface.SetPenColor(clBlue);
  surface.MoveTo(10, 20);
  surface.LineTo(2000000000, 20);  // twice that is beyond 32 bits
  surface.SetPenColor(clRed);
  surface.Ellipse(-1500000000, 5, 30, 35);
  surface.SetPenWidth(3);
  surface.LineTo(25, -1800000000);
  const Canvas& big = scaled.Surface();
  for (int y = 0; y < big.ClientHeight(); ++y) {
    for (int x = 0; x < big.ClientWidth(); ++x) {
      ASSERT_EQ(big.Pixel(x, y), surface.Pixel(x / scale, y / scale)) << x << " " << y;
    }
  }
}

TEST(ScaledCanvas, FromARecordWithABaseTheBaseIsEnlarged) {
  Canvas surface(30, 30);
  PictureRecord record(surface, 3);  // keeps pixels, not calls, beyond three calls
  surface.AddListener(&record);
  surface.SetPenColor(clGreen);
  surface.SetPenWidth(2);
  surface.MoveTo(3, 3);
  surface.LineTo(26, 9);
  surface.SetPenColor(clBlue);
  surface.MoveTo(4, 25);
  surface.LineTo(27, 25);
  ASSERT_FALSE(record.Base().empty());
  const ScaledCanvas scaled(surface, record, 3);
  const Canvas& big = scaled.Surface();
  // The green line is in the base: enlarged block by block. The blue one
  // came after it and is drawn again.
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 30; ++x) EXPECT_EQ(big.Pixel(x * 3 + 1, y * 3 + 1), surface.Pixel(x, y)) << x << " " << y;
  }
  EXPECT_EQ(Strays(surface, big, 3), 0);
  EXPECT_EQ(Lost(surface, big, 3), 0);
}

}  // namespace
}  // namespace roulettes
