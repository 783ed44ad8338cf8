#pragma once
// The program's modal boxes as Qt dialogs, each built from the core's
// description of it (Boxes.h) ready to run, so that a test can look at it
// before `exec()`, and the answer of the button it was closed with.

#include <QMessageBox>
#include <functional>
#include <memory>

#include "shell/core/Boxes.h"

namespace roulettes {

// Parentless and application-modal, so that Qt centres it on the screen;
// the icon tells the kind: none, a question mark, or a stop.
std::unique_ptr<QMessageBox> MakeBox(const Box& box);
// The answer of the button that closed `dialog`, made by MakeBox(box).
Answer AnswerOf(const QMessageBox& dialog, const Box& box);

// A dialog's text at the size of the window it speaks for: its own font
// times the window's zoom in percent, so that a box beside a window at
// 200 % is read as easily as the window. Unchanged at 100 %.
void AtZoom(QWidget& dialog, double percent);

// How a window runs a box of its own: above it, at its size, and with the
// focus given back afterwards.
using RunDialog = std::function<void(QMessageBox&)>;

}  // namespace roulettes
