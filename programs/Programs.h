#pragma once
// Every program of the suite, one entry each: its executable's name, how it
// is made, and how it is shown outside its own window (the launcher's tile,
// the desktop menu, the screenshots): a caption and a telling example, the
// inputs that bring out its curve and the ticks its picture needs. Adding a
// program means its folder and its entry here.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/CurveProgram.h"

namespace roulettes {

struct ProgramEntry {
  const char* name;
  std::unique_ptr<CurveProgram> (*make)();
  const char* caption;  // Czech, marked for the catalogs: Tr gives it in the language in use
  std::vector<std::string> inputs;  // Edit1, Edit2, ..., typed before Button1 is pressed
  // Ticks of the program's fastest timer from Button1 until the picture is
  // complete: the animation has ended, or the curve has closed and further
  // ticks only retrace it (a hypotrochoid's end angle is a hundred turns).
  long long ticks;
};

// In the order the suite presents them: along a line, inside a circle,
// outside a circle.
const std::vector<ProgramEntry>& Programs();
// The entry of that name, or null.
const ProgramEntry* FindProgram(std::string_view name);
// A fresh program, or null for an unknown name.
std::unique_ptr<CurveProgram> MakeProgram(std::string_view name);

}  // namespace roulettes
