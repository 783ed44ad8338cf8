// What must hold for any input: each of the nine programs driven through the
// script driver with seeded random whole numbers, "OK", ticks and, now and
// then, "Nové zadání". Set ROULETTES_SEED to try other seeds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "programs/Programs.h"
#include "tests/ScriptRun.h"

namespace roulettes::testing {
namespace {

bool IsCanvasCall(const std::string& line) {
  for (const char* call : {"Pen.", "Brush.", "MoveTo ", "LineTo ", "Ellipse ", "FillRect "}) {
    if (line.rfind(call, 0) == 0) return true;
  }
  return false;
}

// What the log says between two `state` commands, and the state printed.
struct Segment {
  long calls = 0, chords = 0, errors = 0, messages = 0;
  std::map<std::string, double> state;
};

// Splits the log into segments, each ended by the block that `state` prints.
class SegmentReader {
 public:
  explicit SegmentReader(std::vector<std::string> variables) : variables_(std::move(variables)) {}

  void Line(const std::string& line) {
    const std::string name = line.substr(0, line.find(' '));
    if (name == variables_[in_state_ % variables_.size()] && (in_state_ > 0 || name == variables_[0])) {
      current_.state[name] = std::strtod(line.c_str() + name.size() + 1, nullptr);
      if (++in_state_ == variables_.size()) {
        segments.push_back(current_);
        current_ = {};
        in_state_ = 0;
      }
      return;
    }
    current_.calls += IsCanvasCall(line);
    current_.chords += line.rfind("LineTo ", 0) == 0;
    current_.errors += line.rfind("Error ", 0) == 0;
    current_.messages += line.rfind("Message ", 0) == 0;
  }

  std::vector<Segment> segments;

 private:
  std::vector<std::string> variables_;
  Segment current_;
  std::size_t in_state_ = 0;
};

// Whole numbers of every kind a user might try.
std::int32_t RandomInput(std::mt19937& random) {
  const std::int32_t limits[] = {0, 0, 1, -1, 2147483647, -2147483647 - 1};
  switch (random() % 5) {
    case 0: return limits[random() % 6];
    case 1: return std::int32_t(random() % 19) - 9;
    case 2: return (random() % 2 ? 1 : -1) * std::int32_t(1u << (random() % 31));
    case 3: return std::int32_t(random() % 2001) - 1000;
    default: return std::int32_t(random());
  }
}

struct Expectation {
  // Whether "OK" divides by zero on these inputs.
  std::function<bool(const std::vector<std::int32_t>&)> fails;
  const char* ticks;  // the script line that runs the timers for a while
  // A roller around a circle draws its whole curve at "OK", a chord a
  // degree after the fixed figure's `axes` lines.
  bool draws_at_ok = false;
  long axes = 0;
};

bool RollerOrTracerFails(const std::vector<std::int32_t>& in) { return in[1] == 0 || in[0] == 0; }
bool PenTracerFails(const std::vector<std::int32_t>& in) { return in[1] == 0 || in[3] == 0 || in[0] == 0; }
bool LineFails(const std::vector<std::int32_t>& in) { return in[1] == 0; }

// A row for every program of the suite; the test fails for one without.
const std::map<std::string, Expectation>& Expectations() {
  static const std::map<std::string, Expectation> all = {
      {"inner_tracer", {RollerOrTracerFails, "wait 3000"}},
      {"inner_roller", {RollerOrTracerFails, "wait 5000", true, 2}},
      {"inner_pen_tracer", {PenTracerFails, "wait 3000"}},
      {"outer_tracer", {RollerOrTracerFails, "wait 3000"}},
      {"outer_roller", {RollerOrTracerFails, "wait 5000", true, 0}},
      {"outer_pen_tracer", {PenTracerFails, "wait 3000"}},
      {"line_tracer", {LineFails, "wait 3000"}},
      {"line_roller", {LineFails, "wait 5000"}},
      {"wheel_animator", {[](const std::vector<std::int32_t>&) { return false; }, "wait 1000"}},
  };
  return all;
}

std::vector<std::string> ProgramNames() {
  std::vector<std::string> names;
  for (const ProgramEntry& entry : Programs()) names.push_back(entry.name);
  return names;
}

unsigned Seed() {
  const char* seed = std::getenv("ROULETTES_SEED");
  return seed ? unsigned(std::strtoul(seed, nullptr, 10)) : 20261217u;
}

class RandomInputs : public ::testing::TestWithParam<std::string> {};

TEST_P(RandomInputs, HoldWhatMustHoldForAnyInput) {
  const std::string& name = GetParam();
  const auto row = Expectations().find(name);
  ASSERT_NE(row, Expectations().end()) << name << " has no expectations in this test's table";
  const Expectation& e = row->second;
  std::mt19937 random(Seed() + std::hash<std::string>{}(name));
  auto program = MakeProgram(name);
  const std::size_t fields = program->Layout().Fields().size();
  const bool roller = e.draws_at_ok;

  // The script, and what each of its segments ends with.
  enum class Step { Ok, Ticks, NewInput };
  std::vector<Step> steps;
  std::vector<std::vector<std::int32_t>> inputs;
  std::ostringstream script;
  script << "state\n";  // the state before anything
  int large_drawings = 0;
  // The extremes first, where a pen tracer's every tick fails, then chance.
  const std::vector<std::vector<std::int32_t>> extremes = {
      {2147483647, 1, 2147483647, 1}, {-2147483647 - 1, -1, -2147483647 - 1, 1}, {1, -2147483647 - 1, 1, 2147483647}};
  for (std::size_t trial = 0; trial < 30; ++trial) {
    std::vector<std::int32_t> values;
    for (std::size_t f = 0; f < fields; ++f) {
      values.push_back(trial < extremes.size() ? extremes[trial][f] : RandomInput(random));
    }
    // A roller's drawing on a large ratio takes the best part of a second:
    // one of those a program is enough.
    if (roller && values[1] != 0 && std::abs(double(values[0]) / values[1]) >= 50 && large_drawings++ > 0) {
      values[0] = values[1];
    }
    for (std::size_t f = 0; f < fields; ++f) script << "type Edit" << f + 1 << " \"" << values[f] << "\"\n";
    script << "click Button1\nstate\n" << e.ticks << "\nstate\n";
    steps.insert(steps.end(), {Step::Ok, Step::Ticks});
    inputs.push_back(values);
    if (fields > 0 && random() % 3 == 0) {
      script << "click Button3\nstate\n" << e.ticks << "\nstate\n";
      steps.insert(steps.end(), {Step::NewInput, Step::Ticks});
    }
  }

  std::vector<std::string> variables;
  for (const auto& [name, value] : program->State()) variables.push_back(name);
  SegmentReader reader(variables);
  ASSERT_EQ(StreamProgram(*program, name, script.str(), [&reader](const std::string& line) { reader.Line(line); }),
            0);
  ASSERT_EQ(reader.segments.size(), steps.size() + 1);

  bool drawn = false;  // the last press drew a figure
  long errors_since_press = 0;
  std::size_t trial = 0;  // the inputs of the last "OK"
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Segment& s = reader.segments[i + 1];
    const double max_angle = reader.segments[i].state.at("MaxAngle");
    if (steps[i] == Step::Ok) trial = i == 0 ? 0 : trial + 1;
    std::ostringstream where;
    where << name << ", seed " << Seed() << ", step " << i << ", inputs";
    for (const auto v : inputs[trial]) where << " " << v;
    switch (steps[i]) {
      case Step::Ok: {
        const bool fails = e.fails(inputs[trial]);
        errors_since_press = s.errors;
        EXPECT_EQ(s.messages, 0) << where.str();
        EXPECT_EQ(s.errors, fails ? 1 : 0) << where.str();
        drawn = !fails;
        if (roller && drawn) {
          // Exact up to a million degrees, never beyond the cap.
          const long double product = (long double)(s.state.at("MaxAngle")) * s.state.at("Ratio");
          const long axes = e.axes;
          if (product <= 1e6) {
            EXPECT_EQ(s.chords - axes, long(std::floor(product)) + 1) << where.str();
          }
          EXPECT_LE(s.chords - axes, 1000000) << where.str();
        }
        break;
      }
      case Step::NewInput:
        errors_since_press = s.errors;
        drawn = false;
        EXPECT_EQ(s.state.at("MaxAngle"), 0) << where.str();
        break;
      case Step::Ticks:
        errors_since_press += s.errors;
        EXPECT_LE(errors_since_press, 1) << where.str() << ": one error box a press at most";
        if (max_angle <= 0) {
          EXPECT_EQ(s.calls, 0) << where.str() << ": idle ticks drew";
        } else if (drawn) {
          EXPECT_GT(s.calls, 0) << where.str() << ": the ticks drew nothing";
        }
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, RandomInputs, ::testing::ValuesIn(ProgramNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace roulettes::testing
