#pragma once
// The part of a window that one program supplies: its layout, its state and
// its share of each handler. `TForm1` runs the common part of every handler
// around these; a program never talks to the front end itself.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/core/Canvas.h"
#include "shell/core/CurveDescription.h"
#include "shell/core/Drawing.h"
#include "shell/core/DrawingProgress.h"
#include "shell/core/Layout.h"

namespace roulettes {

// The surface's centre, whole-number halves of its client size.
inline Point Centre(const Canvas& surface) { return {surface.ClientWidth() / 2, surface.ClientHeight() / 2}; }

using StateTable = std::vector<std::pair<const char*, double>>;

// The timer whose ticks move the point that traces the curve, each tick
// that moves it leaving the surface's pen on it (the end of a tracer's
// chord, of a rolling circle's spoke), for whoever follows the figure by
// ear (CurveSound); and whether those ticks draw the curve (a tracer) or
// roll a circle along a curve drawn already (a roller, the wheel). No
// timer: the program traces nothing.
struct TracingTimer {
  std::string_view timer;
  bool draws = false;
};

// What a handler may change of the window's controls besides the surface.
class Buttons {
 public:
  virtual ~Buttons() = default;
  virtual void SetButtonEnabled(const std::string& button, bool enabled) = 0;
};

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
  // (an ArithmeticFailure stops "OK" there), the buttons that change once the
  // surface is shown, and the drawing once the brush is white. A drawing
  // whose length grows with the input is returned rather than drawn, and the
  // form runs it in pieces after DrawFigure.
  virtual void SetBaseRadius() = 0;
  virtual void Compute(const std::vector<std::int32_t>& inputs) = 0;
  virtual void ImageShown(Buttons&) {}
  virtual void DrawFigure(Canvas& canvas) = 0;
  virtual std::unique_ptr<Drawing> LongDrawing() { return nullptr; }
  // "Nové zadání": the program's resets, after the fields are emptied and
  // before the surface is cleared.
  virtual void Button3Click() = 0;
  // Timer ticks that got past the idle rule.
  virtual void Timer1Timer(Canvas&) {}
  virtual void Timer2Timer(Canvas&) {}
  virtual void Timer3Timer(Canvas&) {}

  // The figure that "OK" makes of these whole numbers, one per field, in
  // words: what each input means is the program's to say. None where "OK"
  // refuses them (a zero divisor), and none from a program that has not
  // learnt to say it.
  virtual std::optional<CurveDescription> Describe(const std::vector<std::int32_t>&) const { return std::nullopt; }
  // How far the figure on show has got, from the program's counters.
  virtual DrawingProgress Progress() const { return {}; }
  virtual TracingTimer Tracing() const { return {}; }

  // End angle of the animation; while it is not above 0 every tick is idle.
  double MaxAngle = 0;
};

// A fresh program of one kind, for the front ends that run a second copy of
// their program beside the one on show.
using ProgramMaker = std::function<std::unique_ptr<CurveProgram>()>;

}  // namespace roulettes
