#pragma once
// A program made for testing the shell: three timers, a button that starts
// disabled and that "OK" enables (disabling itself), and an optional drawing
// of "OK" that runs in pieces. Each timer paints its own row of a small
// surface, one pixel further right per tick, so a test can tell which timer
// ran and whether its pixels reached the screen.

#include <memory>
#include <string>

#include "shell/core/CurveProgram.h"
#include "shell/core/Numeric.h"

namespace roulettes::testing {

class FixtureProgram final : public CurveProgram {
 public:
  // The three timers' intervals in milliseconds, and how many pieces the
  // drawing of "OK" has (none: "OK" draws everything at once; a negative
  // number: its first piece fails as a division by zero).
  FixtureProgram(int interval1, int interval2, int interval3, int pieces = 0) : pieces_(pieces) {
    layout_ = {"Fixture", 216, 139, 11,
               {Image("Image1", 0, 0, 200, 60), Button("Button1", "Form1", 0, 70, 60, 25, "OK", {}, 0),
                Button("Button2", "Form1", 70, 70, 60, 25, "Konec", {}, 1, false),
                Button("Button3", "Form1", 140, 70, 60, 25, "Nové", {}, 2),
                Timer("Timer1", interval1), Timer("Timer2", interval2), Timer("Timer3", interval3)}};
  }

  const FormLayout& Layout() const override { return layout_; }
  StateTable State() const override { return {{"MaxAngle", MaxAngle}, {"Pieces", PiecesDrawn}}; }
  void FormActivate() override { ++activations; }
  void SetBaseRadius() override {}
  void Compute(const std::vector<std::int32_t>&) override { MaxAngle = 1; }
  void ImageShown(Buttons& form) override {
    form.SetButtonEnabled("Button2", true);
    form.SetButtonEnabled("Button1", false);
  }
  void DrawFigure(Canvas&) override {}
  std::unique_ptr<Drawing> LongDrawing() override {
    if (pieces_ == 0) return nullptr;
    return std::make_unique<Pieces>(*this);
  }
  void Button3Click() override { MaxAngle = 0; }
  void Timer1Timer(Canvas& canvas) override { Mark(canvas, 0, clRed); }
  void Timer2Timer(Canvas& canvas) override { Mark(canvas, 1, clBlue); }
  void Timer3Timer(Canvas& canvas) override { Mark(canvas, 2, clGreen); }

  double PiecesDrawn = 0;
  int ticks[3] = {0, 0, 0};
  int activations = 0;

 private:
  // One black pixel per piece along row 5.
  class Pieces final : public Drawing {
   public:
    explicit Pieces(FixtureProgram& program) : program_(program) {}
    bool DrawSome(Canvas& canvas) override {
      if (program_.pieces_ < 0) Divide(1, 0);
      const int x = int(program_.PiecesDrawn++);
      canvas.SetPenColor(clBlack);
      canvas.SetPenWidth(1);
      canvas.MoveTo(x % 200, 5);
      canvas.LineTo(x % 200 + 1, 5);
      return program_.PiecesDrawn < program_.pieces_;
    }

   private:
    FixtureProgram& program_;
  };

  void Mark(Canvas& canvas, int row, TColor color) {
    const int x = ticks[row]++;
    canvas.SetPenColor(color);
    canvas.SetPenWidth(1);
    canvas.MoveTo(x, 10 * row + 20);
    canvas.LineTo(x + 1, 10 * row + 20);
  }

  FormLayout layout_;
  int pieces_;
};

}  // namespace roulettes::testing
