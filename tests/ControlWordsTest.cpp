// What a screen reader hears of a window's controls: each field named by the
// term its row's label gives it and described by its section's instruction,
// in every program's layout; and the surface's words, which follow its
// figure and the progress text, not every tick.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "programs/Programs.h"
#include "shell/core/ControlWords.h"
#include "shell/core/FigureWords.h"
#include "shell/headless/QuietRun.h"
#include "tests/PrintProgram.h"

namespace roulettes {
inline void PrintTo(const ControlWords& words, std::ostream* os) {
  *os << '"' << words.name << "\" / \"" << words.description << "\" / \"" << words.tooltip << '"';
}
}  // namespace roulettes

namespace roulettes::testing {
namespace {

ControlWords Words(const char* program, const char* control) {
  const FormLayout& layout = MakeProgram(program)->Layout();
  return WordsOf(layout, *layout.Find(control));
}

TEST(ControlWords, FieldsAreNamedByTheirRowAndDescribedByTheirSection) {
  const std::string pen_ratio = "Zadejte d/r: d/r>1  - prodloužená, d/r < 1 - zkrácená";
  struct Case {
    const char* program;
    const char* field;
    ControlWords words;
  };
  const std::vector<Case> cases = {
      {"inner_tracer", "Edit1", {"r", "Zadejte poměr r/a", ""}},
      {"inner_tracer", "Edit2", {"a", "Zadejte poměr r/a", ""}},
      {"inner_pen_tracer", "Edit1", {"r", "Zadejte poměr r/a", ""}},
      {"inner_pen_tracer", "Edit3", {"d", pen_ratio, ""}},
      // The second r is told apart by its ratio.
      {"inner_pen_tracer", "Edit4", {"r v poměru d : r", pen_ratio, ""}},
      {"outer_pen_tracer", "Edit4", {"r v poměru d : r", pen_ratio, ""}},
      {"line_tracer", "Edit1", {"d", "Zadejte d/a: d/a>1  - prodloužená, d/a < 1 - zkrácená", ""}},
      {"line_roller", "Edit2", {"a", "Zadejte d/a: d/a>1  - prodloužená, d/a < 1 - zkrácená", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Words(c.program, c.field), c.words) << c.program << " " << c.field;
}

class EveryProgram : public ::testing::TestWithParam<ProgramEntry> {};

// A field's name begins with the letter its message names, no two fields
// of a window sound alike, and its description is the instruction to enter
// the ratio of its row: "Zadejte" and "r/a" for r : a.
TEST_P(EveryProgram, NamesEachFieldAsItsMessageDoes) {
  const FormLayout& layout = GetParam().make()->Layout();
  const auto fields = layout.Fields();
  std::set<std::string> names;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const ControlWords words = WordsOf(layout, *fields[i]);
    SCOPED_TRACE(fields[i]->name);
    EXPECT_EQ(words.name.substr(0, 1), std::string(1, fields[i]->letter));
    EXPECT_TRUE(names.insert(words.name).second) << words.name << " twice";
    // Fields come in pairs, the two terms of one ratio.
    const std::string ratio = std::string(1, fields[i & ~1u]->letter) + "/" + fields[i | 1u]->letter;
    EXPECT_EQ(words.description.rfind("Zadejte ", 0), 0u) << words.description;
    EXPECT_NE(words.description.find(ratio), std::string::npos) << words.description << " lacks " << ratio;
  }
}

TEST_P(EveryProgram, NamesEveryControlThatTakesTheFocus) {
  const FormLayout& layout = GetParam().make()->Layout();
  for (const Control* c : layout.TabChain()) {
    const ControlWords words = WordsOf(layout, *c);
    EXPECT_NE(words.name, "") << c->name;
    if (c->kind == ControlKind::Button) {
      EXPECT_EQ(words.name, c->caption);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryProgram, ::testing::ValuesIn(Programs()),
                         [](const auto& info) { return std::string(info.param.name); });

// A row whose label names fewer terms than it has fields names none of them.
TEST(ControlWords, ALabelShortOfTermsNamesNoField) {
  FormLayout layout{"", 400, 300, 11,
                    {
                        GroupBox("GroupBox1", 8, 8, 300, 200, "Pokus", {}, 0),
                        Label("Label1", "GroupBox1", 8, 20, 120, 20, "Zadejte poměr r/a"),
                        Label("Label2", "GroupBox1", 8, 62, 40, 29, "r ="),
                        Edit("Edit1", 80, 62, 50, 28, 1, 'r'),
                        Edit("Edit2", 160, 62, 50, 28, 2, 'a'),
                    }};
  EXPECT_EQ(WordsOf(layout, *layout.Find("Edit1")), (ControlWords{"", "Zadejte poměr r/a", ""}));
  EXPECT_EQ(WordsOf(layout, *layout.Find("Edit2")), (ControlWords{"", "Zadejte poměr r/a", ""}));
}

// The surface is named by the figure's sentence and described by the
// progress, both in its tooltip; the words change when the figure or the
// progress text does, a hundred times at most over a drawing of 1080 ticks.
TEST(SurfaceWords, FollowTheFigureAndItsProgressText) {
  const auto program = MakeProgram("inner_tracer");
  QuietForm run(*program);
  SurfaceWords surface(run.Form());
  const ControlWords empty{"Prázdný obrázek", "", ""};
  EXPECT_FALSE(surface.Follow());
  EXPECT_EQ(surface.Words(), empty);

  run.Start({"2", "6"});
  EXPECT_TRUE(surface.Follow());
  const std::string sentence =
      "Hypocykloida r : a = 1 : 3 je deltoida: 3 hroty, uzavře se po 1 oběhu odvalující se kružnice.";
  EXPECT_EQ(surface.Words(), (ControlWords{sentence, "Kreslí se, hotovo 0 %.", sentence + "\nKreslí se, hotovo 0 %."}));
  int changes = 0;
  for (int tick = 0; tick < 1080; ++tick) {
    run.Run(1);
    if (surface.Follow()) ++changes;
    if (tick == 89) {
      EXPECT_EQ(surface.Words().description, "Kreslí se, hotovo 25 %.");
    }
  }
  EXPECT_LE(changes, 100);
  EXPECT_EQ(surface.Words(), (ControlWords{sentence, "Křivka je uzavřená.", sentence + "\nKřivka je uzavřená."}));

  // Other inputs, another sentence; "Nové zadání" empties the surface.
  run.Start({"1", "4"});
  EXPECT_TRUE(surface.Follow());
  EXPECT_EQ(surface.Words().name.rfind("Hypocykloida r : a = 1 : 4 je asteroida", 0), 0u) << surface.Words().name;
  run.Form().Click("Button3");
  EXPECT_TRUE(surface.Follow());
  EXPECT_EQ(surface.Words(), empty);
}

}  // namespace
}  // namespace roulettes::testing
