#pragma once
// What a program's main() does: start Qt, show the program's window centred
// on the desktop, and run until the window closes.

#include "CurveProgram.h"

namespace roulettes {

int RunWindow(int argc, char** argv, CurveProgram& program);

template <typename Program>
int RunWindow(int argc, char** argv) {
  Program program;
  return RunWindow(argc, argv, program);
}

}  // namespace roulettes
