// One trace tick (inner_tracer 1 : 3, Timer2) and one roller "OK" (the whole
// picture of inner_roller 2 : 1, its drawing run to the end), timed with a
// plain clock so that the same source builds natively and as WebAssembly;
// bench/web_figures.py runs both and prints them side by side.
#include <chrono>
#include <cstdio>

#include "programs/inner/inner_roller/InnerRoller.h"
#include "programs/inner/inner_tracer/InnerTracer.h"

using namespace roulettes;

namespace {

template <typename Work>
double NanosecondsEach(int repeats, Work work) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repeats; ++i) work();
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / repeats;
}

}  // namespace

int main() {
  Canvas canvas(561, 577);
  InnerTracer tracer;
  tracer.SetBaseRadius();
  tracer.Compute({1, 3});
  const double tick = NanosecondsEach(200000, [&] {
    tracer.Timer2Timer(canvas);
    if (tracer.TraceAngle >= tracer.MaxAngle) tracer.TraceAngle = 0;
  });

  InnerRoller roller;
  const double ok = NanosecondsEach(20, [&] {
    roller.SetBaseRadius();
    roller.Compute({2, 1});
    canvas.SetBrushColor(clWhite);
    roller.DrawFigure(canvas);
    auto drawing = roller.LongDrawing();
    while (drawing && drawing->DrawSome(canvas)) {
    }
  });
  std::printf("trace tick %.0f ns\nroller OK 2:1 %.0f us\n", tick, ok / 1000);
}
