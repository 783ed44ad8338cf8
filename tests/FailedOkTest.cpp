// What an "OK" that fails does, one table of cases over all programs that
// share the failure: a zero divisor, a zero rolling radius left behind, a
// field that is not a whole number; and the extreme whole numbers, which
// must not fail at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "programs/Programs.h"
#include "tests/ScriptRun.h"

namespace roulettes::testing {
namespace {

using Fields = std::vector<std::string>;

std::string OkOf(const Fields& fields) {
  std::string script;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    script += "type Edit" + std::to_string(i + 1) + " \"" + fields[i] + "\"\n";
  }
  return script + "click Button1\n";
}

// The fields as typed, for a failure's message: "1 0".
std::string Typed(const Fields& fields) {
  std::string text;
  for (const std::string& field : fields) text += (text.empty() ? "\"" : " \"") + field + "\"";
  return text;
}

std::optional<double> StateOf(const CurveProgram& program, const std::string& variable) {
  for (const auto& [name, value] : program.State()) {
    if (name == variable) return value;
  }
  return std::nullopt;
}

void ExpectState(const CurveProgram& program, const StateTable& expected) {
  for (const auto& [name, value] : expected) {
    EXPECT_EQ(StateOf(program, name), std::optional<double>(value)) << name;
  }
}

// A test's name from the program and its fields: "-" is "m", "$" is "x".
std::string NameOf(const std::string& program, const Fields& fields, std::size_t index) {
  std::string name = program;
  for (const std::string& field : fields) {
    name += '_';
    for (const char c : field) name += c == '-' ? 'm' : c == '$' ? 'x' : std::isalnum(c) ? c : '_';
  }
  return name + "_" + std::to_string(index);
}

std::unique_ptr<CurveProgram> Make(const char* name) {
  auto program = MakeProgram(name);
  if (!program) ADD_FAILURE() << "no program " << name;
  return program;
}

const char* const kByZero = "Floating point division by zero.";
const char* const kInvalid = "Invalid floating point operation.";

// An "OK" with a zero divisor, after `earlier`: the error box, what was
// stored before the failing division, the old values of everything after
// it, the picture not shown again (nor at all without an earlier figure).
struct ZeroDivisor {
  const char* program;
  std::string earlier;  // the script before the failing "OK"
  Fields fields;        // the failing "OK"'s
  std::string after;    // the script after it
  const char* error;
  StateTable state;
  std::string drawn_once;  // the earlier figure's, or ""
  // Lines beginning with `prefix` after the error ("" counts every line),
  // where `count` is not -1.
  std::string prefix = "";
  long count = -1;
};

void PrintTo(const ZeroDivisor& c, std::ostream* os) { *os << c.program << " " << Typed(c.fields); }

class ZeroDivisors : public ::testing::TestWithParam<ZeroDivisor> {};

TEST_P(ZeroDivisors, AreReportedAndKeepWhatWasStoredBefore) {
  const ZeroDivisor& c = GetParam();
  auto program = Make(c.program);
  ASSERT_TRUE(program);
  const auto run = RunProgram(*program, c.program, c.earlier + OkOf(c.fields) + c.after);
  const std::string failed = std::string("Error \"") + c.program + "\" \"" + c.error + "\"";
  EXPECT_TRUE(run.Has(failed));
  EXPECT_EQ(run.Count("Error"), 1);  // no tick fails after it
  ExpectState(*program, c.state);
  EXPECT_EQ(run.Count("Image1.Visible true"), c.earlier.empty() ? 0 : 1);
  if (!c.drawn_once.empty()) {
    EXPECT_EQ(run.Count(c.drawn_once), 1);
  }
  if (c.count >= 0) {
    const auto after = run.After(failed);
    EXPECT_EQ(std::count_if(after.begin(), after.end(), [&](const std::string& line) { return line.rfind(c.prefix, 0) == 0; }),
              c.count);
  }
}

const std::string kOneToTwo = OkOf({"1", "2"}) + Ticks(10);
const std::string kInnerPen = OkOf({"1", "2", "2", "1"}) + Ticks(10);
const std::string kOuterPen = OkOf({"1", "2", "1", "1"}) + Ticks(10);
const std::string kRoller = OkOf({"1", "4"}) + Seconds(2);
const std::string kLine = OkOf({"2", "1"}) + Ticks(10);
const std::string kOuterCircle = "Ellipse 340 228 220 348";
const std::string kInnerPenCircle = "Ellipse 380 188 180 388";

INSTANTIATE_TEST_SUITE_P(
    AllPrograms, ZeroDivisors,
    ::testing::Values(
        // After 1 : 2, Ratio 0.5 and MaxAngle 720.
        ZeroDivisor{"inner_tracer", kOneToTwo, {"1", "0"}, Ticks(3), kByZero, {{"Ratio", 0.5}, {"MaxAngle", 720}}, ""},
        ZeroDivisor{"inner_tracer", kOneToTwo, {"0", "0"}, Ticks(3), kInvalid, {{"Ratio", 0.5}, {"MaxAngle", 720}}, ""},
        ZeroDivisor{"inner_tracer", kOneToTwo, {"0", "5"}, Ticks(3), kByZero, {{"Ratio", 0}, {"MaxAngle", 720}}, ""},
        // After 1 : 2, Ratio 0.5, RollRadius 30 and MaxAngle 1440.
        ZeroDivisor{"outer_tracer", kOneToTwo, {"1", "0"}, Ticks(3), kByZero,
                    {{"BaseRadius", 60}, {"Ratio", 0.5}, {"RollRadius", 30}, {"MaxAngle", 1440}}, kOuterCircle},
        ZeroDivisor{"outer_tracer", kOneToTwo, {"0", "0"}, Ticks(3), kInvalid,
                    {{"BaseRadius", 60}, {"Ratio", 0.5}, {"RollRadius", 30}, {"MaxAngle", 1440}}, kOuterCircle},
        ZeroDivisor{"outer_tracer", kOneToTwo, {"0", "5"}, Ticks(3), kByZero,
                    {{"BaseRadius", 60}, {"Ratio", 0}, {"RollRadius", 0}, {"MaxAngle", 1440}}, kOuterCircle},
        // After 1 : 2 with 2 : 1: Ratio 0.5, RollRadius 50, PenRatio 2,
        // PenDistance 100, MaxAngle 72000; nothing drawn after the error.
        ZeroDivisor{"inner_pen_tracer", kInnerPen, {"1", "0", "1", "1"}, "", kByZero,
                    {{"BaseRadius", 100}, {"Ratio", 0.5}, {"RollRadius", 50}, {"PenRatio", 2}, {"PenDistance", 100},
                     {"MaxAngle", 72000}, {"TraceAngle", 10}},
                    kInnerPenCircle, "", 0},
        ZeroDivisor{"inner_pen_tracer", kInnerPen, {"0", "0", "1", "1"}, "", kInvalid,
                    {{"BaseRadius", 100}, {"Ratio", 0.5}, {"RollRadius", 50}, {"PenRatio", 2}, {"PenDistance", 100},
                     {"MaxAngle", 72000}, {"TraceAngle", 10}},
                    kInnerPenCircle, "", 0},
        // r' = 0: the new rolling circle with the old pen.
        ZeroDivisor{"inner_pen_tracer", kInnerPen, {"1", "4", "1", "0"}, "", kByZero,
                    {{"BaseRadius", 100}, {"Ratio", 0.25}, {"RollRadius", 25}, {"PenRatio", 2}, {"PenDistance", 100},
                     {"MaxAngle", 72000}, {"TraceAngle", 10}},
                    kInnerPenCircle, "", 0},
        ZeroDivisor{"inner_pen_tracer", kInnerPen, {"1", "4", "0", "0"}, "", kInvalid,
                    {{"BaseRadius", 100}, {"Ratio", 0.25}, {"RollRadius", 25}, {"PenRatio", 2}, {"PenDistance", 100},
                     {"MaxAngle", 72000}, {"TraceAngle", 10}},
                    kInnerPenCircle, "", 0},
        // r = 0: only the end angle fails; the pen is stored.
        ZeroDivisor{"inner_pen_tracer", kInnerPen, {"0", "4", "3", "1"}, "", kByZero,
                    {{"BaseRadius", 100}, {"Ratio", 0}, {"RollRadius", 0}, {"PenRatio", 3}, {"PenDistance", 0},
                     {"MaxAngle", 72000}, {"TraceAngle", 10}},
                    kInnerPenCircle, "", 0},
        // After 1 : 2 with 1 : 1: Ratio 0.5, RollRadius 30, PenRatio 1,
        // PenDistance 30, MaxAngle 1440.
        ZeroDivisor{"outer_pen_tracer", kOuterPen, {"3", "0", "5", "2"}, Ticks(3), kByZero,  // r / a fails first
                    {{"Ratio", 0.5}, {"RollRadius", 30}, {"PenRatio", 1}, {"PenDistance", 30}, {"MaxAngle", 1440}},
                    kOuterCircle},
        ZeroDivisor{"outer_pen_tracer", kOuterPen, {"0", "0", "5", "2"}, Ticks(3), kInvalid,
                    {{"Ratio", 0.5}, {"RollRadius", 30}, {"PenRatio", 1}, {"PenDistance", 30}, {"MaxAngle", 1440}},
                    kOuterCircle},
        // The new r : a stays, the pen is the old.
        ZeroDivisor{"outer_pen_tracer", kOuterPen, {"3", "1", "5", "0"}, Ticks(3), kByZero,
                    {{"Ratio", 3}, {"RollRadius", 180}, {"PenRatio", 1}, {"PenDistance", 30}, {"MaxAngle", 1440}},
                    kOuterCircle},
        ZeroDivisor{"outer_pen_tracer", kOuterPen, {"3", "1", "0", "0"}, Ticks(3), kInvalid,
                    {{"Ratio", 3}, {"RollRadius", 180}, {"PenRatio", 1}, {"PenDistance", 30}, {"MaxAngle", 1440}},
                    kOuterCircle},
        // All four stored, then 360 / Ratio fails.
        ZeroDivisor{"outer_pen_tracer", kOuterPen, {"0", "4", "5", "2"}, Ticks(3), kByZero,
                    {{"Ratio", 0}, {"RollRadius", 0}, {"PenRatio", 2.5}, {"PenDistance", 0}, {"MaxAngle", 1440}},
                    kOuterCircle},
        // After 1 : 4, Ratio 0.25 and MaxAngle 1440. With a zero radius left
        // nothing more is drawn; with the radius kept, the circles go on.
        ZeroDivisor{"inner_roller", kRoller, {"1", "0"}, Seconds(3), kByZero,
                    {{"Ratio", 0.25}, {"RollRadius", 45}, {"MaxAngle", 1440}}, "", "Pen.Color clRed", 3},
        ZeroDivisor{"inner_roller", kRoller, {"0", "0"}, Seconds(3), kInvalid,
                    {{"Ratio", 0.25}, {"RollRadius", 45}, {"MaxAngle", 1440}}, "", "Pen.Color clRed", 3},
        ZeroDivisor{"inner_roller", kRoller, {"0", "5"}, Seconds(3), kByZero,
                    {{"Ratio", 0}, {"RollRadius", 0}, {"MaxAngle", 1440}}, "", "Pen.Color clRed", 0},
        ZeroDivisor{"outer_roller", kRoller, {"0", "5"}, Seconds(3), kByZero,
                    {{"Ratio", 0}, {"RollRadius", 0}, {"MaxAngle", 1440}}, "", "Pen.Color clRed", 0},
        ZeroDivisor{"outer_roller", kRoller, {"3", "0"}, Seconds(3), kByZero,
                    {{"Ratio", 0.25}, {"RollRadius", 15}, {"MaxAngle", 1440}}, "", "Pen.Color clRed", 3},
        // line_tracer divides first, so nothing is stored. Over a trace in
        // progress the old figure stays and goes on being traced; as the
        // first "OK" nothing is set going and nothing is drawn.
        ZeroDivisor{"line_tracer", kLine, {"5", "0"}, Ticks(3), kByZero,
                    {{"Ratio", 2}, {"PenDistance", 80}, {"MaxAngle", 1200}, {"TraceAngle", 13}}, "", "LineTo ", 3},
        ZeroDivisor{"line_tracer", kLine, {"0", "0"}, Ticks(3), kInvalid,
                    {{"Ratio", 2}, {"PenDistance", 80}, {"MaxAngle", 1200}, {"TraceAngle", 13}}, "", "LineTo ", 3},
        ZeroDivisor{"line_tracer", "", {"5", "0"}, Ticks(3), kByZero,
                    {{"BaseRadius", 40}, {"Ratio", 0}, {"MaxAngle", 0}}, "", "", 0},
        ZeroDivisor{"line_tracer", "", {"0", "0"}, Ticks(3), kInvalid,
                    {{"BaseRadius", 40}, {"Ratio", 0}, {"MaxAngle", 0}}, "", "", 0}),
    [](const auto& info) { return NameOf(info.param.program, info.param.fields, info.index); });

// A failed "OK" that leaves a zero rolling radius: the ticks after it do
// nothing, and fail no more.
struct ZeroRollRadius {
  const char* program;
  Fields earlier, failing;
  double max_angle;
};

void PrintTo(const ZeroRollRadius& c, std::ostream* os) { *os << c.program << " " << Typed(c.failing); }

class ZeroRollRadii : public ::testing::TestWithParam<ZeroRollRadius> {};

TEST_P(ZeroRollRadii, LeftByAFailedOkMakeTicksDoNothing) {
  const ZeroRollRadius& c = GetParam();
  auto program = Make(c.program);
  ASSERT_TRUE(program);
  const auto run = RunProgram(*program, c.program, OkOf(c.earlier) + Ticks(10) + OkOf(c.failing) + Ticks(50));
  ExpectState(*program, {{"RollRadius", 0}, {"MaxAngle", c.max_angle}, {"TraceAngle", 10}});
  EXPECT_EQ(run.log.back(), std::string("Error \"") + c.program + "\" \"" + kByZero + "\"");
  EXPECT_EQ(run.Count("Error"), 1);  // the failed OK's, and none from the ticks
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, ZeroRollRadii,
                         ::testing::Values(ZeroRollRadius{"inner_tracer", {"1", "3"}, {"0", "3"}, 1080},
                                           ZeroRollRadius{"outer_tracer", {"1", "2"}, {"0", "2"}, 1440},
                                           ZeroRollRadius{"inner_pen_tracer", {"1", "2", "2", "1"}, {"0", "4", "1", "1"}, 72000},
                                           ZeroRollRadius{"outer_pen_tracer", {"1", "2", "1", "1"}, {"0", "2", "1", "1"}, 1440}),
                         [](const auto& info) { return NameOf(info.param.program, info.param.failing, info.index); });

// The extreme whole numbers trace without an error.
struct Extreme {
  const char* program;
  Fields fields;
  long ticks;
  std::optional<double> trace_angle;  // where the trace must have come to
};

void PrintTo(const Extreme& c, std::ostream* os) { *os << c.program << " " << Typed(c.fields); }

class ExtremeInputs : public ::testing::TestWithParam<Extreme> {};

TEST_P(ExtremeInputs, TraceWithoutFailing) {
  const Extreme& c = GetParam();
  auto program = Make(c.program);
  ASSERT_TRUE(program);
  const auto run = RunProgram(*program, c.program, OkOf(c.fields) + Ticks(c.ticks) + "pixel 0 0\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.Count("Error"), 0);
  if (c.trace_angle) {
    EXPECT_EQ(StateOf(*program, "TraceAngle"), c.trace_angle);
  }
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, ExtremeInputs,
                         ::testing::Values(Extreme{"inner_tracer", {"1", "2147483647"}, 100, {}},
                                           Extreme{"inner_tracer", {"2147483647", "1"}, 100, {}},
                                           Extreme{"inner_tracer", {"-2147483648", "-1"}, 100, {}},
                                           Extreme{"inner_tracer", {"$80000000", "1"}, 100, {}},
                                           Extreme{"inner_tracer", {"1", "-2147483648"}, 100, {}},
                                           Extreme{"outer_tracer", {"1", "2147483647"}, 100, {}},
                                           Extreme{"outer_tracer", {"2147483647", "1"}, 100, {}},
                                           Extreme{"outer_tracer", {"-2147483648", "-1"}, 100, {}},
                                           Extreme{"outer_tracer", {"1", "-1"}, 100, {}},
                                           Extreme{"outer_tracer", {"1", "-2147483648"}, 100, {}},
                                           // d : a, to the end of the base line
                                           Extreme{"line_tracer", {"2147483647", "1"}, 1205, 1200},
                                           Extreme{"line_tracer", {"-2147483648", "1"}, 1205, 1200},
                                           Extreme{"line_tracer", {"1", "2147483647"}, 1205, 1200},
                                           Extreme{"line_tracer", {"-2147483648", "-1"}, 1205, 1200}),
                         [](const auto& info) { return NameOf(info.param.program, info.param.fields, info.index); });

// A field that is not a whole number: the first bad field's message, naming
// its letter, and nothing after it is read or computed; the base radius is
// set before the fields are read.
struct BadField {
  const char* program;
  Fields fields;
  char letter;
  double base_radius;
};

void PrintTo(const BadField& c, std::ostream* os) { *os << c.program << " " << Typed(c.fields); }

class BadFields : public ::testing::TestWithParam<BadField> {};

TEST_P(BadFields, ShowTheFirstBadFieldsMessageOnly) {
  const BadField& c = GetParam();
  auto program = Make(c.program);
  ASSERT_TRUE(program);
  const auto run = RunProgram(*program, c.program, OkOf(c.fields));
  const std::string message = std::string("Message \"") + c.program + "\" \"" + c.letter +
                              " musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.\"";
  EXPECT_EQ(run.log, (std::vector<std::string>{"Activate", "Focus Edit1", message}));
  ExpectState(*program, {{"BaseRadius", c.base_radius}, {"Ratio", 0}, {"MaxAngle", 0}});
}

INSTANTIATE_TEST_SUITE_P(
    AllPrograms, BadFields,
    ::testing::Values(BadField{"inner_tracer", {"x", "1.0"}, 'r', 180},
                      BadField{"inner_tracer", {"1", "3 "}, 'a', 180},
                      BadField{"outer_tracer", {"1", "2.0"}, 'a', 60},
                      BadField{"line_tracer", {"x", "1.0"}, 'd', 40},  // the fields are d, then a
                      BadField{"line_tracer", {"1", ""}, 'a', 40},
                      // The fields before the bad one are good, those after it
                      // are never read.
                      BadField{"inner_pen_tracer", {"1.0", "x", "x", "x"}, 'r', 100},
                      BadField{"inner_pen_tracer", {"1", "1.0", "x", "x"}, 'a', 100},
                      BadField{"inner_pen_tracer", {"1", "4", "1.0", "x"}, 'd', 100},
                      // The fourth field is the r of d : r and names r, not d.
                      BadField{"inner_pen_tracer", {"1", "4", "1", "1.0"}, 'r', 100},
                      BadField{"outer_pen_tracer", {"1", "1", "1.5", "1"}, 'd', 60},
                      BadField{"outer_pen_tracer", {"1", "1", "1", ""}, 'r', 60},
                      BadField{"outer_pen_tracer", {"1", "1", "x", "x"}, 'd', 60}),
    [](const auto& info) { return NameOf(info.param.program, info.param.fields, info.index); });

}  // namespace
}  // namespace roulettes::testing
