// The showcases that the launcher, the menu and the screenshots take from
// the registry, and each registered program's example run quietly to the
// end, as the launcher draws its pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "QuietRun.h"
#include "Registry.h"
#include "Showcase.h"

namespace roulettes::testing {
namespace {

TEST(Showcases, FollowTheRegistryWithEveryProgramOnce) {
  std::vector<std::string> shown;
  for (const Showcase* showcase : RegisteredShowcases()) shown.push_back(showcase->program);
  std::vector<std::string> registered;
  for (const ProgramEntry& entry : Programs()) registered.push_back(entry.name);
  std::sort(shown.begin(), shown.end());
  std::sort(registered.begin(), registered.end());
  EXPECT_EQ(shown, registered);
  EXPECT_EQ(FindShowcase("no_such_program"), nullptr);
}

bool SamePixels(const Canvas& a, const Canvas& b) {
  const std::size_t size = std::size_t(a.ClientWidth()) * a.ClientHeight();
  return std::equal(a.Bits(), a.Bits() + size, b.Bits());
}

long DrawnPixels(const Canvas& surface) {
  const std::size_t size = std::size_t(surface.ClientWidth()) * surface.ClientHeight();
  return long(std::count_if(surface.Bits(), surface.Bits() + size, [](std::uint32_t p) { return p != Rgb(clWhite); }));
}

class Examples : public ::testing::TestWithParam<const Showcase*> {};

TEST_P(Examples, FillTheFieldsAndAreCompleteAfterTheirTicks) {
  const Showcase& showcase = *GetParam();
  auto program = MakeProgram(showcase.program);
  EXPECT_EQ(showcase.inputs.size(), program->Layout().Fields().size());
  EXPECT_NE(std::string(showcase.caption), "");
  EXPECT_NE(std::string(showcase.caption_en), "");

  const QuietResult shown = RunQuietly(*program, showcase.inputs, showcase.ticks);
  EXPECT_EQ(shown.boxes, 0) << "the example's inputs are refused or fail";
  EXPECT_GT(DrawnPixels(shown.surface), 1000);
  // As many ticks again add nothing: the animation has ended or retraces.
  const QuietResult longer = RunQuietly(*MakeProgram(showcase.program), showcase.inputs, 2 * showcase.ticks);
  EXPECT_TRUE(SamePixels(shown.surface, longer.surface)) << "the picture is still growing";
}

INSTANTIATE_TEST_SUITE_P(Registered, Examples, ::testing::ValuesIn(RegisteredShowcases()),
                         [](const auto& info) { return std::string(info.param->program); });

TEST(QuietRun, CountsTheBoxesItDoesNotShow) {
  // A letter in Edit1 gives the field's message; a zero denominator the
  // division's error box.
  EXPECT_EQ(RunQuietly(*MakeProgram("inner_tracer"), {"x", "3"}, 10).boxes, 1);
  EXPECT_EQ(RunQuietly(*MakeProgram("inner_tracer"), {"1", "0"}, 10).boxes, 1);
}

}  // namespace
}  // namespace roulettes::testing
