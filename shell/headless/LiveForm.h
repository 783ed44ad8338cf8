#pragma once
// One program's window while it runs, under every front end that shows one
// (the desktop's Window, the page's WebForm): it owns the form, the paced
// clock of its timers, the surface's words, the figure's sound while the
// user has it on, and the news for the user, and decides once what a link
// opens, at what tempo and with what sound, which command runs where and
// how each shows, how long a slice of drawing may take and what becomes of
// late ticks. The front end is its LiveHost: it forwards every
// event and the real time, shows what News() says changed, and runs the
// picture's commands it is handed. It reads no clock, draws nothing and
// knows no toolkit.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/core/Canvas.h"
#include "shell/core/Commands.h"
#include "shell/core/ControlWords.h"
#include "shell/core/CurveProgram.h"
#include "shell/core/CurveSound.h"
#include "shell/core/DrawingProgress.h"
#include "shell/core/FigureWords.h"
#include "shell/core/Form.h"
#include "shell/core/FormHost.h"
#include "shell/headless/PacedClock.h"

namespace roulettes {

// What becomes of the ticks that fell due while the front end was held up,
// the one thing about time that a front end chooses. A desktop's timers
// come on time unless the machine is busy, and a toolkit's timer drops what
// it missed: the window drops them too (Dropped). A browser delays the
// timers of a tab in the background, and of a busy page, by a second or
// more: a page catches up on up to a second of them, so that an animation
// keeps its length through a short hold-up, and starts afresh after a
// longer one (CaughtUp). A simulated clock, as the script driver's and a
// page's under test, is never late: every tick comes (Delivered).
enum class LateTicks { Dropped, CaughtUp, Delivered };

// The front end of a live form: the form's host, and the hand that runs the
// picture's commands (copy, save, animation, print).
class LiveHost : public FormHost {
 public:
  // A long drawing runs in slices of 6 ms, which leave room within one
  // 8 ms frame for the last piece and for putting what changed on the
  // screen.
  static constexpr std::chrono::microseconds kSliceTime{6000};
  std::chrono::microseconds SliceTime() const final { return kSliceTime; }

  // Whether the front end offers this picture command at all (a page makes
  // no animation), and whether one is still under way (an animation being
  // saved).
  virtual bool Offers(Command command) const = 0;
  virtual bool Busy(Command) const { return false; }
  // Runs a picture command the live form found can be chosen now.
  virtual void RunPicture(Command command) = 0;
};

// A figure "OK" (or "Start") began to draw: its ratios as a link names
// them, its sentence, its link at the tempo of the moment.
struct FigureNews {
  std::vector<std::pair<std::string, std::string>> ratios;
  std::string sentence;
  std::string link;
};

// What changed since the front end last asked.
struct LiveNews {
  Rect changed;  // the surface's changed pixels; empty when none
  // The surface's words, when they changed, and the first time.
  std::optional<ControlWords> words;
  // What to say politely, or nothing: a drawing began, the curve closed or
  // the drawing ended, and the pace changed, in that order.
  std::string announcement;
  // The sound to play, in order, each chunk at its frame on the sound's
  // clock, whose frame 0 is the live form's making: real time, at which a
  // chunk comes as its first frame is due, or up to one tick before.
  std::vector<SoundChunk> sound;
  // The window's title with its pace (TitleWithPace), when it changed, and
  // the first time.
  std::optional<std::string> title;
  // What the window says over itself once, or nothing: why a link's tempo
  // was not taken.
  std::string note;
  // A figure begun since; the link of one whose curve closed since.
  std::optional<FigureNews> figure;
  std::optional<std::string> closed;
};

// How everything the window offers stands now, in one answer.
struct LiveStatus {
  std::string pace;  // in words: "Rychlost 2×", "Pozastaveno, rychlost 2×"
  std::string link;  // of the figure on show at the tempo; empty without one
  std::vector<CommandState> commands;  // in the order of Commands()

  const CommandState& Of(Command command) const;
};

class LiveForm {
 public:
  // `title` captions the program's boxes (TForm1).
  LiveForm(CurveProgram& program, LiveHost& host, std::string title, LateTicks late);

  TForm1& Form() { return form_; }
  const TForm1& Form() const { return form_; }
  const PacedClock& Clock() const { return clock_; }

  // Every `now` is real time in milliseconds on the front end's clock,
  // counted from the live form's making.

  // Opens the figure a link names (TForm1::OpenFigureLink), at the tempo it
  // asks for; at 1× where that tempo is not one of Tempo's, saying why in
  // the news' note; false, and nothing done, for one that is not this
  // window's.
  bool OpenLink(std::string_view link, double now);
  // Delivers the ticks due by now, in order, each to the form.
  void RunTo(double now);
  // The real time of the next tick; PacedClock::kNever while paused and
  // once the program ended.
  double NextDue() const;

  // A command of the table, if it can be chosen now: the pace's by the
  // clock, the sound's here, the picture's by the host. False when it
  // could not.
  bool Run(Command command, double now);
  CommandState StateOf(Command command) const;
  LiveStatus Status() const;

  // What changed since the last call.
  LiveNews News();

 private:
  // A tick of the form's clock, which came at the real time `at`.
  void Tick(const std::string& timer, double at);
  void SetSound(bool on);

  LiveHost& host_;
  TForm1 form_;
  PacedClock clock_;
  SurfaceWords words_;
  bool words_told_ = false;
  DrawingProgress progress_;  // as last told
  int figures_told_ = 0;
  std::string pace_said_;     // since last told
  // Made when the user turns the sound on, none while it is off.
  std::optional<CurveSound> sound_;
  std::vector<SoundChunk> sound_made_;  // since last told
  std::string title_;         // as last told
  std::string note_;          // since last told
};

}  // namespace roulettes
