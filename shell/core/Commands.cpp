#include "shell/core/Commands.h"

#include <algorithm>
#include <array>
#include <utility>

#include "shell/core/Translation.h"

namespace roulettes {

namespace {

constexpr std::array<CommandEntry, 8> kCommands = {{
    {Command::Copy, "copy", Marked("Kopírovat obrázek"), "F2"},
    {Command::Save, "save", Marked("Uložit obrázek jako…"), "Ctrl+S"},
    {Command::Animation, "animation", Marked("Uložit animaci…"), "Shift+F2"},
    {Command::Print, "print", Marked("Tisknout…"), "Ctrl+P"},
    {Command::Pause, "pause", Marked("Pozastavit"), "F8", true, true},
    {Command::Step, "step", Marked("Krok vpřed"), "Shift+F8", false, true},
    {Command::Slower, "slower", Marked("Pomaleji"), "Shift+F4", false, true},
    {Command::Faster, "faster", Marked("Rychleji"), "F4", false, true},
}};

// A browser's names of keys where Qt's portable text has others.
constexpr std::pair<std::string_view, std::string_view> kBrowserKeys[] = {
    {"ContextMenu", "Menu"}, {" ", "Space"},      {"Enter", "Return"},  {"Escape", "Esc"},
    {"Delete", "Del"},       {"Insert", "Ins"},   {"PageUp", "PgUp"},   {"PageDown", "PgDown"},
    {"ArrowLeft", "Left"},   {"ArrowUp", "Up"},   {"ArrowRight", "Right"}, {"ArrowDown", "Down"},
};

}  // namespace

std::span<const CommandEntry> Commands() { return kCommands; }

std::string CommandLabel(const CommandEntry& entry) { return Tr(entry.label); }

const CommandEntry& EntryOf(Command command) {
  return *std::find_if(kCommands.begin(), kCommands.end(),
                       [command](const CommandEntry& entry) { return entry.command == command; });
}

std::optional<Command> CommandNamed(std::string_view name) {
  for (const CommandEntry& entry : kCommands) {
    if (entry.name == name) return entry.command;
  }
  return std::nullopt;
}

std::optional<Command> CommandOfKey(std::string_view key) {
  for (const CommandEntry& entry : kCommands) {
    if (entry.key == key) return entry.command;
  }
  return std::nullopt;
}

bool OpensMenu(std::string_view key) {
  return std::find(std::begin(kMenuKeys), std::end(kMenuKeys), key) != std::end(kMenuKeys);
}

std::string KeyName(bool ctrl, bool alt, bool shift, std::string_view key) {
  std::string name;
  if (ctrl) name += "Ctrl+";
  if (alt) name += "Alt+";
  if (shift) name += "Shift+";
  for (const auto& [browser, portable] : kBrowserKeys) {
    if (key == browser) return name + std::string(portable);
  }
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') return name + char(key[0] - 'a' + 'A');
  return name + std::string(key);
}

}  // namespace roulettes
