#pragma once
// What a program's main() does: start Qt, show the program's window at the
// user's zoom, as large as the screen allows and wholly on it, and run until
// the window closes. Also where a window goes on its desktop.

#include "shell/core/CurveProgram.h"

// Declared only: every program's main() includes this header, and Qt's
// widget headers would triple the time it takes to compile.
class QSize;
class QWidget;

namespace roulettes {

// `fresh` makes another program of the same kind, for the animation.
int RunWindow(int argc, char** argv, CurveProgram& program, const ProgramMaker& fresh = {});

template <typename Program>
int RunWindow(int argc, char** argv) {
  Program program;
  return RunWindow(argc, argv, program, [] { return std::unique_ptr<CurveProgram>(std::make_unique<Program>()); });
}

class Window;

// Shows a program's window at the user's zoom, or at the largest step below
// it that the screen holds, placed as the `copy`-th of its copies; full
// screen where that is the user's choice, returning there with F11.
void ShowAtStoredZoom(Window& window, int copy);

// The room on the window's screen for its client area: the desktop less
// the panels and the frame a window manager puts around the window.
QSize FreeArea(const QWidget& window);
// Centres the window on its screen's desktop area, moved `cascade` steps
// down and to the right where other copies of the program are open (the
// steps go on from the top or left edge where they would leave the area);
// never further up or left than that area's corner, so that the title bar
// and the fields stay within reach.
void PlaceOnDesktop(QWidget& window, int cascade = 0);
// Moves the window back over its desktop where it reaches past an edge.
void KeepOnDesktop(QWidget& window);

}  // namespace roulettes
