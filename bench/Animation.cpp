// The GIF of a figure's animation: for each case its size, frames, length
// and the time to make it, the search for its end included, as the window's
// "Uložit animaci…" and the driver's gif do; at the exact pixels and at
// 200 %. Prints figures; run it through animation.sh.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "programs/Programs.h"
#include "shell/picture/Animation.h"

namespace {

using namespace roulettes;

struct Case {
  const char* program;
  std::vector<std::string> inputs;
  long long ms;  // 0: until the picture is complete
  const char* note;
};

const Case kCases[] = {
    {"inner_tracer", {"1", "3"}, 0, "until complete (the deltoid has closed)"},
    {"inner_tracer", {"1", "3"}, 10800, "1080 ticks, to the end angle"},
    {"outer_roller", {"1", "2"}, 0, "until complete"},
    {"wheel_animator", {}, 0, "until complete"},
    {"outer_tracer", {"99", "100"}, 0, "until complete (about six minutes)"},
};

}  // namespace

int main() {
  std::printf("%-16s %-8s %-6s %9s %7s %9s %9s  %s\n", "program", "inputs", "scale", "size KB", "frames", "length s",
              "made in s", "");
  for (const Case& c : kCases) {
    std::string inputs;
    for (const auto& input : c.inputs) inputs += (inputs.empty() ? "" : ":") + input;
    const ProgramMaker make = [&c] { return MakeProgram(c.program); };
    for (const double scale : {1.0, 2.0}) {
      // The best of three, as the machine is shared.
      double best = 1e9;
      Animation animation;
      for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        long long ms = c.ms;
        if (ms == 0) ms = FindLength(make, c.inputs)->ms;
        animation = MakeAnimation(make, c.inputs, ms, scale);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      }
      std::printf("%-16s %-8s %-6s %9.1f %7d %9.2f %9.3f  %s\n", c.program, inputs.empty() ? "-" : inputs.c_str(),
                  scale == 1 ? "100 %" : "200 %", animation.gif.size() / 1024.0, animation.frames,
                  animation.ms / 1000.0, best, c.note);
    }
  }
  std::printf("Every loop holds the finished picture %.1f s more.\n", kHoldMs / 1000.0);
}
