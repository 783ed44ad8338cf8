#pragma once
// The part of a window that one program supplies: its layout, its state and
// its share of each handler. `TForm1` runs the common part of every handler
// around these; a program never talks to the front end itself.

#include <cstdint>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "Layout.h"

namespace roulettes {

struct Point {
  std::int32_t x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// The surface's centre, whole-number halves of its client size.
inline Point Centre(const Canvas& surface) { return {surface.ClientWidth() / 2, surface.ClientHeight() / 2}; }

using StateTable = std::vector<std::pair<const char*, double>>;

class CurveProgram {
 public:
  virtual ~CurveProgram() = default;

  virtual const FormLayout& Layout() const = 0;
  // Every program-wide variable, in the program's own order, for inspection.
  virtual StateTable State() const = 0;

  // Activation: the program's resets, before the focus moves to Edit1.
  virtual void FormActivate() = 0;
  // "OK", split where the common frame steps in: the fixed radius (kept even
  // when an input is bad), the computations from the fields' whole numbers
  // (an ArithmeticFailure stops "OK" there), and the drawing once the
  // surface is shown with a white brush.
  virtual void SetBaseRadius() = 0;
  virtual void Compute(const std::vector<std::int32_t>& inputs) = 0;
  virtual void DrawFigure(Canvas& canvas) = 0;
  // "Nové zadání": the program's resets, after the fields are emptied and
  // before the surface is cleared.
  virtual void Button3Click() = 0;
  // Timer ticks that got past the idle rule.
  virtual void Timer1Timer(Canvas&) {}
  virtual void Timer2Timer(Canvas&) {}

  // End angle of the animation; while it is not above 0 every tick is idle.
  double MaxAngle = 0;
};

}  // namespace roulettes
