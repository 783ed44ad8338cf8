#pragma once
// What `roulettes` does with its command line:
//   roulettes            the window with a tile for every registered program
//   roulettes PROGRAM    becomes that program, as if it had been started itself
//   roulettes --help     lists the programs
//   roulettes --version  prints the suite's version
// Anything else is named on standard error, above the usage (exit status 2).
// The pictures of the tiles are drawn while Qt starts, and the window shows
// once they all are.

namespace roulettes {

int RunLauncher(int argc, char** argv);

}  // namespace roulettes
