// The figure in words in every language: the same facts as the Czech
// sentence (the curve, its ratio, its name, its cusps, after how many
// circuits it closes), in each language's words and plural forms; the
// progress, the announcements and the pace; and what a screen reader hears
// of a field, whose name stays the ratio's letter.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "programs/Programs.h"
#include "shell/core/ControlWords.h"
#include "shell/core/CurveDescription.h"
#include "shell/core/DrawingProgress.h"
#include "shell/core/Tempo.h"
#include "tests/Speaking.h"

namespace roulettes::testing {
namespace {

constexpr std::array<const char*, 6> kLanguages = {"cs", "sk", "uk", "en", "pl", "de"};
using InEach = std::array<const char*, kLanguages.size()>;

struct Sentence {
  const char* program;
  std::vector<std::int32_t> inputs;
  InEach said;
};

TEST(WordsInLanguages, TheFiguresSentenceTellsTheSameFacts) {
  const std::vector<Sentence> sentences = {
      {"inner_tracer",
       {1, 3},
       {"Hypocykloida r : a = 1 : 3 je deltoida: 3 hroty, uzavře se po 1 oběhu odvalující se kružnice.",
        "Hypocykloida r : a = 1 : 3 je deltoida: 3 hroty, uzavrie sa po 1 obehu odvaľujúcej sa kružnice.",
        "Гіпоциклоїда r : a = 1 : 3 — це дельтоїда: 3 точки звороту, замикається після 1 оберту кола, що котиться.",
        "Hypocycloid r : a = 1 : 3 is a deltoid: 3 cusps, closes after 1 circuit of the rolling circle.",
        "Hipocykloida r : a = 1 : 3 to deltoida: 3 ostrza, zamyka się po 1 obiegu toczącego się okręgu.",
        "Hypozykloide r : a = 1 : 3 ist eine Deltoide: 3 Spitzen, schließt sich nach 1 Umlauf des rollenden "
        "Kreises."}},
      {"inner_tracer",
       {1, 4},
       {"Hypocykloida r : a = 1 : 4 je asteroida: 4 hroty, uzavře se po 1 oběhu odvalující se kružnice.",
        "Hypocykloida r : a = 1 : 4 je asteroida: 4 hroty, uzavrie sa po 1 obehu odvaľujúcej sa kružnice.",
        "Гіпоциклоїда r : a = 1 : 4 — це астроїда: 4 точки звороту, замикається після 1 оберту кола, що котиться.",
        "Hypocycloid r : a = 1 : 4 is an astroid: 4 cusps, closes after 1 circuit of the rolling circle.",
        "Hipocykloida r : a = 1 : 4 to asteroida: 4 ostrza, zamyka się po 1 obiegu toczącego się okręgu.",
        "Hypozykloide r : a = 1 : 4 ist eine Astroide: 4 Spitzen, schließt sich nach 1 Umlauf des rollenden "
        "Kreises."}},
      {"outer_tracer",
       {1, 1},
       {"Epicykloida r : a = 1 : 1 je kardioida: 1 hrot, uzavře se po 1 oběhu odvalující se kružnice.",
        "Epicykloida r : a = 1 : 1 je kardioida: 1 hrot, uzavrie sa po 1 obehu odvaľujúcej sa kružnice.",
        "Епіциклоїда r : a = 1 : 1 — це кардіоїда: 1 точка звороту, замикається після 1 оберту кола, що котиться.",
        "Epicycloid r : a = 1 : 1 is a cardioid: 1 cusp, closes after 1 circuit of the rolling circle.",
        "Epicykloida r : a = 1 : 1 to kardioida: 1 ostrze, zamyka się po 1 obiegu toczącego się okręgu.",
        "Epizykloide r : a = 1 : 1 ist eine Kardioide: 1 Spitze, schließt sich nach 1 Umlauf des rollenden "
        "Kreises."}},
      {"outer_tracer",
       {1, 2},
       {"Epicykloida r : a = 1 : 2 je nefroida: 2 hroty, uzavře se po 1 oběhu odvalující se kružnice.",
        "Epicykloida r : a = 1 : 2 je nefroida: 2 hroty, uzavrie sa po 1 obehu odvaľujúcej sa kružnice.",
        "Епіциклоїда r : a = 1 : 2 — це нефроїда: 2 точки звороту, замикається після 1 оберту кола, що котиться.",
        "Epicycloid r : a = 1 : 2 is a nephroid: 2 cusps, closes after 1 circuit of the rolling circle.",
        "Epicykloida r : a = 1 : 2 to nefroida: 2 ostrza, zamyka się po 1 obiegu toczącego się okręgu.",
        "Epizykloide r : a = 1 : 2 ist eine Nephroide: 2 Spitzen, schließt sich nach 1 Umlauf des rollenden "
        "Kreises."}},
      {"inner_tracer",
       {2, 5},
       {"Hypocykloida r : a = 2 : 5: 5 hrotů, uzavře se po 2 obězích odvalující se kružnice.",
        "Hypocykloida r : a = 2 : 5: 5 hrotov, uzavrie sa po 2 obehoch odvaľujúcej sa kružnice.",
        "Гіпоциклоїда r : a = 2 : 5: 5 точок звороту, замикається після 2 обертів кола, що котиться.",
        "Hypocycloid r : a = 2 : 5: 5 cusps, closes after 2 circuits of the rolling circle.",
        "Hipocykloida r : a = 2 : 5: 5 ostrzy, zamyka się po 2 obiegach toczącego się okręgu.",
        "Hypozykloide r : a = 2 : 5: 5 Spitzen, schließt sich nach 2 Umläufen des rollenden Kreises."}},
  };
  for (const Sentence& sentence : sentences) {
    const std::optional<CurveDescription> facts = MakeProgram(sentence.program)->Describe(sentence.inputs);
    ASSERT_TRUE(facts.has_value()) << sentence.program;
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
      const Speaking speaking(kLanguages[i]);
      ASSERT_TRUE(speaking) << kLanguages[i];
      EXPECT_EQ(DescriptionText(*facts), sentence.said[i]) << sentence.program << " in " << kLanguages[i];
    }
  }
}

// What the live region says and the surface's description shows, at 40 %
// of a drawing and as it ends: its curve closed, or an animation over.
TEST(WordsInLanguages, TheProgressAndTheAnnouncements) {
  struct Said {
    const char *running, *closed, *ended, *started, *closing;
  };
  const std::array<Said, kLanguages.size()> said = {{
      {"Kreslí se, hotovo 40 %.", "Křivka je uzavřená.", "Kreslení skončilo.", "Kreslení začalo.",
       "Křivka se uzavřela."},
      {"Kreslí sa, hotovo 40 %.", "Krivka je uzavretá.", "Kreslenie skončilo.", "Kreslenie sa začalo.",
       "Krivka sa uzavrela."},
      {"Малюється, готово 40 %.", "Крива замкнена.", "Малювання завершено.", "Малювання почалося.",
       "Крива замкнулася."},
      {"Drawing, 40% done.", "The curve is closed.", "Drawing finished.", "Drawing started.", "The curve has closed."},
      {"Rysowanie, gotowe 40%.", "Krzywa jest zamknięta.", "Rysowanie zakończone.", "Rysowanie rozpoczęte.",
       "Krzywa się zamknęła."},
      {"Wird gezeichnet, 40 % fertig.", "Die Kurve ist geschlossen.", "Zeichnen beendet.", "Zeichnen begonnen.",
       "Die Kurve hat sich geschlossen."},
  }};
  const DrawingProgress idle{}, running{40, 100, true}, closed{100, 100, true}, ended{100, 100, false};
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const Speaking speaking(kLanguages[i]);
    EXPECT_EQ(ProgressText(running), said[i].running) << kLanguages[i];
    EXPECT_EQ(ProgressText(closed), said[i].closed) << kLanguages[i];
    EXPECT_EQ(ProgressText(ended), said[i].ended) << kLanguages[i];
    EXPECT_EQ(ProgressAnnouncement(idle, running), said[i].started) << kLanguages[i];
    EXPECT_EQ(ProgressAnnouncement(running, closed), said[i].closing) << kLanguages[i];
    EXPECT_EQ(ProgressAnnouncement(running, ended), said[i].ended) << kLanguages[i];
  }
}

TEST(WordsInLanguages, ThePaceKeepsItsTempo) {
  const Tempo doubled = Tempo().Faster();
  const std::array<std::array<const char*, 2>, kLanguages.size()> said = {{
      {"Rychlost 2×", "Pozastaveno, rychlost 2×"},
      {"Rýchlosť 2×", "Pozastavené, rýchlosť 2×"},
      {"Швидкість 2×", "Пауза, швидкість 2×"},
      {"Speed 2×", "Paused, speed 2×"},
      {"Prędkość 2×", "Wstrzymano, prędkość 2×"},
      {"Tempo 2×", "Angehalten, Tempo 2×"},
  }};
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const Speaking speaking(kLanguages[i]);
    EXPECT_EQ(PaceText(doubled, false), said[i][0]) << kLanguages[i];
    EXPECT_EQ(PaceText(doubled, true), said[i][1]) << kLanguages[i];
  }
}

// A field keeps the ratio's letter as its name, and the instruction above
// it in the language in use as its description.
TEST(WordsInLanguages, AFieldIsNamedByItsLetterAndDescribedInTheLanguage) {
  const InEach described = {"Zadejte poměr r/a",   "Zadajte pomer r/a", "Відношення r/a",
                            "Enter the ratio r/a", "Stosunek r/a",      "Verhältnis r/a"};
  const auto program = MakeProgram("inner_pen_tracer");
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const Speaking speaking(kLanguages[i]);
    const FormLayout& layout = InLanguage(program->Layout());
    EXPECT_EQ(WordsOf(layout, *layout.Find("Edit2")), (ControlWords{"a", described[i], ""})) << kLanguages[i];
  }
}

}  // namespace
}  // namespace roulettes::testing
