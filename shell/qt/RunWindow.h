#pragma once
// What a program's main() does: start Qt, show the program's window centred
// on the desktop, and run until the window closes.

#include <QWidget>

#include "CurveProgram.h"

namespace roulettes {

int RunWindow(int argc, char** argv, CurveProgram& program);

template <typename Program>
int RunWindow(int argc, char** argv) {
  Program program;
  return RunWindow(argc, argv, program);
}

// Centres the window on its screen's desktop area, but never further up or
// left than that area's corner: a window larger than the screen keeps its
// title bar and its fields within reach.
void PlaceOnDesktop(QWidget& window);

}  // namespace roulettes
