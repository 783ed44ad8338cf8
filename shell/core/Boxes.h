#pragma once
// Every modal box of the suite as data: what each one says, its caption,
// its buttons with their labels and answers, which button Enter presses at
// first, and what Escape answers. The core builds each one whole, caption
// included; each front end builds its own dialog from this description and
// reports the answer of the button it closed with; how a box looks (its
// frame, where it stands) is the front end's.

#include <cstddef>
#include <string>
#include <vector>

#include "shell/core/FormHost.h"
#include "shell/core/Translation.h"

namespace roulettes {

// What a box is about, which its icon shows: none, a question, a stop, a
// warning.
enum class BoxKind { Message, Confirm, Error, Warning };

// What a screen reader calls a box's icon ("Otázka", "Chyba",
// "Upozornění"); empty for a box without one.
std::string IconName(BoxKind kind);
// What it calls the row of a box's buttons.
inline constexpr const char* kBoxButtons = Marked("Tlačítka");

struct BoxButton {
  std::string label;  // as shown: "Yes"
  Answer answer;
  // Where in `label` (in bytes) the letter stands that answers the box,
  // with Alt or without, and is shown underlined; npos where none does.
  std::size_t access = std::string::npos;
};

struct Box {
  BoxKind kind;
  std::string caption;
  std::string text;
  std::vector<BoxButton> buttons;  // in their order
  std::size_t default_button;      // has the focus at first; Enter presses it
  Answer escape;                   // what Escape answers
};

// The program's three boxes (TForm1's).
// The plain message: the application's title, one "OK" for Enter and Escape.
Box MessageBox(const std::string& title, const std::string& text);
// "Confirm": "Yes" (its "Y" its key) for Enter, "No" (its "N") for Escape.
Box ConfirmBox(const std::string& text);
// A failed arithmetic operation: the application's title, one "OK".
Box ErrorBox(const std::string& title, const std::string& text);

// The window's own: an animation that would run past ten minutes, asked
// before any frame is made, captioned with the window's caption; "Uložit"
// (Yes) its first ten minutes for Enter, "Zrušit" (No) for Escape.
Box LongAnimationBox(const std::string& caption);
// What a window could not do, captioned with its own title; one "OK".
Box WarningBox(const std::string& caption, const std::string& text);

}  // namespace roulettes
