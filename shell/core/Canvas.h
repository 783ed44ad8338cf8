#pragma once
// The drawing surface: a white RGB32 raster with a pen, a brush and a current
// position, and the four painting operations the programs use. Everything is
// clipped to the raster, in time proportional to what is painted, and every
// coordinate is a full 32-bit value. It does not show itself: a front end
// reads `Bits()` and `TakeDamage()` to put the changed pixels on a screen.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/core/Colors.h"

namespace roulettes {

enum TBrushStyle { bsSolid, bsClear };

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom outside
  bool Empty() const { return right <= left || bottom <= top; }
  void Unite(const Rect& other);
};

// Where a coordinate really lies, for drawing finer than the raster.
//
// A program computes a coordinate as a whole origin plus or minus the
// Trunc of a real offset; the raster paints that whole pixel, as it always
// has. On the surface's plane, on which pixel x covers [x, x + 1), the
// real point lies at origin plus or minus the offset itself: inside that
// pixel where truncation toward zero made the coordinate smaller, up to a
// pixel before it where it made it larger. A `Fraction` keeps what the
// truncation dropped, the real value less the whole one, in 127ths of a
// pixel: the whole of (-1, 1) in one signed byte, within 1/254 of a pixel,
// with -128 left for `kWhole`, which marks a coordinate given in whole
// pixels only, drawn where the raster draws it.
using Fraction = std::int8_t;
inline constexpr Fraction kWhole = -128;
inline constexpr int kFractionSteps = 127;

// The fraction of a real value less its whole pixel, in (-1, 1).
Fraction FractionOf(double dropped);

// A surface point as a program computes it: the whole pixels the raster
// paints and, where it was computed from real values, what truncation
// dropped on the way (shell/core/Plot.h makes such points).
struct Point {
  std::int32_t x = 0, y = 0;
  Fraction fx = kWhole, fy = kWhole;
  bool operator==(const Point&) const = default;
};

enum class Call : std::uint8_t { PenColor, PenWidth, BrushColor, BrushStyle, MoveTo, LineTo, Ellipse, FillRect };

// One canvas call and its arguments: the colour, width or style in `a`, or
// the whole coordinates in the order the call takes them, with what
// truncation dropped from each where the program gave it.
struct DrawCall {
  Call kind = Call::MoveTo;
  std::int32_t a = 0, b = 0, c = 0, d = 0;
  std::array<Fraction, 4> dropped = {kWhole, kWhole, kWhole, kWhole};
  bool operator==(const DrawCall&) const = default;
};

// The call as the script driver logs it: "Pen.Color clRed", "LineTo 459 288".
std::string ToText(const DrawCall& call);

// What the next call draws with.
struct CanvasState {
  TColor pen_color = clBlack;
  int pen_width = 1;
  TColor brush_color = clWhite;
  TBrushStyle brush_style = bsSolid;
  std::int32_t x = 0, y = 0;  // the current position
  Fraction fx = kWhole, fy = kWhole;
  bool operator==(const CanvasState&) const = default;

  // What a call leaves of the pen, the brush and the position: the one
  // definition, for the raster and for everything that draws its calls again.
  void Follow(const DrawCall& call);
};

// Hears every canvas call once it is done, with the pixels it changed.
class CanvasListener {
 public:
  virtual ~CanvasListener() = default;
  virtual void CanvasCall(const DrawCall& call, const Rect& changed) = 0;
};

class Canvas {
 public:
  Canvas(int width, int height);

  int ClientWidth() const { return width_; }
  int ClientHeight() const { return height_; }

  void SetPenColor(TColor color);
  void SetPenWidth(int width);
  void SetBrushColor(TColor color);  // a clear brush becomes solid
  void SetBrushStyle(TBrushStyle style);  // bsClear also makes the colour white

  // The raster takes only the whole pixels of a point; its real place is
  // for those who draw the calls again finer.
  void MoveTo(std::int32_t x, std::int32_t y);
  void MoveTo(const Point& p);
  // A 1-pixel pen leaves (x, y) itself unpainted; a wider pen paints a
  // round-ended stroke, and a dot where the segment has no length.
  void LineTo(std::int32_t x, std::int32_t y);
  void LineTo(const Point& p);
  // The ellipse inscribed in the box whose right and bottom edges lie
  // outside it; the corners may come in either order.
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  void Ellipse(const Point& corner1, const Point& corner2);
  void FillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

  // Makes the call that `call` describes; the operations above all come here.
  void Apply(const DrawCall& call);
  // Starts over from these pixels (white where none are given) and this
  // state, as a picture kept earlier; listeners hear nothing of it.
  void Load(const std::vector<std::uint32_t>& bits, const CanvasState& state);

  // Paints what follows in this one value, pen and brush alike, instead of
  // their colours: for telling calls apart by the pixels they leave.
  void PaintAs(std::uint32_t value) { paint_as_ = value; }

  const CanvasState& State() const { return state_; }
  std::uint32_t Pixel(int x, int y) const { return bits_[static_cast<std::size_t>(y) * width_ + x]; }
  const std::uint32_t* Bits() const { return bits_.data(); }

  // The pixels changed since the last call, as one rectangle.
  Rect TakeDamage();

  void AddListener(CanvasListener* listener) { listeners_.push_back(listener); }

 private:
  void Tell(const DrawCall& call);
  std::uint32_t PenRgb() const { return paint_as_.value_or(Rgb(state_.pen_color)); }
  std::uint32_t BrushRgb() const { return paint_as_.value_or(Rgb(state_.brush_color)); }
  void MakeStamp();
  void Paint(std::int64_t x, std::int64_t y, std::uint32_t rgb);
  void PaintSpan(std::int64_t y, std::int64_t left, std::int64_t right, std::uint32_t rgb);
  void Damage(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
  void PaintEllipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  void PaintRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  void ThinLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
  void WideLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
  void Stamp(std::int64_t x, std::int64_t y, std::uint32_t rgb);

  int width_, height_;
  std::vector<std::uint32_t> bits_;
  CanvasState state_;
  std::optional<std::uint32_t> paint_as_;
  std::vector<std::pair<int, int>> stamp_;  // pen footprint for widths above 1
  Rect damage_;       // since the front end last took it
  Rect call_damage_;  // of the call under way
  std::vector<CanvasListener*> listeners_;
};

}  // namespace roulettes
