#pragma once
// What `roulettes` does with its command line:
//   roulettes            the window with a tile for every registered program
//   roulettes PROGRAM    becomes that program, as if it had been started itself
//   roulettes --help     lists the programs
// The pictures of the tiles are drawn while Qt starts, and the window shows
// once they all are.

namespace roulettes {

int RunLauncher(int argc, char** argv);

}  // namespace roulettes
