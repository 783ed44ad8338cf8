#pragma once
// Runs one program headless from a script, with the same TForm1 and program
// code as the window: creates the form, runs activation, then one command a
// line (type, click, tick, wait, answer, close, state, png, svg, gif, pdf,
// pixel, record, wav). The log goes to `log`; a bad line is reported on
// `errors` and gives exit status 2. `fresh` makes another program of the
// same kind, for gif's and wav's animation; without it they fail. `example`, a script of its own,
// runs first: the script's own lines are still counted from 1.

#include <iosfwd>
#include <string>

#include "shell/core/CurveProgram.h"

namespace roulettes {

int RunScript(CurveProgram& program, const std::string& title, std::istream& script, std::ostream& log,
              std::ostream& errors, const ProgramMaker& fresh = {}, const std::string& example = {});

}  // namespace roulettes
