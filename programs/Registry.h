#pragma once
// Every program by its executable's name, for the tools that run any of them.

#include <memory>
#include <string_view>
#include <vector>

#include "CurveProgram.h"

namespace roulettes {

struct ProgramEntry {
  const char* name;
  std::unique_ptr<CurveProgram> (*make)();
};

const std::vector<ProgramEntry>& Programs();
// A fresh program, or null for an unknown name.
std::unique_ptr<CurveProgram> MakeProgram(std::string_view name);

}  // namespace roulettes
