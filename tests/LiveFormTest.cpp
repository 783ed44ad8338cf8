// The live form under the window and the page: a link opened at its tempo,
// every command's standing in one answer, the picture's commands handed to
// the front end and the pace's run by the clock, what changed since the
// front end last asked (pixels, words, announcements, the pace's among
// them, the sound), the sound only once it is on, silent while paused and
// the driver's wav sample for sample, and each front end's choice of what
// becomes of late ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "programs/Programs.h"
#include "shell/core/Boxes.h"
#include "shell/headless/AnimationSound.h"
#include "shell/headless/LiveForm.h"
#include "tests/FixtureProgram.h"

namespace roulettes::testing {
namespace {

// A front end as a test sees one: the fields in memory, the boxes' texts,
// the picture's commands heard, not run.
struct Front : LiveHost {
  std::string FieldText(const std::string& field) override { return fields[field]; }
  void SetFieldText(const std::string& field, const std::string& text) override { fields[field] = text; }
  void SetFocus(const std::string&) override {}
  void SetImageVisible(bool) override {}
  void SurfaceMade(Canvas&, const PictureRecord&) override {}
  void RepaintImage() override {}
  void SetButtonEnabled(const std::string&, bool) override {}
  void EndProgram() override {}
  Answer ShowBox(const Box& box) override {
    boxes.push_back(box.text);
    return box.kind == BoxKind::Confirm ? answer : Answer::Ok;
  }
  void ScheduleSlice() override {}
  bool Offers(Command command) const override { return command != Command::Animation || animates; }
  bool Busy(Command) const override { return busy; }
  void RunPicture(Command command) override { ran.push_back(command); }

  std::map<std::string, std::string> fields;
  std::vector<std::string> boxes;
  Answer answer = Answer::No;
  bool animates = true;  // a desktop's; a page makes no animation
  bool busy = false;
  std::vector<Command> ran;
};

// A registered program's live form, with its front end.
struct Live {
  explicit Live(const char* name, LateTicks late = LateTicks::Delivered)
      : program(MakeProgram(name)), form(*program, front, name, late) {}
  // Types r : a and presses "OK".
  void Ok(const char* r, const char* a) {
    front.fields["Edit1"] = r;
    front.fields["Edit2"] = a;
    form.Form().Click("Button1");
  }

  std::unique_ptr<CurveProgram> program;
  Front front;
  LiveForm form;
};

// Each command as the menu would show it, hidden ones left out: "+" can be
// chosen, "-" not, "✓" ticked.
std::string Shown(const LiveStatus& status) {
  std::string shown;
  for (const CommandEntry& entry : Commands()) {
    const CommandState& state = status.Of(entry.command);
    if (!state.shown) continue;
    shown += std::string(entry.name) + (state.enabled ? "+" : "-") + (state.checked ? "✓" : "") + " ";
  }
  return shown;
}

TEST(LiveFormLink, OpensItsFigureAtTheTempoItAsksForCountedFromThen) {
  struct Case {
    const char* link;
    bool opens;
    const char* pace;
    const char* shown;     // the link of the figure on show
    long long form_time;  // at real time 300, the link opened at 200
    const char* note;     // what the window says over itself
  };
  // A tempo that is not one of the steps still opens the figure, at 1×,
  // and the window says why.
  const char* refused = "Tempo 3 program nezná (zná 0.25, 0.5, 1, 2, 5, 10), kreslí rychlostí 1×.";
  const Case cases[] = {
      {"r:a=1:3", true, "Rychlost 1×", "r:a=1:3", 300, ""},
      {"r:a=1:3&tempo=10", true, "Rychlost 10×", "r:a=1:3&tempo=10", 1200, ""},
      {"r:a=1:3&tempo=0.25", true, "Rychlost ¼×", "r:a=1:3&tempo=0.25", 225, ""},
      {"r:a=1:3&tempo=3", true, "Rychlost 1×", "r:a=1:3", 300, refused},
      {"tempo=3&r:a=1:3", true, "Rychlost 1×", "r:a=1:3", 300, refused},
      {"r:a=1:3&tempo=", true, "Rychlost 1×", "r:a=1:3", 300,
       "Tempo „“ program nezná (zná 0.25, 0.5, 1, 2, 5, 10), kreslí rychlostí 1×."},
      {"tempo=3", false, "Rychlost 1×", "", 300, ""},
      {"r:a=1:3&tempo=3&tempo=10", false, "Rychlost 1×", "", 300, ""},
      {"q:r=1:3&tempo=10", false, "Rychlost 1×", "", 300, ""},
      {"q:r=1:3&tempo=3", false, "Rychlost 1×", "", 300, ""},
  };
  for (const Case& c : cases) {
    Live live("inner_tracer");
    EXPECT_EQ(live.form.OpenLink(c.link, 200), c.opens) << c.link;
    const LiveStatus status = live.form.Status();
    EXPECT_EQ(status.pace, c.pace) << c.link;
    EXPECT_EQ(status.link, c.shown) << c.link;
    EXPECT_EQ(live.front.fields["Edit2"], c.opens ? "3" : "") << c.link;
    EXPECT_EQ(live.form.News().note, c.note) << c.link;
    EXPECT_EQ(live.form.News().note, "") << c.link << ": said once";
    live.form.RunTo(300);
    EXPECT_EQ(live.form.Clock().Now(), c.form_time) << c.link;
  }
}

TEST(LiveFormStatus, SaysHowEveryCommandStandsInOneAnswer) {
  struct Case {
    const char* what;
    bool animates, ok, busy, paused, emptied;
    const char* commands;
    const char* pace;
    const char* link;
  };
  const Case cases[] = {
      {"a fresh window", true, false, false, false, false,
       "copy- save- animation- print- sound+ pause+ step- slower+ faster+ ", "Rychlost 1×", ""},
      {"after OK", true, true, false, false, false,
       "copy+ save+ animation+ print+ sound+ pause+ step- slower+ faster+ ", "Rychlost 1×", "r:a=1:3"},
      {"paused", true, true, false, true, false,
       "copy+ save+ animation+ print+ sound+ pause+✓ step+ slower+ faster+ ", "Pozastaveno, rychlost 1×", "r:a=1:3"},
      {"an animation being saved", true, true, true, false, false,
       "copy+ save+ animation- print+ sound+ pause+ step- slower+ faster+ ", "Rychlost 1×", "r:a=1:3"},
      {"a page after OK", false, true, false, false, false, "copy+ save+ print+ sound+ pause+ step- slower+ faster+ ",
       "Rychlost 1×", "r:a=1:3"},
      {"after Nové zadání", true, true, false, false, true,
       "copy- save- animation- print- sound+ pause+ step- slower+ faster+ ", "Rychlost 1×", ""},
  };
  for (const Case& c : cases) {
    Live live("inner_tracer");
    live.front.animates = c.animates;
    live.front.busy = c.busy;
    if (c.ok) live.Ok("1", "3");
    if (c.paused) {
      ASSERT_TRUE(live.form.Run(Command::Pause, 0)) << c.what;
    }
    if (c.emptied) live.form.Form().Click("Button3");
    const LiveStatus status = live.form.Status();
    EXPECT_EQ(Shown(status), c.commands) << c.what;
    EXPECT_EQ(status.pace, c.pace) << c.what;
    EXPECT_EQ(status.link, c.link) << c.what;
    for (const CommandEntry& entry : Commands()) {
      EXPECT_EQ(live.form.StateOf(entry.command).enabled, status.Of(entry.command).enabled) << c.what;
    }
  }
}

TEST(LiveFormCommands, ThePicturesGoToTheFrontEndAndThePacesToTheClock) {
  Live live("inner_tracer");
  EXPECT_FALSE(live.form.Run(Command::Copy, 0));  // nothing on show yet
  live.Ok("1", "3");
  EXPECT_TRUE(live.form.Run(Command::Copy, 0));
  EXPECT_TRUE(live.form.Run(Command::Print, 0));
  live.front.busy = true;
  EXPECT_FALSE(live.form.Run(Command::Animation, 0));
  EXPECT_TRUE(live.form.Run(Command::Pause, 0));
  EXPECT_TRUE(live.form.Clock().Paused());
  EXPECT_TRUE(live.form.Run(Command::Pause, 0));
  EXPECT_FALSE(live.form.Run(Command::Step, 0));  // running again: no step
  EXPECT_EQ(live.front.ran, (std::vector<Command>{Command::Copy, Command::Print}));

  // Once the program ended, nothing more ticks and no command runs.
  live.front.answer = Answer::Yes;
  live.form.Form().Click("Button2");
  EXPECT_EQ(live.form.NextDue(), PacedClock::kNever);
  EXPECT_FALSE(live.form.Run(Command::Pause, 0));
  EXPECT_FALSE(live.form.Run(Command::Copy, 0));
  EXPECT_EQ(live.front.ran.size(), 2u);
}

TEST(LiveFormNews, TellsWhatChangedSinceTheFrontEndLastAsked) {
  Live live("inner_tracer");
  LiveNews news = live.form.News();
  EXPECT_TRUE(news.changed.Empty());
  ASSERT_TRUE(news.words) << "the first time";
  EXPECT_EQ(news.words->name, "Prázdný obrázek");
  EXPECT_EQ(news.announcement, "");
  news = live.form.News();
  EXPECT_TRUE(news.changed.Empty());
  EXPECT_FALSE(news.words);

  live.Ok("1", "3");
  news = live.form.News();
  const Rect ok = news.changed;
  EXPECT_FALSE(ok.Empty());
  ASSERT_TRUE(news.words);
  EXPECT_EQ(news.words->name,
            "Hypocykloida r : a = 1 : 3 je deltoida: 3 hroty, uzavře se po 1 oběhu odvalující se kružnice.");
  EXPECT_EQ(news.words->description, "Kreslí se, hotovo 0 %.");
  EXPECT_EQ(news.announcement, "Kreslení začalo.");
  news = live.form.News();
  EXPECT_TRUE(news.changed.Empty());
  EXPECT_FALSE(news.words);
  EXPECT_EQ(news.announcement, "");

  // A tick: its few pixels, no new words within the same percent.
  live.form.RunTo(10);
  news = live.form.News();
  EXPECT_FALSE(news.changed.Empty());
  EXPECT_LT(news.changed.right - news.changed.left, (ok.right - ok.left) / 4);
  EXPECT_FALSE(news.words);
  EXPECT_EQ(news.announcement, "");

  // To the end: the closing is said once.
  live.form.RunTo(10000);
  news = live.form.News();
  ASSERT_TRUE(news.words);
  EXPECT_EQ(news.words->description, "Křivka je uzavřená.");
  EXPECT_EQ(news.announcement, "Křivka se uzavřela.");
  live.form.RunTo(11000);
  EXPECT_EQ(live.form.News().announcement, "");
}

// What a course page is told: each figure "OK" begins, the same again too,
// with its ratios, sentence and link; and the link of one whose curve closes,
// once, at the tempo of the moment. A curve that does not close tells nothing.
TEST(LiveFormNews, TellsEachFigureBegunAndEachCurveClosed) {
  using Ratios = std::vector<std::pair<std::string, std::string>>;
  Live live("inner_tracer");
  EXPECT_FALSE(live.form.News().figure);
  live.Ok("1", "3");
  LiveNews news = live.form.News();
  ASSERT_TRUE(news.figure);
  EXPECT_EQ(news.figure->ratios, (Ratios{{"r:a", "1:3"}}));
  EXPECT_EQ(news.figure->sentence, news.words->name);
  EXPECT_EQ(news.figure->link, "r:a=1:3");
  EXPECT_FALSE(news.closed);
  EXPECT_FALSE(live.form.News().figure) << "once";
  live.form.Run(Command::Faster, 0);
  live.form.RunTo(10000);
  EXPECT_EQ(live.form.News().closed, "r:a=1:3&tempo=2");
  live.form.RunTo(11000);
  EXPECT_FALSE(live.form.News().closed) << "once";
  live.form.Form().Click("Button1");
  news = live.form.News();
  ASSERT_TRUE(news.figure) << "the same figure again";
  EXPECT_EQ(news.figure->link, "r:a=1:3&tempo=2");
  live.Ok("x", "3");  // not a figure: a bad value's box
  EXPECT_FALSE(live.form.News().figure);

  Live pen("inner_pen_tracer");
  pen.front.fields = {{"Edit1", "1"}, {"Edit2", "4"}, {"Edit3", "2"}, {"Edit4", "1"}};
  pen.form.Form().Click("Button1");
  EXPECT_EQ(pen.form.News().figure->ratios, (Ratios{{"r:a", "1:4"}, {"d:r", "2:1"}}));

  Live line("line_tracer");
  line.Ok("2", "1");
  EXPECT_TRUE(line.form.News().figure);
  line.form.RunTo(100000);
  EXPECT_FALSE(line.form.News().closed);
}

TEST(LiveFormNews, SaysEveryChangeOfPaceInAFewWords) {
  Live live("inner_tracer");
  live.Ok("1", "3");
  live.form.News();
  // Each command, then what the next news says.
  const std::pair<std::vector<Command>, const char*> steps[] = {
      {{Command::Pause}, "Pozastaveno"},
      {{Command::Step}, "Krok vpřed"},
      {{Command::Faster}, "Pozastaveno, rychlost 2×"},
      {{Command::Pause}, "Pokračuje"},
      {{Command::Step}, ""},  // refused while running
      {{Command::Faster}, "Rychlost 5×"},
      {{Command::Slower}, "Rychlost 2×"},
      {{Command::Faster, Command::Faster}, "Rychlost 10×"},  // the pace of the moment, once
      {{Command::Faster}, ""},                               // none faster
      {{Command::Copy}, ""},
  };
  double now = 0;
  for (const auto& [commands, said] : steps) {
    for (const Command command : commands) live.form.Run(command, now += 10);
    EXPECT_EQ(live.form.News().announcement, said) << EntryOf(commands.front()).name;
  }
  // A drawing begun and paused before the front end asked: both, in order.
  Live again("inner_tracer");
  again.form.News();
  again.Ok("1", "3");
  again.form.Run(Command::Pause, 0);
  EXPECT_EQ(again.form.News().announcement, "Kreslení začalo. Pozastaveno");
}

// The frames the news' chunks cover, and whether any of them is heard.
struct SoundHeard {
  std::int64_t first = -1, end = -1;
  bool sounds = false;
};
SoundHeard Take(LiveForm& form) {
  SoundHeard heard;
  for (const SoundChunk& chunk : form.News().sound) {
    if (heard.first < 0) heard.first = chunk.at;
    heard.end = chunk.at + std::int64_t(chunk.samples.size() / 2);
    for (const std::int16_t sample : chunk.samples) heard.sounds = heard.sounds || sample != 0;
  }
  return heard;
}

TEST(LiveFormSound, NothingUntilTurnedOnThenSilentWhilePausedAndAStepPlaysTheStep) {
  Live live("inner_tracer");
  live.Ok("1", "3");
  live.form.RunTo(1000);
  EXPECT_FALSE(Take(live.form).sounds) << "off until the user turns it on";
  EXPECT_FALSE(live.form.Status().Of(Command::Sound).checked);

  ASSERT_TRUE(live.form.Run(Command::Sound, 1000));
  EXPECT_TRUE(live.form.Status().Of(Command::Sound).checked);
  live.form.RunTo(2000);
  SoundHeard heard = Take(live.form);
  EXPECT_TRUE(heard.sounds);
  // From the first tick after it was turned on, up to one tick ahead; its
  // frames counted from there.
  EXPECT_EQ(heard.first, FramesIn(1010));
  const std::int64_t tone_end = heard.first + FramesIn(1000);
  EXPECT_EQ(heard.end, tone_end);

  // A pause: the tone fades out over its ramp, then nothing.
  live.form.Run(Command::Pause, 2000);
  heard = Take(live.form);
  EXPECT_EQ(heard.first, tone_end);
  EXPECT_EQ(heard.end, tone_end + FramesIn(kRampMs));
  live.form.RunTo(5000);
  EXPECT_EQ(Take(live.form).first, -1) << "silent while paused";

  // A step: that one tick's stretch of tone, coming in and fading out.
  live.form.Run(Command::Step, 5000);
  heard = Take(live.form);
  EXPECT_TRUE(heard.sounds);
  EXPECT_EQ(heard.first, FramesIn(5000));
  EXPECT_EQ(heard.end, FramesIn(5000) + FramesIn(10) + FramesIn(kRampMs));
  live.form.RunTo(6000);
  EXPECT_EQ(Take(live.form).first, -1);

  // Running again, and off: it fades out, then nothing.
  live.form.Run(Command::Pause, 6000);
  live.form.RunTo(6500);
  EXPECT_TRUE(Take(live.form).sounds);
  ASSERT_TRUE(live.form.Run(Command::Sound, 6500));
  heard = Take(live.form);
  EXPECT_EQ(heard.end - heard.first, FramesIn(kRampMs));
  live.form.RunTo(8000);
  EXPECT_EQ(Take(live.form).first, -1);
}

TEST(LiveFormSound, ALinkTurnsItOnFromTheFiguresOkAndTheLinkSaysSo) {
  Live live("inner_tracer");
  live.form.RunTo(100);
  ASSERT_TRUE(live.form.OpenLink("r:a=1:3&sound=1&tempo=2", 100));
  EXPECT_TRUE(live.form.Status().Of(Command::Sound).checked);
  EXPECT_EQ(live.form.Status().link, "r:a=1:3&tempo=2&sound=1");
  // At 2×, the first tick after "OK" comes 5 ms later: the cusp it starts
  // on is heard from there.
  live.form.RunTo(110);
  EXPECT_EQ(Take(live.form).first, FramesIn(105));
  live.form.Run(Command::Sound, 110);
  EXPECT_EQ(live.form.Status().link, "r:a=1:3&tempo=2");
}

// What the window hands its output and the page its Web Audio is the
// driver's wav of the same figure, sample for sample, however often the
// front end tells the time: here at a screen's frames, 16 ms apart.
TEST(LiveFormSound, TheFrontEndsSamplesAreTheDriversWav) {
  constexpr long long kDrawingMs = 3450, kHeldMs = 2000;
  const auto driver = AnimationSound([] { return MakeProgram("inner_tracer"); }, {"1", "3"}, kDrawingMs, kHeldMs, true);
  ASSERT_TRUE(driver);
  Live live("inner_tracer");
  ASSERT_TRUE(live.form.OpenLink("r:a=1:3&sound=1", 0));
  std::vector<std::int16_t> made;
  for (double now = 0; now < double(kDrawingMs + kHeldMs); now += 16) {
    live.form.RunTo(now);
    for (const SoundChunk& chunk : live.form.News().sound) {
      const auto at = std::size_t(2 * chunk.at);
      made.resize(std::max(made.size(), at + chunk.samples.size()));
      std::copy(chunk.samples.begin(), chunk.samples.end(), made.begin() + std::ptrdiff_t(at));
    }
  }
  ASSERT_GT(made.size(), driver->size() / 2) << "the tone, the clicks and the chord";
  ASSERT_LE(made.size(), driver->size());
  EXPECT_TRUE(std::equal(made.begin(), made.end(), driver->begin()));
  EXPECT_TRUE(std::all_of(driver->begin() + std::ptrdiff_t(made.size()), driver->end(),
                          [](std::int16_t sample) { return sample == 0; }))
      << "then silence";
}

// The pace shows where a class sees it, after the window's caption, and the
// surface's description says that its drawing is paused.
TEST(LiveFormNews, TheTitleAndTheSurfaceTellThePace) {
  Live live("inner_tracer");
  EXPECT_EQ(live.form.News().title, "Hypocykloida") << "the first time";
  live.Ok("1", "3");
  EXPECT_EQ(live.form.News().title, std::nullopt) << "unchanged";
  const std::pair<Command, const char*> steps[] = {
      {Command::Pause, "Hypocykloida — pozastaveno"},
      {Command::Faster, "Hypocykloida — pozastaveno, 2×"},
      {Command::Pause, "Hypocykloida — 2×"},
      {Command::Faster, "Hypocykloida — 5×"},
      {Command::Faster, "Hypocykloida — 10×"},
      {Command::Slower, "Hypocykloida — 5×"},
  };
  double now = 0;
  for (const auto& [command, title] : steps) {
    live.form.Run(command, now += 10);
    EXPECT_EQ(live.form.News().title, title) << EntryOf(command).name;
  }
  live.form.Run(Command::Slower, now += 10);
  live.form.Run(Command::Slower, now += 10);
  EXPECT_EQ(live.form.News().title, "Hypocykloida");

  live.form.RunTo(now += 300);
  live.form.News();
  live.form.Run(Command::Pause, now += 10);
  const std::string done = std::to_string(FigureProgress(live.form.Form()).Percent()) + " %.";
  LiveNews news = live.form.News();
  ASSERT_TRUE(news.words);
  EXPECT_EQ(news.words->description, "Pozastaveno, hotovo " + done);
  live.form.Run(Command::Pause, now += 10);
  news = live.form.News();
  ASSERT_TRUE(news.words);
  EXPECT_EQ(news.words->description, "Kreslí se, hotovo " + done);
}

// FixtureProgram's Timer1 ticks every 10 ms; the front end is held up for a
// while and then tells the time.
TEST(LiveFormLateTicks, EachFrontEndChoosesWhatBecomesOfThem) {
  struct Case {
    LateTicks late;
    double held;
    int ticks;
  };
  const Case cases[] = {
      {LateTicks::Dropped, 10, 1},     {LateTicks::Dropped, 500, 1},     {LateTicks::CaughtUp, 500, 50},
      {LateTicks::CaughtUp, 1000, 100}, {LateTicks::CaughtUp, 5000, 1},   {LateTicks::Delivered, 5000, 500},
  };
  for (const Case& c : cases) {
    FixtureProgram program(10, 100000, 100000);
    Front front;
    LiveForm live(program, front, "fixture", c.late);
    live.Form().Click("Button1");
    live.RunTo(c.held);
    EXPECT_EQ(program.ticks[0], c.ticks) << int(c.late) << ", " << c.held << " ms";
  }
}

}  // namespace
}  // namespace roulettes::testing
