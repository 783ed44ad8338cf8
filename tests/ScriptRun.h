#pragma once
// Drives a program headless through the script driver and gives its log,
// for tests that check whole programs the way a user would use them.

#include <sstream>
#include <string>
#include <vector>

#include "Script.h"
#include "Unit1.h"

namespace roulettes::testing {

struct ScriptResult {
  int status = 0;
  std::vector<std::string> log;  // one line each
  std::string errors;

  bool Has(const std::string& line) const;
  // The lines after the last one equal to `marker`.
  std::vector<std::string> After(const std::string& marker) const;
};

ScriptResult RunProgram(CurveProgram& program, const std::string& name, const std::string& script);

// The program's state after the script, by variable name.
double StateAfter(CurveProgram& program, const std::string& variable);

}  // namespace roulettes::testing
