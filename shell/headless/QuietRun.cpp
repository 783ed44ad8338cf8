#include "shell/headless/QuietRun.h"

namespace roulettes {

void QuietForm::Start(const std::vector<std::string>& inputs) { form_.TypeAndPress(inputs); }

void QuietForm::Run(long long ticks) { clock_.Advance(ticks * ShortestInterval(form_.Layout()), form_); }

QuietResult RunQuietly(CurveProgram& program, const std::vector<std::string>& inputs, long long ticks) {
  QuietForm quiet(program);
  quiet.Start(inputs);
  quiet.Run(ticks);
  // Where the run never used the surface, it is as its first use would make it.
  const Control* image = program.Layout().Find(kImage);
  const Canvas* surface = quiet.Form().Surface();
  return {surface ? *surface : Canvas(image->width, image->height), program.State(), quiet.Boxes()};
}

}  // namespace roulettes
