// roulette-script [--example] PROGRAM < script > log
// With --example the script begins with the program's telling example: its
// inputs typed, Button1 clicked and the timers run until its picture is
// complete.
#include <iostream>
#include <string>

#include "programs/Programs.h"
#include "shell/core/Form.h"
#include "shell/headless/TimerClock.h"
#include "shell/script/Script.h"
#include "shell/script/ScriptHost.h"

namespace {

std::string ExampleScript(const roulettes::ProgramEntry& showcase, const roulettes::FormLayout& layout) {
  std::string script;
  for (std::size_t i = 0; i < showcase.inputs.size(); ++i) {
    script += "type Edit" + std::to_string(i + 1) + " " + roulettes::Quoted(showcase.inputs[i]) + "\n";
  }
  return script + "click Button1\nwait " + std::to_string(showcase.ticks * roulettes::ShortestInterval(layout)) + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  const bool example = argc == 3 && std::string(argv[1]) == "--example";
  const char* name = argc == 2 || example ? argv[argc - 1] : "";
  const roulettes::ProgramEntry* entry = roulettes::FindProgram(name);
  if (!entry) {
    std::cerr << "usage: roulette-script [--example] PROGRAM < script\nprograms:";
    for (const auto& known : roulettes::Programs()) std::cerr << " " << known.name;
    std::cerr << "\n";
    return 2;
  }
  const auto program = entry->make();
  return roulettes::RunScript(*program, roulettes::ApplicationTitle(name), std::cin, std::cout, std::cerr,
                              [name] { return roulettes::MakeProgram(name); },
                              example ? ExampleScript(*entry, program->Layout()) : "");
}
