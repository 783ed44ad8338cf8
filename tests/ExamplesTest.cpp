// Each program's example, run quietly to the end as the launcher draws its
// pictures: its inputs fill the fields, and its picture is complete.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "shell/headless/QuietRun.h"
#include "tests/PrintProgram.h"
#include "tests/SamePixels.h"
#include "tests/Speaking.h"

namespace roulettes::testing {
namespace {

TEST(Programs, EachNameOnceAndFoundByIt) {
  std::set<std::string> names;
  for (const ProgramEntry& entry : Programs()) {
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    EXPECT_EQ(FindProgram(entry.name), &entry);
  }
  EXPECT_EQ(FindProgram("no_such_program"), nullptr);
  EXPECT_EQ(MakeProgram("no_such_program"), nullptr);
}

long DrawnPixels(const Canvas& surface) {
  const std::size_t size = std::size_t(surface.ClientWidth()) * surface.ClientHeight();
  return long(std::count_if(surface.Bits(), surface.Bits() + size, [](std::uint32_t p) { return p != Rgb(clWhite); }));
}

class Examples : public ::testing::TestWithParam<ProgramEntry> {};

TEST_P(Examples, FillTheFieldsAndAreCompleteAfterTheirTicks) {
  const ProgramEntry& showcase = GetParam();
  auto program = MakeProgram(showcase.name);
  EXPECT_EQ(showcase.inputs.size(), program->Layout().Fields().size());
  EXPECT_NE(std::string(showcase.caption), "");
  // The menu's and the launcher's text in every language.
  for (const Language& language : Languages()) {
    const Speaking speaking(language.code);
    EXPECT_NE(Tr(showcase.caption), "") << language.code;
  }

  const QuietResult shown = RunQuietly(*program, showcase.inputs, showcase.ticks);
  EXPECT_EQ(shown.boxes, 0) << "the example's inputs are refused or fail";
  EXPECT_GT(DrawnPixels(shown.surface), 1000);
  // As many ticks again add nothing: the animation has ended or retraces.
  const QuietResult longer = RunQuietly(*MakeProgram(showcase.name), showcase.inputs, 2 * showcase.ticks);
  EXPECT_TRUE(SamePixels(shown.surface, longer.surface)) << "the picture is still growing";
}

INSTANTIATE_TEST_SUITE_P(Registered, Examples, ::testing::ValuesIn(Programs()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuietRun, CountsTheBoxesItDoesNotShow) {
  // A letter in Edit1 gives the field's message; a zero denominator the
  // division's error box.
  EXPECT_EQ(RunQuietly(*MakeProgram("inner_tracer"), {"x", "3"}, 10).boxes, 1);
  EXPECT_EQ(RunQuietly(*MakeProgram("inner_tracer"), {"1", "0"}, 10).boxes, 1);
}

}  // namespace
}  // namespace roulettes::testing
