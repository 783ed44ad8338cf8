#include "tests/ScriptRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <streambuf>
#include <utility>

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

std::string CaseName(const std::vector<std::pair<const char*, const char*>>& fields) {
  // Appended piece by piece: GCC 12 sees a false overlap in "r" + std::string.
  std::string name;
  for (const auto& [letter, text] : fields) {
    if (!name.empty()) name += '_';
    name += letter;
    name += text[0] == '-' ? std::string("minus").append(text + 1) : std::string(text);
  }
  return name;
}

std::vector<Point> LineEnds(const ScriptResult& run, const std::string& marker) {
  std::vector<Point> ends;
  for (const auto& line : run.After(marker)) {
    Point p;
    if (std::sscanf(line.c_str(), "LineTo %d %d", &p.x, &p.y) == 2) ends.push_back(p);
  }
  return ends;
}

namespace {

// A script in two parts. The driver runs each line as soon as it has read
// it, and asks for the second part only after the first part's last line has
// run: that is when `between` is called.
class TwoParts : public std::streambuf {
 public:
  TwoParts(std::string first, std::function<void()> between, std::string second)
      : first_(std::move(first)), between_(std::move(between)), second_(std::move(second)) {
    setg(first_.data(), first_.data(), first_.data() + first_.size());
  }

 protected:
  int_type underflow() override {
    if (!between_) return traits_type::eof();
    std::exchange(between_, nullptr)();
    setg(second_.data(), second_.data(), second_.data() + second_.size());
    return second_.empty() ? traits_type::eof() : traits_type::to_int_type(second_.front());
  }

 private:
  std::string first_;
  std::function<void()> between_;
  std::string second_;
};

}  // namespace

ScriptResult RunProgram(CurveProgram& program, const std::string& name, const std::string& script,
                        const std::function<void()>& between, const std::string& rest) {
  TwoParts parts(script, between, rest);
  std::istream in(&parts);
  std::ostringstream out, errors;
  ScriptResult result;
  result.status = RunScript(program, ApplicationTitle(name), in, out, errors);
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) result.log.push_back(line);
  result.errors = errors.str();
  return result;
}

double LongestStep(const std::vector<Point>& points) {
  double longest = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    longest = std::max(longest, std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y));
  }
  return longest;
}

ScriptResult RunProgram(CurveProgram& program, const std::string& name, const std::string& script) {
  return RunProgram(program, name, script, [] {}, "");
}

namespace {

class LineSink : public std::streambuf {
 public:
  explicit LineSink(const std::function<void(const std::string&)>& line) : line_(line) {}

 protected:
  int overflow(int c) override {
    if (c == '\n') {
      line_(current_);
      current_.clear();
    } else if (c != EOF) {
      current_ += char(c);
    }
    return c;
  }

 private:
  const std::function<void(const std::string&)>& line_;
  std::string current_;
};

}  // namespace

int StreamProgram(CurveProgram& program, const std::string& name, const std::string& script,
                  const std::function<void(const std::string&)>& line) {
  LineSink sink(line);
  std::ostream log(&sink);
  std::istringstream in(script);
  std::ostringstream errors;
  return RunScript(program, ApplicationTitle(name), in, log, errors);
}

}  // namespace roulettes::testing
