// Measures a program as a user starts it (inner_tracer, or the one named):
// how long after the start its window reaches the screen, and its peak
// memory by then. It runs the program's own start-up (RunWindow); run it
// through launcher_start.sh, which passes the start time in LAUNCHED.
#include <cstdio>
#include <string>

#include "bench/StartWatch.h"
#include "programs/Programs.h"
#include "shell/qt/RunWindow.h"

int main(int argc, char** argv) {
  const std::string name = argc > 1 ? argv[1] : "inner_tracer";
  const roulettes::ProgramEntry* entry = roulettes::FindProgram(name);
  if (!entry) {
    std::fprintf(stderr, "%s: no such program\n", name.c_str());
    return 1;
  }
  const auto program = entry->make();
  roulettes::bench::WatchStart();
  // The program's own command line: its name alone, no figure.
  return roulettes::RunWindow(1, argv, *program, entry->make);
}
