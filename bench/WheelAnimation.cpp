// wheel_animator's work: the picture "Start" draws at once, and one round of
// its three 50 ms timers.
#include <benchmark/benchmark.h>

#include "programs/line/wheel_animator/WheelAnimator.h"

namespace roulettes {
namespace {

class NoButtons : public Buttons {
 public:
  void SetButtonEnabled(const std::string&, bool) override {}
};

void Start(WheelAnimator& program, Canvas& canvas) {
  NoButtons buttons;
  program.FormActivate();
  program.SetBaseRadius();
  program.Compute({});
  program.ImageShown(buttons);
  canvas.SetBrushColor(clWhite);
  program.DrawFigure(canvas);
}

// The base line and 2281 dots.
void BM_StartPicture(benchmark::State& state) {
  Canvas canvas(921, 297);
  for (auto _ : state) {
    WheelAnimator program;
    Start(program, canvas);
  }
}
BENCHMARK(BM_StartPicture)->Unit(benchmark::kMicrosecond);

// Spoke, wheel and curve, each painted over and drawn 5 degrees on; the
// angles go round the whole animation.
void BM_RoundOfThreeTimers(benchmark::State& state) {
  Canvas canvas(921, 297);
  WheelAnimator program;
  Start(program, canvas);
  for (auto _ : state) {
    program.Timer1Timer(canvas);
    program.Timer2Timer(canvas);
    program.Timer3Timer(canvas);
    if (program.TraceAngle >= program.MaxAngle) program.FormActivate();
  }
}
BENCHMARK(BM_RoundOfThreeTimers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace roulettes
