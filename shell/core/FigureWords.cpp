#include "shell/core/FigureWords.h"

#include "shell/core/ReadIntegerField.h"

namespace roulettes {

std::optional<CurveDescription> FigureCurve(const TForm1& form) {
  const auto& texts = form.FigureInputs();
  if (!texts) return std::nullopt;
  std::vector<std::int32_t> inputs;
  for (const std::string& text : *texts) {
    // They were read as whole numbers when the figure was drawn.
    const auto value = ReadIntegerField(text);
    if (!value) return std::nullopt;
    inputs.push_back(*value);
  }
  return form.Program().Describe(inputs);
}

std::string FigureDescription(const TForm1& form) {
  const auto words = FigureCurve(form);
  return words ? DescriptionText(*words) : "";
}

DrawingProgress FigureProgress(const TForm1& form) { return form.Program().Progress(); }

SurfaceWords::SurfaceWords(const TForm1& form)
    : form_(form), words_(WordsOf(form.Layout(), *form.Layout().Find(kImage))) {}

bool SurfaceWords::Follow(bool paused) {
  // At every tick only the progress text is made, and nothing more unless
  // it changed.
  bool figure = false;
  if (form_.FigureInputs() != inputs_) {
    inputs_ = form_.FigureInputs();
    sentence_ = FigureDescription(form_);
    figure = true;
  }
  std::string progress = sentence_.empty() ? "" : ProgressText(FigureProgress(form_), paused);
  if (!figure && progress == progress_) return false;
  progress_ = std::move(progress);
  ControlWords words;
  if (sentence_.empty()) {
    words = WordsOf(form_.Layout(), *form_.Layout().Find(kImage));
  } else {
    words = {sentence_, progress_, progress_.empty() ? sentence_ : sentence_ + "\n" + progress_};
  }
  if (words == words_) return false;
  words_ = std::move(words);
  return true;
}

}  // namespace roulettes
