#pragma once
// The three modal boxes of every program as data: what each one says, its
// buttons with their labels and answers, which button Enter presses at
// first, and what Escape answers. Each front end builds its own dialog
// from this description and reports the answer of the button it closed
// with; how a box looks (its icon, its frame, where it stands) is the front
// end's.

#include <cstddef>
#include <string>
#include <vector>

#include "shell/core/FormHost.h"

namespace roulettes {

enum class BoxKind { Message, Confirm, Error };

struct BoxButton {
  // "&" goes before the letter that answers the box, with Alt or without,
  // and is shown underlined.
  std::string label;
  Answer answer;
};

struct Box {
  BoxKind kind;
  std::string caption;
  std::string text;
  std::vector<BoxButton> buttons;  // in their order
  std::size_t default_button;      // has the focus at first; Enter presses it
  Answer escape;                   // what Escape answers
};

// The plain message: the application's title, one "OK" for Enter and Escape.
Box MessageBox(const std::string& title, const std::string& text);
// "Confirm": "&Yes" for Enter, "&No" for Escape.
Box ConfirmBox(const std::string& text);
// A failed arithmetic operation: the application's title, one "OK".
Box ErrorBox(const std::string& title, const std::string& text);

}  // namespace roulettes
