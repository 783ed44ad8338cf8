#pragma once
// Runs a program's form headless and silently, for tests that look at the
// surface or its record rather than at a log: a host that types fixed texts
// and answers nothing, and a telling input for each of the nine programs.

#include <map>
#include <string>
#include <vector>

#include "Unit1.h"

namespace roulettes::testing {

class QuietHost : public FormHost {
 public:
  explicit QuietHost(std::map<std::string, std::string> fields) : fields_(std::move(fields)) {}
  std::string FieldText(const std::string& field) override { return fields_[field]; }
  void SetFieldText(const std::string& field, const std::string& text) override { fields_[field] = text; }
  void SetFocus(const std::string&) override {}
  void SetImageVisible(bool) override {}
  void RepaintImage() override {}
  void SetButtonEnabled(const std::string&, bool) override {}
  void Close() override {}
  void ShowMessage(const std::string&) override {}
  Answer Confirm(const std::string&) override { return Answer::No; }
  void ShowError(const std::string&) override {}

 private:
  std::map<std::string, std::string> fields_;
};

struct ProgramRun {
  const char* program;
  std::map<std::string, std::string> fields;
  int rounds;  // of every timer, one tick of each a round
};

// Each program with inputs that draw its whole kind of figure.
inline const std::vector<ProgramRun>& TellingRuns() {
  static const std::vector<ProgramRun> runs = {
      {"inner_tracer", {{"Edit1", "1"}, {"Edit2", "3"}}, 1200},
      {"inner_roller", {{"Edit1", "1"}, {"Edit2", "4"}}, 20},
      {"inner_pen_tracer", {{"Edit1", "1"}, {"Edit2", "3"}, {"Edit3", "2"}, {"Edit4", "1"}}, 900},
      {"outer_tracer", {{"Edit1", "1"}, {"Edit2", "2"}}, 800},
      {"outer_roller", {{"Edit1", "2"}, {"Edit2", "1"}}, 60},
      {"outer_pen_tracer", {{"Edit1", "1"}, {"Edit2", "1"}, {"Edit3", "2"}, {"Edit4", "1"}}, 500},
      {"line_tracer", {{"Edit1", "3"}, {"Edit2", "2"}}, 1300},
      {"line_roller", {{"Edit1", "2"}, {"Edit2", "1"}}, 25},
      {"wheel_animator", {}, 300},
  };
  return runs;
}

inline void RunRounds(TForm1& form, int rounds) {
  for (int i = 0; i < rounds; ++i) {
    for (const Control* timer : form.Layout().Timers()) form.TimerTick(timer->name);
  }
}

}  // namespace roulettes::testing
