#pragma once
// Runs a program headless to the end of an example, for pictures that nobody
// watches being drawn: types the inputs, presses Button1 and lets the
// simulated timers tick. Nothing is logged and no canvas call is formatted
// as text; a box the program would show is only counted, and the close
// question, which nothing asks here, would be answered "No". It neither
// scales nor shows the picture.

#include <string>
#include <vector>

#include "Canvas.h"
#include "CurveProgram.h"

namespace roulettes {

struct QuietResult {
  Canvas surface;
  StateTable state;
  int boxes = 0;  // messages and error boxes the run would have shown
};

// The surface and state after `ticks` intervals of the fastest timer.
QuietResult RunQuietly(CurveProgram& program, const std::vector<std::string>& inputs, long long ticks);

}  // namespace roulettes
