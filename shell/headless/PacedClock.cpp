#include "shell/headless/PacedClock.h"

#include <algorithm>
#include <cmath>

namespace roulettes {

namespace {

// Real times are told as doubles; a wake-up at a tick's own time must find
// it due, however the tempo's factor rounds.
constexpr double kSlackMs = 1e-6;

}  // namespace

PacedClock::PacedClock(const FormLayout& layout, long long restart_after)
    : clock_(layout, restart_after), restart_after_(restart_after) {}

double PacedClock::FormTime(double now) const {
  if (paused_) return base_form_;
  return base_form_ + std::max(0.0, now - base_real_) * tempo_.Factor();
}

void PacedClock::Rebase(double now) {
  base_form_ = std::max(FormTime(now), double(clock_.Now()));
  base_real_ = std::max(base_real_, now);
}

void PacedClock::RunTo(double now, const Tick& tick, const Ended& ended) {
  // Pausing delivered what was due; after a step, another timer due at the
  // same moment waits for the next step.
  if (paused_) return;
  const auto until = static_cast<long long>(std::floor(std::min(FormTime(now) + kSlackMs, double(TimerClock::kEnd))));
  clock_.Advance(until - clock_.Now(), tick, ended);
}

void PacedClock::RunTo(double now, TForm1& form, const Ended& ended) {
  RunTo(now, [&form](const std::string& timer) { form.TimerTick(timer); }, ended);
}

double PacedClock::NextDue() const {
  if (paused_) return kNever;
  const long long due = clock_.Now() + clock_.UntilNext();
  if (due >= TimerClock::kEnd) return kNever;
  return std::max(base_real_, base_real_ + (double(due) - base_form_) / tempo_.Factor());
}

void PacedClock::SetTempo(Tempo tempo, double now) {
  Rebase(now);
  tempo_ = tempo;
  // The limit is real time: a form held back a second is a second behind
  // at any tempo.
  if (restart_after_ < TimerClock::kEnd) {
    clock_.SetRestartAfter(std::llround(double(restart_after_) * tempo.Factor()), std::max(0.0, tempo.Factor() - 1));
  }
}

bool PacedClock::Run(Command command, double now, const Tick& tick, const Ended& ended) {
  if (!StateOf(command).enabled || (ended && ended())) return false;
  switch (command) {
    case Command::Pause:
      if (!paused_) RunTo(now, tick, ended);
      Rebase(now);
      paused_ = !paused_;
      return true;
    case Command::Step:
      clock_.Step(tick);
      base_form_ = std::max(base_form_, double(clock_.Now()));
      return true;
    case Command::Slower:
    case Command::Faster:
      if (!paused_) RunTo(now, tick, ended);
      SetTempo(command == Command::Faster ? tempo_.Faster() : tempo_.Slower(), now);
      return true;
    default:
      return false;
  }
}

bool PacedClock::Run(Command command, double now, TForm1& form, const Ended& ended) {
  return Run(command, now, [&form](const std::string& timer) { form.TimerTick(timer); }, ended);
}

CommandState PacedClock::StateOf(Command command) const {
  switch (command) {
    case Command::Pause: return {.checked = paused_};
    case Command::Step: return {.enabled = paused_};
    case Command::Slower: return {.enabled = !tempo_.Slowest()};
    case Command::Faster: return {.enabled = !tempo_.Fastest()};
    default: return {.shown = false, .enabled = false};
  }
}

}  // namespace roulettes
