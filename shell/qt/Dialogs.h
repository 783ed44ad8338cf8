#pragma once
// The three modal boxes of every program, built ready to run so that a test
// can look at them before `exec()`.

#include <QMessageBox>
#include <memory>

namespace roulettes {

// The plain message: the application's title, no icon, one "OK" that
// answers Enter and Escape.
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& title, const QString& text);
// "Confirm" with a question mark, "&Yes" for Enter and "&No" for Escape.
std::unique_ptr<QMessageBox> MakeConfirmBox(const QString& text);
// A failed arithmetic operation: the application's title, a stop icon, "OK".
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& title, const QString& text);

}  // namespace roulettes
