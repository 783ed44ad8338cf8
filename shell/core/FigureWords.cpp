#include "shell/core/FigureWords.h"

#include "shell/core/ReadIntegerField.h"

namespace roulettes {

std::string FigureDescription(const TForm1& form) {
  const auto& texts = form.FigureInputs();
  if (!texts) return "";
  std::vector<std::int32_t> inputs;
  for (const std::string& text : *texts) {
    // They were read as whole numbers when the figure was drawn.
    const auto value = ReadIntegerField(text);
    if (!value) return "";
    inputs.push_back(*value);
  }
  const auto words = form.Program().Describe(inputs);
  return words ? DescriptionText(*words) : "";
}

DrawingProgress FigureProgress(const TForm1& form) { return form.Program().Progress(); }

}  // namespace roulettes
