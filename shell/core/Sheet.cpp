#include "shell/core/Sheet.h"

#include <algorithm>

#include "shell/core/FigureWords.h"

namespace roulettes {

namespace {

std::string Trimmed(const std::string& text) {
  constexpr const char* kBlanks = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::string PageLine(const FormLayout& layout, const std::vector<std::string>& inputs) {
  const auto fields = layout.Fields();
  std::string line = layout.caption;
  for (std::size_t i = 0; i < fields.size() && i < inputs.size(); i += 2) {
    line += ", ";
    line += fields[i]->letter;
    if (i + 1 < fields.size() && i + 1 < inputs.size()) {
      line += std::string(" : ") + fields[i + 1]->letter + " = " + Trimmed(inputs[i]) + " : " + Trimmed(inputs[i + 1]);
    } else {
      line += " = " + Trimmed(inputs[i]);
    }
  }
  return line;
}

std::vector<std::string> Equations(const FormLayout& layout) {
  std::vector<const Control*> labels;
  for (const Control& c : layout.controls) {
    if (c.kind == ControlKind::Label && c.parent == kForm) labels.push_back(&c);
  }
  std::stable_sort(labels.begin(), labels.end(), [](const Control* a, const Control* b) {
    return a->top != b->top ? a->top < b->top : a->left < b->left;
  });
  std::vector<std::string> lines;
  for (std::size_t i = 0; i + 1 < labels.size(); ++i) lines.push_back(labels[i]->caption);
  return lines;
}

SheetWords WordsOnSheet(const TForm1& form) {
  const auto& inputs = form.FigureInputs();
  const FormLayout& layout = InLanguage(form.Layout());
  return {PageLine(layout, inputs ? *inputs : std::vector<std::string>{}), Equations(layout), FigureDescription(form)};
}

std::string PictureTitle(const TForm1& form) {
  std::string sentence = FigureDescription(form);
  return sentence.empty() ? InLanguage(form.Layout()).caption : sentence;
}

}  // namespace roulettes
