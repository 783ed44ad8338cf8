// roulette-script PROGRAM < script > log
#include <iostream>

#include "Registry.h"
#include "Script.h"
#include "Unit1.h"

int main(int argc, char** argv) {
  auto program = argc == 2 ? roulettes::MakeProgram(argv[1]) : nullptr;
  if (!program) {
    std::cerr << "usage: roulette-script PROGRAM < script\nprograms:";
    for (const auto& entry : roulettes::Programs()) std::cerr << " " << entry.name;
    std::cerr << "\n";
    return 2;
  }
  return roulettes::RunScript(*program, roulettes::ApplicationTitle(argv[1]), std::cin, std::cout, std::cerr);
}
