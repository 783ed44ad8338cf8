// Measures the launcher as a user starts it: how long after the start its
// window, with every tile's picture, reaches the screen, and its peak
// memory by then. It runs the launcher's own start-up; run it through
// launcher_start.sh, which passes the start time in LAUNCHED.
#include "bench/StartWatch.h"
#include "launcher/Launcher.h"

int main(int argc, char** argv) {
  roulettes::bench::WatchStart();
  return roulettes::RunLauncher(argc, argv);
}
