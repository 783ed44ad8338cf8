#pragma once
// Drives a program headless through the script driver and gives its log,
// for tests that check whole programs the way a user would use them.

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "shell/core/Form.h"
#include "shell/script/Script.h"

namespace roulettes {
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
}  // namespace roulettes

namespace roulettes::testing {

struct ScriptResult {
  int status = 0;
  std::vector<std::string> log;  // one line each
  std::string errors;

  bool Has(const std::string& line) const;
  // How many lines begin with `prefix`.
  long Count(const std::string& prefix) const;
  // The lines after the last one equal to `marker`.
  std::vector<std::string> After(const std::string& marker) const;
};

// Script lines that type the texts into Edit1, Edit2, ... and click "OK".
template <typename... Texts>
std::string Ok(const Texts&... texts) {
  std::string script;
  int field = 0;
  ((script += "type Edit" + std::to_string(++field) + " \"" + std::string(texts) + "\"\n"), ...);
  return script + "click Button1\n";
}

inline std::string Ticks(long count) { return "tick Timer2 " + std::to_string(count) + "\n"; }
// Whole seconds of the clock, for programs whose timers tick by it.
inline std::string Seconds(int n) { return "wait " + std::to_string(1000 * n) + "\n"; }

// A test case's name from its fields, each a letter and the text typed:
// {{"r", "1"}, {"a", "-2"}} is "r1_aminus2".
std::string CaseName(const std::vector<std::pair<const char*, const char*>>& fields);

// The longest distance between two neighbours of a chain of points: dots
// 3 px across join into a line while it stays near 2.
double LongestStep(const std::vector<Point>& points);

// The end points of the LineTo calls after the last `marker` line, in order.
std::vector<Point> LineEnds(const ScriptResult& run, const std::string& marker);

ScriptResult RunProgram(CurveProgram& program, const std::string& name, const std::string& script);
// Runs `script`, then `between`, then `rest`, in one session: `between` may
// set the program's state, to start a long trace near its end.
ScriptResult RunProgram(CurveProgram& program, const std::string& name, const std::string& script,
                        const std::function<void()>& between, const std::string& rest);

// Runs the script and hands the log to `line` a line at a time, keeping
// none of it: for runs whose log would fill the memory (an hour of ticks, a
// roller's drawing of a million chords). Gives the exit status.
int StreamProgram(CurveProgram& program, const std::string& name, const std::string& script,
                  const std::function<void(const std::string&)>& line);

}  // namespace roulettes::testing
