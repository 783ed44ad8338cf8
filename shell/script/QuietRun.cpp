#include "QuietRun.h"

namespace roulettes {

void QuietForm::Start(const std::vector<std::string>& inputs) {
  form_.FormActivate();
  const auto fields = form_.Layout().Fields();
  for (std::size_t i = 0; i < inputs.size() && i < fields.size(); ++i) host_.SetFieldText(fields[i]->name, inputs[i]);
  form_.Click("Button1");
}

void QuietForm::Run(long long ticks) { clock_.Advance(ticks * ShortestInterval(form_.Layout()), form_); }

QuietResult RunQuietly(CurveProgram& program, const std::vector<std::string>& inputs, long long ticks) {
  QuietForm quiet(program);
  quiet.Start(inputs);
  quiet.Run(ticks);
  return {quiet.Form().GetCanvas(), program.State(), quiet.Boxes()};
}

}  // namespace roulettes
