#pragma once
// The time of a form's timers as a window runs them: told the real time,
// it moves the form's time by the real time passed times its tempo, and
// nothing while paused, and delivers what falls due (TimerClock); a step
// delivers the next due tick alone. Only the pace changes: the ticks come in
// the same order and at the same form times at every tempo, and a pause
// loses none, so after n ticks the picture is the same. It opens at 1×,
// running. Real time is in milliseconds from the clock's making, told by
// the front end (the window's elapsed timer, the page's frames); it reads
// no clock of its own.
//
// The pace commands (Command::Pause, Step, Slower, Faster) are its own:
// Run() decides them and StateOf() how they show. The picture's commands
// the live form hands to its front end (LiveForm).

#include <functional>
#include <limits>
#include <string>

#include "shell/core/Commands.h"
#include "shell/core/Form.h"
#include "shell/core/Layout.h"
#include "shell/core/Tempo.h"
#include "shell/headless/TimerClock.h"

namespace roulettes {

class PacedClock {
 public:
  using Tick = std::function<void(const std::string&)>;
  using Ended = std::function<bool()>;
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  // `restart_after`, in real milliseconds: as TimerClock's, a timer held
  // back further than that after one late tick starts afresh. Faster than
  // 1×, a timer may besides fall behind by one of its own intervals of real
  // time, as far as it may at 1×: its ticks come a tenth as far apart at
  // 10×, and a window held up for a millisecond or two catches up on them
  // rather than dropping them. With 0, a timer drops its late ticks as a
  // toolkit's timer does.
  explicit PacedClock(const FormLayout& layout, long long restart_after = TimerClock::kEnd);

  // Delivers every tick due by the real time `now`, each to `tick`, or to
  // the form's TimerTick; stops at once when `ended` says the program ended.
  // Nothing while paused.
  void RunTo(double now, const Tick& tick, const Ended& ended = {});
  void RunTo(double now, TForm1& form, const Ended& ended = {});
  // The real time at which the next tick falls due at the present tempo;
  // kNever while paused.
  double NextDue() const;

  // A pace command at the real time `now`; false, and nothing done, for a
  // command that is not the pace's or cannot be done now. Pausing first
  // delivers what fell due by now; a step, only while paused, delivers the
  // next due tick alone and moves the form's time to it; a new tempo counts
  // from now.
  bool Run(Command command, double now, const Tick& tick, const Ended& ended = {});
  bool Run(Command command, double now, TForm1& form, const Ended& ended = {});
  CommandState StateOf(Command command) const;
  // Sets the tempo outright, as a link asks, counting from now.
  void SetTempo(Tempo tempo, double now);

  bool Paused() const { return paused_; }
  Tempo Pace() const { return tempo_; }
  // The form's time in milliseconds: that of the last tick delivered, or
  // later.
  long long Now() const { return clock_.Now(); }
  // The real time at which the form's time `form` falls due at the present
  // tempo, where it is not paused: that of a tick, however late it came.
  double RealTime(double form) const { return base_real_ + (form - base_form_) / tempo_.Factor(); }

 private:
  // The form's time at the real time `now`, in milliseconds.
  double FormTime(double now) const;
  // Takes the form's time at `now` as the new base: what changes from here
  // counts from now.
  void Rebase(double now);

  TimerClock clock_;
  long long restart_after_;
  Tempo tempo_;
  bool paused_ = false;
  // The form's time at the real time `base_real_`; from there it runs at the tempo.
  double base_form_ = 0, base_real_ = 0;
};

}  // namespace roulettes
