#include "shell/core/ControlWords.h"

#include <algorithm>
#include <vector>

#include "shell/core/Translation.h"

namespace roulettes {

namespace {

int Bottom(const Control& c) { return c.top + c.height; }

// On the row of `field`: in its parent, across the line through its middle.
bool OnRowOf(const Control& c, const Control& field) {
  const int middle = field.top + field.height / 2;
  return c.parent == field.parent && c.top <= middle && middle < Bottom(c);
}

std::vector<const Control*> OfKindOnRow(const FormLayout& layout, ControlKind kind, const Control& field) {
  std::vector<const Control*> row;
  for (const auto& c : layout.controls) {
    if (c.kind == kind && OnRowOf(c, field)) row.push_back(&c);
  }
  std::sort(row.begin(), row.end(), [](const Control* a, const Control* b) { return a->left < b->left; });
  return row;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "r : a =" gives r and a.
std::vector<std::string> Terms(const std::string& caption) {
  std::vector<std::string> terms;
  const std::string left = caption.substr(0, caption.find('='));
  std::size_t begin = 0;
  for (std::size_t colon; (colon = left.find(':', begin)) != std::string::npos; begin = colon + 1) {
    terms.push_back(Trimmed(left.substr(begin, colon - begin)));
  }
  terms.push_back(Trimmed(left.substr(begin)));
  return terms;
}

std::string FieldName(const FormLayout& layout, const Control& field) {
  const auto fields = OfKindOnRow(layout, ControlKind::Edit, field);
  const auto labels = OfKindOnRow(layout, ControlKind::Label, field);
  // The row's label stands before its first field.
  if (labels.empty() || labels.front()->left >= fields.front()->left) return "";
  const auto terms = Terms(labels.front()->caption);
  if (terms.size() != fields.size()) return "";
  const auto place = std::find(fields.begin(), fields.end(), &field) - fields.begin();
  return terms[std::size_t(place)];
}

std::string FieldDescription(const FormLayout& layout, const Control& field) {
  // The section runs from the bottom of the fields above the row (or the
  // box's top) to the row.
  int section_top = 0;
  for (const auto& c : layout.controls) {
    if (c.kind == ControlKind::Edit && c.parent == field.parent && Bottom(c) <= field.top) {
      section_top = std::max(section_top, Bottom(c));
    }
  }
  const Control* opening = nullptr;
  for (const auto& c : layout.controls) {
    if (c.kind != ControlKind::Label || c.parent != field.parent || c.caption.empty()) continue;
    if (c.top < section_top || Bottom(c) > field.top) continue;
    if (!opening || c.top < opening->top || (c.top == opening->top && c.left < opening->left)) opening = &c;
  }
  return opening ? opening->caption : "";
}

}  // namespace

ControlWords WordsOf(const FormLayout& layout, const Control& control) {
  switch (control.kind) {
    case ControlKind::Edit:
      return {FieldName(layout, control), FieldDescription(layout, control), ""};
    case ControlKind::Image:
      return {Tr("Prázdný obrázek"), "", ""};
    case ControlKind::Timer:
      return {};
    case ControlKind::Label:
    case ControlKind::GroupBox:
    case ControlKind::Button:
      break;
  }
  return {control.caption, "", ""};
}

}  // namespace roulettes
