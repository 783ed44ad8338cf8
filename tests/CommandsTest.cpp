// The one table of the window's commands and keys, read by the desktop and
// the page: every key its own, none taken from a field, a button, the zoom,
// the desktop or a browser; and the tempo's steps as a link writes them.
#include <gtest/gtest.h>

#include <set>

#include "shell/core/Commands.h"
#include "shell/core/Tempo.h"

namespace roulettes::testing {
namespace {

// Keys that belong to someone else, by the table's names.
std::set<std::string> ReservedKeys() {
  std::set<std::string> keys = {
      // Buttons and dialogs.
      "Tab", "Shift+Tab", "Return", "Enter", "Space", "Esc",
      // Editing in a field.
      "Backspace", "Del", "Ins", "Shift+Del", "Shift+Ins", "Ctrl+Ins", "Ctrl+Backspace", "Ctrl+Del", "Ctrl+A",
      "Ctrl+C", "Ctrl+V", "Ctrl+X", "Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "Ctrl+Shift+V",
      // The zoom and the full screen.
      "Ctrl++", "Ctrl+-", "Ctrl+=", "Ctrl+0", "F11",
      // The window manager and the desktop.
      "Alt+F4", "Alt+Tab", "Alt+Home", "Ctrl+Tab", "Ctrl+Shift+Tab", "Ctrl+Shift+U",
      // A browser's function keys.
      "F1", "F3", "F5", "F6", "F7", "F9", "F10", "F12", "Shift+F3", "Shift+F5", "Shift+F6", "Shift+F7", "Shift+F9",
      "Shift+F12",
  };
  for (const char c : std::string("CIJKNPTWYSEMQRDBOXAGHLFUVZ")) keys.insert(std::string("Ctrl+Shift+") + c);
  for (const char c : std::string("FGHLTWNDUJKEOR")) keys.insert(std::string("Ctrl+") + c);
  for (const std::string arrow : {"Left", "Right", "Up", "Down", "Home", "End", "PgUp", "PgDown"}) {
    for (const std::string modifiers : {"", "Shift+", "Ctrl+", "Ctrl+Shift+", "Alt+"}) keys.insert(modifiers + arrow);
  }
  return keys;
}

// A key that a field types, that a Czech keyboard's AltGr (Ctrl+Alt)
// types, that opens a browser's menu (Alt+), or Ctrl with a digit or a
// function key (the browser's tabs, KDE's desktops).
bool TakenByItsKind(const std::string& key) {
  std::string bare = key;
  if (bare.starts_with("Shift+")) bare.erase(0, 6);
  if (bare.size() == 1) return true;
  if (key.starts_with("Ctrl+Alt+") || key.starts_with("Alt+")) return true;
  if (key.starts_with("Ctrl+") && key.size() == 6 && key[5] >= '0' && key[5] <= '9') return true;
  return key.starts_with("Ctrl+F") && key.size() > 6 && key[6] >= '0' && key[6] <= '9';
}

TEST(Commands, EveryKeyIsItsOwnAndTakesNothingFromAnyoneElse) {
  const std::set<std::string> reserved = ReservedKeys();
  std::set<std::string> keys(std::begin(kMenuKeys), std::end(kMenuKeys)), names;
  for (const CommandEntry& entry : Commands()) {
    const std::string key(entry.key);
    EXPECT_TRUE(keys.insert(key).second) << key << " twice";
    EXPECT_TRUE(names.insert(std::string(entry.name)).second) << entry.name << " twice";
    EXPECT_FALSE(entry.label.empty()) << entry.name;
    // Saving and printing keep the keys every program gives them.
    if (entry.command == Command::Save) EXPECT_EQ(key, "Ctrl+S");
    else if (entry.command == Command::Print) EXPECT_EQ(key, "Ctrl+P");
    else EXPECT_FALSE(reserved.contains(key) || TakenByItsKind(key)) << key << " is taken";
    EXPECT_EQ(CommandOfKey(key), entry.command) << key;
    EXPECT_EQ(CommandNamed(entry.name), entry.command) << entry.name;
    EXPECT_EQ(EntryOf(entry.command).key, entry.key);
  }
  // Each of the pace's and the picture's commands has its entry.
  for (const Command command : {Command::Copy, Command::Save, Command::Animation, Command::Print, Command::Pause,
                                Command::Step, Command::Slower, Command::Faster}) {
    EXPECT_EQ(EntryOf(command).command, command);
  }
  EXPECT_FALSE(CommandOfKey("Ctrl+C"));
  EXPECT_FALSE(CommandNamed("zoom"));
}

// A page's keydown named as the table names keys.
TEST(Commands, APagesKeysReachTheSameCommands) {
  struct Case {
    bool ctrl, alt, shift;
    std::string key, name;
    std::optional<Command> command;
    bool menu;
  };
  const Case cases[] = {
      {false, false, false, "F8", "F8", Command::Pause, false},
      {false, false, true, "F8", "Shift+F8", Command::Step, false},
      {false, false, false, "F4", "F4", Command::Faster, false},
      {false, false, true, "F4", "Shift+F4", Command::Slower, false},
      {false, false, false, "F2", "F2", Command::Copy, false},
      {false, false, true, "F2", "Shift+F2", Command::Animation, false},
      {true, false, false, "s", "Ctrl+S", Command::Save, false},
      {true, false, false, "p", "Ctrl+P", Command::Print, false},
      {true, false, true, "S", "Ctrl+Shift+S", std::nullopt, false},
      {true, true, false, "p", "Ctrl+Alt+P", std::nullopt, false},
      {false, false, true, "F10", "Shift+F10", std::nullopt, true},
      {false, false, false, "ContextMenu", "Menu", std::nullopt, true},
      {false, false, false, "F10", "F10", std::nullopt, false},
      {false, false, false, " ", "Space", std::nullopt, false},
      {false, false, false, "ArrowLeft", "Left", std::nullopt, false},
      {false, false, false, "p", "P", std::nullopt, false},
  };
  for (const Case& c : cases) {
    const std::string name = KeyName(c.ctrl, c.alt, c.shift, c.key);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(CommandOfKey(name), c.command) << name;
    EXPECT_EQ(OpensMenu(name), c.menu) << name;
  }
}

TEST(Tempo, ALinkWritesEachStepOneWayAndNoOther) {
  Tempo tempo;
  while (!tempo.Slowest()) tempo = tempo.Slower();
  EXPECT_EQ(tempo.Slower(), tempo);  // no further
  std::vector<std::string> written, shown;
  std::vector<double> factors;
  for (;; tempo = tempo.Faster()) {
    written.emplace_back(tempo.LinkText());
    shown.emplace_back(tempo.Shown());
    factors.push_back(tempo.Factor());
    EXPECT_EQ(Tempo::Read(tempo.LinkText()), tempo);
    if (tempo.Fastest()) break;
  }
  EXPECT_EQ(tempo.Faster(), tempo);
  EXPECT_EQ(written, (std::vector<std::string>{"0.25", "0.5", "1", "2", "5", "10"}));
  EXPECT_EQ(shown, (std::vector<std::string>{"¼×", "½×", "1×", "2×", "5×", "10×"}));
  EXPECT_EQ(factors, (std::vector<double>{0.25, 0.5, 1, 2, 5, 10}));
  for (const char* other : {"", "0", "3", "20", "1.0", "0.250", ".5", "1/4", "¼", "+2", "10 ", "10x", "1e1"}) {
    EXPECT_FALSE(Tempo::Read(other)) << other;
  }
  EXPECT_EQ(Tempo(), Tempo::Read("1"));
  EXPECT_EQ(PaceText(Tempo(), false), "Rychlost 1×");
  EXPECT_EQ(PaceText(Tempo().Slower(), true), "Pozastaveno, rychlost ½×");
}

}  // namespace
}  // namespace roulettes::testing
