#pragma once
// The program's modal boxes as Qt dialogs, each built from the core's
// description of it (Boxes.h) ready to run, so that a test can look at it
// before `exec()`, and the answer of the button it was closed with.

#include <QMessageBox>
#include <memory>

#include "shell/core/Boxes.h"

namespace roulettes {

// Parentless and application-modal, so that Qt centres it on the screen;
// the icon tells the kind: none, a question mark, or a stop.
std::unique_ptr<QMessageBox> MakeBox(const Box& box);
// The answer of the button that closed `dialog`, made by MakeBox(box).
Answer AnswerOf(const QMessageBox& dialog, const Box& box);

}  // namespace roulettes
