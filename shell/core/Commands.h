#pragma once
// The window's commands beyond its controls, each with its label (Czech,
// CommandLabel's in the language in use) and its key: the one table that the picture menu, its shortcuts and the page's
// keys all read, so that a key does the same on the desktop and the page.
// A front end turns the keys into its own (Qt: QKeySequence's portable
// text, which these names are; a page: KeyName of a keydown) and hands the
// command to its live form, which runs the pace's through PacedClock and
// hands the picture's back (LiveForm).
//
// The keys, chosen to take nothing from anyone:
// - Not Tab, Enter or Space (the buttons'), nor any editing key of a field:
//   no printable key with or without Shift, no Backspace, Delete, arrows,
//   Home/End, Ctrl+A/C/V/X/Z/Y, Ctrl+Insert, Shift+Insert.
// - No Ctrl+Alt (AltGr on a Czech keyboard types @ # & { } [ ] with it), no
//   Alt+letter (the browser's menus), no Alt+Home, Alt+F4, Ctrl+digit,
//   Ctrl+Tab, Ctrl+F-key (KDE's desktops and effects, the browser's Ctrl+F4
//   and Ctrl+F5), no Ctrl or Ctrl+Shift letter a browser keeps, no zoom key
//   (Ctrl++, Ctrl+-, Ctrl+0, F11).
// - Of the function keys a browser takes (F1, F3, F5, F6, F7, F10, F11, F12,
//   and F9 for Firefox's reader view on Windows) and their Shift forms
//   (Shift+F3, Shift+F5, Shift+F6, Shift+F7, Shift+F9), none; Shift+F10 and
//   the Menu key only for what they do everywhere, the menu itself.
// What is left and used: F2, F4 and F8, plain and with Shift, which no
// browser, desktop or field binds, on every keyboard layout alike. Shift
// turns a key the other way, as it does Tab and F3: F8 pauses and resumes
// (the debugger's key for it), Shift+F8 steps; F4 is faster, Shift+F4
// slower; F2 copies the picture, Shift+F2 saves its animation. Saving and
// printing keep the keys every program has, Ctrl+S and Ctrl+P.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace roulettes {

enum class Command { Copy, Save, Animation, Print, Pause, Step, Slower, Faster };

struct CommandEntry {
  Command command;
  std::string_view name;   // for a page: "copy", "pause", ...
  std::string_view label;  // the menu's
  // Modifiers as "Ctrl+", "Alt+", "Shift+" in that order, then the key:
  // an upper-case letter, a digit, "F1" to "F12", or Qt's portable name.
  std::string_view key;
  bool checkable = false;  // shown ticked while on (paused)
  // The pace's, run by the clock (PacedClock), under the pace's heading;
  // the others are the picture's, run by the front end.
  bool pace = false;
};

// The label in the language in use.
std::string CommandLabel(const CommandEntry& entry);

// In the picture menu's order: the picture's commands, then the pace's.
std::span<const CommandEntry> Commands();
const CommandEntry& EntryOf(Command command);
std::optional<Command> CommandNamed(std::string_view name);
std::optional<Command> CommandOfKey(std::string_view key);

// The keys that open the picture menu, wherever the focus is.
inline constexpr std::string_view kMenuKeys[] = {"Shift+F10", "Menu"};
bool OpensMenu(std::string_view key);

// A key as the table names it, from a browser's keydown: its modifiers and
// its `key` ("s", "F8", "ContextMenu", " "); a letter counts upper-case.
std::string KeyName(bool ctrl, bool alt, bool shift, std::string_view key);

// How a command shows in a menu or a toolbar at this moment.
struct CommandState {
  bool shown = true;
  bool enabled = true;
  bool checked = false;
};

}  // namespace roulettes
