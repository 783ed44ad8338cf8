#include "ScriptRun.h"

#include <algorithm>
#include <cstdio>

namespace roulettes::testing {

bool ScriptResult::Has(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

long ScriptResult::Count(const std::string& prefix) const {
  return std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

std::vector<std::string> ScriptResult::After(const std::string& marker) const {
  const auto last = std::find(log.rbegin(), log.rend(), marker);
  if (last == log.rend()) return {};
  return {last.base(), log.end()};
}

std::vector<Point> LineEnds(const ScriptResult& run, const std::string& marker) {
  std::vector<Point> ends;
  for (const auto& line : run.After(marker)) {
    Point p;
    if (std::sscanf(line.c_str(), "LineTo %d %d", &p.x, &p.y) == 2) ends.push_back(p);
  }
  return ends;
}

ScriptResult RunProgram(CurveProgram& program, const std::string& name, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, errors;
  ScriptResult result;
  result.status = RunScript(program, ApplicationTitle(name), in, out, errors);
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) result.log.push_back(line);
  result.errors = errors.str();
  return result;
}

double StateAfter(CurveProgram& program, const std::string& variable) {
  for (const auto& [name, value] : program.State()) {
    if (variable == name) return value;
  }
  throw std::invalid_argument("no state variable " + variable);
}

}  // namespace roulettes::testing
