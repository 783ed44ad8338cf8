#include "shell/core/Layout.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "shell/core/Translation.h"

namespace roulettes {

namespace {

std::vector<const Control*> OfKind(const FormLayout& layout, ControlKind kind) {
  std::vector<const Control*> found;
  for (const auto& c : layout.controls) {
    if (c.kind == kind) found.push_back(&c);
  }
  // Names end in their number; shorter names first keeps Edit10 after Edit9.
  std::sort(found.begin(), found.end(), [](const Control* a, const Control* b) {
    return a->name.size() != b->name.size() ? a->name.size() < b->name.size() : a->name < b->name;
  });
  return found;
}

}  // namespace

const Control* FormLayout::Find(const std::string& name) const {
  for (const auto& c : controls) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

std::vector<const Control*> FormLayout::Fields() const { return OfKind(*this, ControlKind::Edit); }

std::vector<const Control*> FormLayout::Timers() const { return OfKind(*this, ControlKind::Timer); }

std::vector<const Control*> FormLayout::Buttons() const { return OfKind(*this, ControlKind::Button); }

const FormLayout& InLanguage(const FormLayout& layout) {
  const Language& language = LanguageInUse();
  if (&language == &SourceLanguage()) return layout;
  static std::mutex guard;
  static std::map<std::pair<const FormLayout*, const Language*>, FormLayout> translated;
  const std::lock_guard<std::mutex> lock(guard);
  const auto [kept, made] = translated.try_emplace({&layout, &language}, layout);
  if (made) {
    FormLayout& shown = kept->second;
    shown.caption = Tr(shown.caption);
    for (Control& c : shown.controls) c.caption = Tr(c.caption);
  }
  return kept->second;
}

std::vector<const Control*> FormLayout::TabChain() const {
  // Tab order is per parent: the form's own stops, with a group box standing
  // for the stops inside it.
  std::vector<const Control*> chain;
  auto stops_in = [this](const std::string& parent) {
    std::vector<const Control*> stops;
    for (const auto& c : controls) {
      if (c.parent == parent && c.tab_order >= 0) stops.push_back(&c);
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Control* a, const Control* b) { return a->tab_order < b->tab_order; });
    return stops;
  };
  for (const Control* c : stops_in(kForm)) {
    if (c->kind == ControlKind::GroupBox) {
      for (const Control* inner : stops_in(c->name)) chain.push_back(inner);
    } else {
      chain.push_back(c);
    }
  }
  return chain;
}

namespace {

Control Make(ControlKind kind, std::string_view name, std::string_view parent, int left, int top, int width,
             int height, std::string_view caption = {}, Font font = {}, int tab_order = -1) {
  Control c;
  c.kind = kind;
  c.name = name;
  c.parent = parent;
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  c.caption = caption;
  c.font = font;
  c.tab_order = tab_order;
  return c;
}

}  // namespace

Control Image(std::string_view name, int left, int top, int width, int height) {
  return Make(ControlKind::Image, name, kForm, left, top, width, height);
}

Control Label(std::string_view name, std::string_view parent, int left, int top, int width, int height,
              std::string_view caption, Font font) {
  return Make(ControlKind::Label, name, parent, left, top, width, height, caption, font);
}

Control GroupBox(std::string_view name, int left, int top, int width, int height, std::string_view caption, Font font,
                 int tab_order) {
  return Make(ControlKind::GroupBox, name, kForm, left, top, width, height, caption, font, tab_order);
}

Control Edit(std::string_view name, int left, int top, int width, int height, int tab_order, char letter) {
  Control c = Make(ControlKind::Edit, name, "GroupBox1", left, top, width, height, {}, {}, tab_order);
  c.letter = letter;
  return c;
}

Control Button(std::string_view name, std::string_view parent, int left, int top, int width, int height,
               std::string_view caption, Font font, int tab_order, bool enabled) {
  Control c = Make(ControlKind::Button, name, parent, left, top, width, height, caption, font, tab_order);
  c.enabled = enabled;
  return c;
}

Control Timer(std::string_view name, int interval) {
  Control c = Make(ControlKind::Timer, name, kForm, 0, 0, 0, 0);
  c.interval = interval;
  return c;
}

}  // namespace roulettes
