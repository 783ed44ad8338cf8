// A figure in a link: the words each window takes, and the window they open.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "programs/Programs.h"
#include "shell/core/FigureLink.h"
#include "shell/headless/QuietRun.h"
#include "tests/Speaking.h"

namespace roulettes::testing {
namespace {

using Inputs = std::optional<std::vector<std::string>>;

Inputs Read(const std::string& program, const std::string& link) {
  const auto figure = ReadFigureLink(link, MakeProgram(program)->Layout());
  return figure ? Inputs(figure->inputs) : std::nullopt;
}

TEST(FigureLink, NamesTheFieldsByTheWindowsOwnLetters) {
  struct Case {
    std::string program, link;
    Inputs inputs;
  };
  const std::vector<Case> cases = {
      {"inner_tracer", "r:a=2:7", Inputs({"2", "7"})},
      {"outer_roller", "r:a=-1:2147483648", Inputs({"-1", "2147483648"})},
      {"inner_pen_tracer", "r:a=1:4&d:r=2:1", Inputs({"1", "4", "2", "1"})},
      {"outer_pen_tracer", "d:r=3:2&r:a=1:2", Inputs({"1", "2", "3", "2"})},
      {"outer_pen_tracer", "d:r=3:2", Inputs({"", "", "3", "2"})},
      {"line_tracer", "d:a=3:2", Inputs({"3", "2"})},
      {"line_roller", "d:a=:", Inputs({"", ""})},
      {"wheel_animator", "start", Inputs(std::vector<std::string>{})},
      // Values as typed, whole numbers or not: the window answers them.
      {"inner_tracer", "r:a=x:%2033", Inputs({"x", " 33"})},
      {"inner_tracer", "r:a=%zz:1%", Inputs({"%zz", "1%"})},
      {"inner_tracer", "r:a=%00:1", Inputs({std::string(1, '\0'), "1"})},
      // As mail and chat programs pass a link on: its separators encoded too.
      {"inner_tracer", "r%3Aa%3D2%3A7", Inputs({"2", "7"})},
      {"inner_tracer", "r:a=2%3A7", Inputs({"2", "7"})},
      {"inner_pen_tracer", "r%3Aa%3D1%3A4%26d%3Ar%3D2%3A1", Inputs({"1", "4", "2", "1"})},
      {"inner_tracer", "r%3Aa%3D2%3A7%3A1", std::nullopt},
      {"inner_tracer", "d%3Aa%3D2%3A7", std::nullopt},
      // Not this window's words: the window opens empty.
      {"inner_tracer", "", std::nullopt},
      {"inner_tracer", "d:a=2:7", std::nullopt},
      {"inner_tracer", "R:A=2:7", std::nullopt},
      {"inner_tracer", "r:a=2", std::nullopt},
      {"inner_tracer", "r:a=2:7:1", std::nullopt},
      {"inner_tracer", "r:a", std::nullopt},
      {"inner_tracer", "r:a=2:7&", std::nullopt},
      {"inner_tracer", "r:a=2:7&r:a=1:3", std::nullopt},
      {"inner_tracer", "start", std::nullopt},
      {"wheel_animator", "start&start", std::nullopt},
      {"wheel_animator", "r:a=1:3", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.program, c.link), c.inputs) << c.program << " #" << c.link;
}

TEST(FigureLink, WrittenFromTheInputsReadsBackToThem) {
  struct Case {
    std::string program;
    std::vector<std::string> inputs;
    std::string link;
  };
  const std::vector<Case> cases = {
      {"inner_tracer", {"2", "7"}, "r:a=2:7"},
      {"inner_pen_tracer", {"1", "4", "2", "1"}, "r:a=1:4&d:r=2:1"},
      {"line_tracer", {" -3", "$1F"}, "d:a=%20-3:%241F"},
      {"outer_tracer", {"1&d:r=1", "2:3"}, "r:a=1%26d%3Ar%3D1:2%3A3"},
      {"inner_tracer", {"\xC4\x8D", std::string(1, '\0')}, "r:a=%C4%8D:%00"},
      {"wheel_animator", {}, "start"},
  };
  for (const Case& c : cases) {
    const FormLayout& layout = MakeProgram(c.program)->Layout();
    EXPECT_EQ(FigureLink(layout, c.inputs), c.link) << c.program;
    EXPECT_EQ(Read(c.program, c.link), Inputs(c.inputs)) << c.program << " #" << c.link;
  }
}

// A link may ask for a tempo, once, as one of Tempo's texts; a tempo that
// is not one is left out, and a tempo alone makes the link not the window's.
TEST(FigureLink, CarriesTheTempoOfTheFigure) {
  struct Case {
    std::string program, link;
    Inputs inputs;
    std::string tempo;
  };
  const std::vector<Case> cases = {
      {"outer_tracer", "r:a=99:100&tempo=10", Inputs({"99", "100"}), "10"},
      {"inner_tracer", "tempo=0.25&r:a=1:3", Inputs({"1", "3"}), "0.25"},
      {"inner_tracer", "r:a=1:3&tempo=0.5", Inputs({"1", "3"}), "0.5"},
      {"inner_tracer", "r:a=1:3&tempo=1", Inputs({"1", "3"}), "1"},
      {"inner_tracer", "r:a=1:3", Inputs({"1", "3"}), "1"},
      {"inner_pen_tracer", "r:a=1:4&tempo=5&d:r=2:1", Inputs({"1", "4", "2", "1"}), "5"},
      {"wheel_animator", "start&tempo=2", Inputs(std::vector<std::string>{}), "2"},
      // A tempo the window does not have: the figure at 1×.
      {"inner_tracer", "r:a=1:3&tempo=3", Inputs({"1", "3"}), "1"},
      {"inner_tracer", "r:a=1:3&tempo=0", Inputs({"1", "3"}), "1"},
      {"inner_tracer", "r:a=1:3&tempo=0.250", Inputs({"1", "3"}), "1"},
      {"inner_tracer", "tempo=1/4&r:a=1:3", Inputs({"1", "3"}), "1"},
      {"inner_tracer", "r:a=1:3&tempo=", Inputs({"1", "3"}), "1"},
      {"inner_tracer", "r:a=1:3&tempo", Inputs({"1", "3"}), "1"},
      {"inner_tracer", "r:a=1:3&tempo=%31%30", Inputs({"1", "3"}), "10"},
      {"inner_tracer", "r:a=1:3&Tempo=2", std::nullopt, ""},
      {"inner_tracer", "r:a=1:3&tempo=2&tempo=2", std::nullopt, ""},
      {"inner_tracer", "tempo=10", std::nullopt, ""},
      {"wheel_animator", "tempo=10", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const auto figure = ReadFigureLink(c.link, MakeProgram(c.program)->Layout());
    EXPECT_EQ(figure ? Inputs(figure->inputs) : std::nullopt, c.inputs) << c.program << " #" << c.link;
    if (figure) {
      EXPECT_EQ(figure->tempo.LinkText(), c.tempo) << c.program << " #" << c.link;
    }
  }
  // Written: none at 1×, and read back to the tempo it was written at.
  const FormLayout& inner = MakeProgram("inner_tracer")->Layout();
  EXPECT_EQ(FigureLink(inner, {"99", "100"}), "r:a=99:100");
  EXPECT_EQ(FigureLink(inner, {"99", "100"}, Tempo()), "r:a=99:100");
  const Tempo fastest = Tempo().Faster().Faster().Faster();
  EXPECT_EQ(FigureLink(inner, {"99", "100"}, fastest), "r:a=99:100&tempo=10");
  EXPECT_EQ(ReadFigureLink("r:a=99:100&tempo=10", inner)->tempo, fastest);
  const Tempo quarter = Tempo().Slower().Slower();
  EXPECT_EQ(FigureLink(MakeProgram("wheel_animator")->Layout(), {}, quarter), "start&tempo=0.25");
  // The window opens the figure and tells the tempo to its clock.
  const auto program = MakeProgram("inner_tracer");
  QuietForm quiet(*program);
  EXPECT_EQ(quiet.Form().OpenFigureLink("r:a=2:7&tempo=10"), fastest);
  EXPECT_EQ(quiet.Form().FigureLinkShown(), "r:a=2:7");
  EXPECT_EQ(quiet.Form().FigureLinkShown(fastest), "r:a=2:7&tempo=10");
}

// A link may ask for the sound, once, as "sound=1", with a figure; written
// only where the sound is on, after the tempo.
TEST(FigureLink, CarriesTheSound) {
  struct Case {
    std::string program, link;
    Inputs inputs;
    bool sound;
  };
  const std::vector<Case> cases = {
      {"inner_tracer", "r:a=1:3&sound=1", Inputs({"1", "3"}), true},
      {"inner_tracer", "sound=1&tempo=10&r:a=1:3", Inputs({"1", "3"}), true},
      {"wheel_animator", "start&sound=1", Inputs(std::vector<std::string>{}), true},
      {"inner_tracer", "r:a=1:3", Inputs({"1", "3"}), false},
      {"inner_tracer", "r:a=1:3&sound=0", std::nullopt, false},
      {"inner_tracer", "r:a=1:3&sound=yes", std::nullopt, false},
      {"inner_tracer", "r:a=1:3&sound", std::nullopt, false},
      {"inner_tracer", "r:a=1:3&sound=1&sound=1", std::nullopt, false},
      {"inner_tracer", "sound=1", std::nullopt, false},
      {"wheel_animator", "sound=1&tempo=2", std::nullopt, false},
  };
  for (const Case& c : cases) {
    const auto figure = ReadFigureLink(c.link, MakeProgram(c.program)->Layout());
    EXPECT_EQ(figure ? Inputs(figure->inputs) : std::nullopt, c.inputs) << c.program << " #" << c.link;
    if (figure) {
      EXPECT_EQ(figure->sound, c.sound) << c.program << " #" << c.link;
    }
  }
  const FormLayout& inner = MakeProgram("inner_tracer")->Layout();
  const Tempo fastest = Tempo().Faster().Faster().Faster();
  EXPECT_EQ(FigureLink(inner, {"1", "3"}, Tempo(), {}, true), "r:a=1:3&sound=1");
  EXPECT_EQ(FigureLink(inner, {"1", "3"}, fastest, {}, true), "r:a=1:3&tempo=10&sound=1");
  EXPECT_EQ(FigureLink(inner, {"1", "3"}, fastest, {}, false), "r:a=1:3&tempo=10");
  EXPECT_EQ(FigureLink(MakeProgram("wheel_animator")->Layout(), {}, Tempo(), {}, true), "start&sound=1");
  EXPECT_EQ(FigureLink(inner, {"1", "3"}, Tempo(), "uk", true), "r:a=1:3&sound=1&lang=uk");
}

// Opened from a link, a window is as if the texts were typed and "OK"
// pressed: the same picture, the same box for a bad value, and nothing at
// all for words that are not its own.
TEST(FigureLink, OpensTheWindowAsTypingAndPressingWould) {
  struct Case {
    std::string program, link;
    std::vector<std::string> typed;
    bool opens;
  };
  const std::vector<Case> cases = {
      {"inner_tracer", "r:a=1:3", {"1", "3"}, true},
      {"inner_pen_tracer", "r:a=1:4&d:r=2:1", {"1", "4", "2", "1"}, true},
      {"wheel_animator", "start", {}, true},
      {"inner_tracer", "r:a=x:3", {"x", "3"}, true},
      {"line_tracer", "d:a=3:0", {"3", "0"}, true},
      {"inner_tracer", "q:a=1:3", {}, false},
  };
  for (const Case& c : cases) {
    const auto linked = MakeProgram(c.program);
    QuietForm quiet(*linked);
    EXPECT_EQ(quiet.Form().OpenFigureLink(c.link).has_value(), c.opens) << c.link;
    quiet.Run(50);
    if (!c.opens) {
      EXPECT_EQ(quiet.Surface(), nullptr) << c.link;
      EXPECT_EQ(quiet.Boxes(), 0) << c.link;
      continue;
    }
    const auto program = MakeProgram(c.program);
    QuietForm typed(*program);
    typed.Start(c.typed);
    typed.Run(50);
    EXPECT_EQ(quiet.Boxes(), typed.Boxes()) << c.link;
    EXPECT_EQ(linked->State(), program->State()) << c.link;
    const Canvas* surface = quiet.Form().Surface();
    const Canvas* expected = typed.Form().Surface();
    ASSERT_EQ(surface == nullptr, expected == nullptr) << c.link;
    if (surface) {
      const std::size_t pixels = std::size_t(surface->ClientWidth()) * surface->ClientHeight();
      EXPECT_TRUE(std::equal(surface->Bits(), surface->Bits() + pixels, expected->Bits())) << c.link;
    }
    // The window shows the link of what it drew, and none after a bad value.
    EXPECT_EQ(quiet.Form().FigureLinkShown(), typed.Boxes() == 0 ? c.link : "") << c.link;
  }
}

// A link may name the language it is shown in ("lang=uk"), which the front
// end puts in use before the window; the window's words skip it, and a
// language alone names no figure. A window shows the link in the language
// in use, Czech, the default, going without saying.
TEST(FigureLink, CarriesTheLanguage) {
  struct Case {
    std::string program, link;
    Inputs inputs;
    std::string language, without;
  };
  const std::vector<Case> cases = {
      {"inner_tracer", "r:a=1:3&lang=uk", Inputs({"1", "3"}), "uk", "r:a=1:3"},
      {"inner_pen_tracer", "lang=de&r:a=1:4&tempo=2&d:r=2:1", Inputs({"1", "4", "2", "1"}), "de",
       "r:a=1:4&tempo=2&d:r=2:1"},
      {"wheel_animator", "start&lang=en", Inputs(std::vector<std::string>{}), "en", "start"},
      // One the suite does not speak is the front end's to pass over.
      {"inner_tracer", "r:a=1:3&lang=fr", Inputs({"1", "3"}), "fr", "r:a=1:3"},
      {"inner_tracer", "r:a=1:3", Inputs({"1", "3"}), "", "r:a=1:3"},
      {"inner_tracer", "lang=uk", std::nullopt, "uk", ""},
      {"inner_tracer", "r:a=1:3&lang=uk&lang=sk", std::nullopt, "sk", "r:a=1:3"},
      {"inner_tracer", "r:a=1:3&lang", std::nullopt, "", "r:a=1:3&lang"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Read(c.program, c.link), c.inputs) << c.program << " #" << c.link;
    EXPECT_EQ(LinkLanguage(c.link), c.language) << c.link;
    EXPECT_EQ(WithoutLanguage(c.link), c.without) << c.link;
  }
  const FormLayout& inner = MakeProgram("inner_tracer")->Layout();
  EXPECT_EQ(FigureLink(inner, {"1", "3"}, Tempo().Faster(), "uk"), "r:a=1:3&tempo=2&lang=uk");
  EXPECT_EQ(WithLanguage("r:a=1:3&lang=uk", "de"), "r:a=1:3&lang=de");
  EXPECT_EQ(WithLanguage("r:a=1:3&lang=uk", "cs"), "r:a=1:3");
  EXPECT_EQ(WithLanguage("", "pl"), "lang=pl");
  EXPECT_EQ(WithLanguage("lang=pl", "cs"), "");

  const auto program = MakeProgram("inner_tracer");
  QuietForm czech(*program);
  EXPECT_EQ(czech.Form().FigureLinkShown(), "");
  const Speaking ukrainian("uk");
  const auto again = MakeProgram("inner_tracer");
  QuietForm quiet(*again);
  EXPECT_EQ(quiet.Form().FigureLinkShown(), "lang=uk") << "no figure, the language";
  ASSERT_TRUE(quiet.Form().OpenFigureLink("r:a=2:7&lang=uk").has_value());
  EXPECT_EQ(quiet.Form().FigureLinkShown(Tempo().Faster()), "r:a=2:7&tempo=2&lang=uk");
}

TEST(FigureLink, NewInputClearsTheLinkShown) {
  const auto program = MakeProgram("inner_tracer");
  QuietForm quiet(*program);
  ASSERT_TRUE(quiet.Form().OpenFigureLink("r:a=2:7").has_value());
  EXPECT_EQ(quiet.Form().FigureLinkShown(), "r:a=2:7");
  quiet.Form().Click("Button3");
  EXPECT_EQ(quiet.Form().FigureLinkShown(), "");
}

}  // namespace
}  // namespace roulettes::testing
