// roulette-script [--lang CODE] [--example] PROGRAM < script > log
// The log's texts are Czech, or those of the language CODE (roulettes
// --help lists them: cs, sk, uk, en, pl, de).
// With --example the script begins with the program's telling example: its
// inputs typed, Button1 clicked and the timers run until its picture is
// complete.
// roulette-script [--lang CODE] --layout PROGRAM > table
// The program's window as its layout table has it, for the web edition's
// tests: a line for Form1 (its client size and caption), then one per
// control, each field after a tab: name, kind, parent, left, top, width,
// height, caption.
#include <iostream>
#include <string>

#include "programs/Programs.h"
#include "shell/core/Form.h"
#include "shell/core/Translation.h"
#include "shell/headless/TimerClock.h"
#include "shell/picture/WholeFile.h"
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

const char* KindName(roulettes::ControlKind kind) {
  switch (kind) {
    case roulettes::ControlKind::Image: return "Image";
    case roulettes::ControlKind::Label: return "Label";
    case roulettes::ControlKind::GroupBox: return "GroupBox";
    case roulettes::ControlKind::Edit: return "Edit";
    case roulettes::ControlKind::Button: return "Button";
    case roulettes::ControlKind::Timer: return "Timer";
  }
  return "";
}

void PrintLayout(const roulettes::FormLayout& layout) {
  std::cout << roulettes::kForm << "\tForm\t\t0\t0\t" << layout.ClientWidth() << "\t" << layout.ClientHeight() << "\t"
            << layout.caption << "\n";
  for (const roulettes::Control& c : layout.controls) {
    std::cout << c.name << "\t" << KindName(c.kind) << "\t" << c.parent << "\t" << c.left << "\t" << c.top << "\t"
              << c.width << "\t" << c.height << "\t" << c.caption << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  roulettes::IgnoreFileSizeSignal();
  // --lang CODE first: the log's boxes and the layout's captions in that
  // language, Czech without it.
  bool spoken = true;
  if (argc >= 3 && std::string(argv[1]) == "--lang") {
    spoken = roulettes::UseLanguage(argv[2]);
    argc -= 2;
    argv += 2;
  }
  const bool example = argc == 3 && std::string(argv[1]) == "--example";
  const bool layout = argc == 3 && std::string(argv[1]) == "--layout";
  const char* name = argc == 2 || example || layout ? argv[argc - 1] : "";
  const roulettes::ProgramEntry* entry = roulettes::FindProgram(name);
  if (!entry || !spoken) {
    std::cerr << "usage: roulette-script [--lang CODE] [--example] PROGRAM < script\n"
                 "       roulette-script [--lang CODE] --layout PROGRAM\nprograms:";
    for (const auto& known : roulettes::Programs()) std::cerr << " " << known.name;
    std::cerr << "\nlanguages:";
    for (const auto& language : roulettes::Languages()) std::cerr << " " << language.code;
    std::cerr << "\n";
    return 2;
  }
  const auto program = entry->make();
  if (layout) {
    PrintLayout(roulettes::InLanguage(program->Layout()));
    return 0;
  }
  return roulettes::RunScript(*program, roulettes::ApplicationTitle(name), std::cin, std::cout, std::cerr,
                              [name] { return roulettes::MakeProgram(name); },
                              example ? ExampleScript(*entry, program->Layout()) : "");
}
