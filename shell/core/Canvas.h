#pragma once
// The drawing surface: a white RGB32 raster with a pen, a brush and a current
// position, and the four painting operations the programs use. Everything is
// clipped to the raster, in time proportional to what is painted, and every
// coordinate is a full 32-bit value. It does not show itself: a front end
// reads `Bits()` and `TakeDamage()` to put the changed pixels on a screen.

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

enum class Call { PenColor, PenWidth, BrushColor, BrushStyle, MoveTo, LineTo, Ellipse, FillRect };

// One canvas call and its arguments: the colour, width or style in `a`, or
// the coordinates in the order the call takes them.
struct DrawCall {
  Call kind = Call::MoveTo;
  std::int32_t a = 0, b = 0, c = 0, d = 0;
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

  void MoveTo(std::int32_t x, std::int32_t y);
  // A 1-pixel pen leaves (x, y) itself unpainted; a wider pen paints a
  // round-ended stroke, and a dot where the segment has no length.
  void LineTo(std::int32_t x, std::int32_t y);
  // The ellipse inscribed in the box whose right and bottom edges lie
  // outside it; the corners may come in either order.
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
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
