#pragma once
// What every window of the suite shares, set up by each program and by the
// launcher once their QApplication exists and before any window:
// - Qt's own texts in Czech (the file dialog, a field's context menu), as
//   the programs speak Czech whatever the desktop's language. The texts the
//   programs define, their boxes' titles and buttons among them, are set
//   word for word and stay as they are; number and date formats stay the
//   desktop's.
// - The window class that the desktop entry names (on X11 it is the
//   application's name), the desktop entry itself (Wayland's app id), and
//   the suite's icon, so that a taskbar ties every window to the menu entry.
// - To a screen reader each window is a frame, named by its title.
// - A focus ring that a projector shows (FocusRing).

#include <QApplication>
#include <QSettings>
#include <QString>

namespace roulettes {

void JoinSuite(QApplication& app);

// The user's settings, shared by the nine programs and the launcher.
QSettings SuiteSettings();

// The running program's own name, from its file; the application's name is
// the suite's window class.
QString ProgramName();

}  // namespace roulettes
