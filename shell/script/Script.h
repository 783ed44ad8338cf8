#pragma once
// Runs one program headless from a script, with the same TForm1 and program
// code as the window: creates the form, runs activation, then one command a
// line (type, click, tick, wait, answer, close, state, png, pixel). The log
// goes to `log`; a bad line is reported on `errors` and gives exit status 2.

#include <iosfwd>
#include <string>

#include "CurveProgram.h"

namespace roulettes {

int RunScript(CurveProgram& program, const std::string& title, std::istream& script, std::ostream& log,
              std::ostream& errors);

}  // namespace roulettes
