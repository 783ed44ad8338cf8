#include "shell/headless/LiveForm.h"

#include "shell/core/FigureLink.h"
#include "shell/core/Tempo.h"

namespace roulettes {

namespace {

// How far behind real time a timer may fall before it starts afresh, in
// milliseconds.
long long RestartAfter(LateTicks late) {
  switch (late) {
    case LateTicks::Dropped: return 0;
    case LateTicks::CaughtUp: return 1000;
    case LateTicks::Delivered: return TimerClock::kEnd;
  }
  return TimerClock::kEnd;
}

}  // namespace

const CommandState& LiveStatus::Of(Command command) const {
  std::size_t row = 0;
  while (Commands()[row].command != command) ++row;
  return commands[row];
}

LiveForm::LiveForm(CurveProgram& program, LiveHost& host, std::string title, LateTicks late)
    : host_(host), form_(program, host, std::move(title)), clock_(form_.Layout(), RestartAfter(late)), words_(form_) {}

bool LiveForm::OpenLink(std::string_view link, double now) {
  const auto tempo = form_.OpenFigureLink(link);
  if (!tempo) return false;
  clock_.SetTempo(*tempo, now);
  return true;
}

void LiveForm::RunTo(double now) {
  clock_.RunTo(now, form_, [this] { return form_.Ended(); });
}

double LiveForm::NextDue() const { return form_.Ended() ? PacedClock::kNever : clock_.NextDue(); }

bool LiveForm::Run(Command command, double now) {
  if (!StateOf(command).enabled || form_.Ended()) return false;
  if (!EntryOf(command).pace) {
    host_.RunPicture(command);
    return true;
  }
  if (!clock_.Run(command, now, form_, [this] { return form_.Ended(); })) return false;
  const PaceChange change =
      command == Command::Pause ? PaceChange::Pause : command == Command::Step ? PaceChange::Step : PaceChange::Speed;
  pace_said_ = PaceAnnouncement(change, clock_.Pace(), clock_.Paused());
  return true;
}

CommandState LiveForm::StateOf(Command command) const {
  if (EntryOf(command).pace) return clock_.StateOf(command);
  // A picture is there to leave the window while one is on show; its
  // animation is made from the inputs it was drawn from, one at a time.
  const bool offered = host_.Offers(command);
  bool enabled = offered && form_.PictureShown();
  if (command == Command::Animation) enabled = enabled && !host_.Busy(command) && form_.FigureInputs();
  return {.shown = offered, .enabled = enabled};
}

LiveStatus LiveForm::Status() const {
  LiveStatus status{PaceText(clock_.Pace(), clock_.Paused()), form_.FigureLinkShown(clock_.Pace()), {}};
  for (const CommandEntry& entry : Commands()) status.commands.push_back(StateOf(entry.command));
  return status;
}

LiveNews LiveForm::News() {
  LiveNews news;
  news.changed = form_.TakeDamage();
  if (words_.Follow() || !words_told_) news.words = words_.Words();
  words_told_ = true;
  const DrawingProgress now = FigureProgress(form_);
  news.announcement = ProgressAnnouncement(progress_, now);
  if (now.Complete() && now.closes && !(progress_.Complete() && progress_.closes)) {
    news.closed = form_.FigureLinkShown(clock_.Pace());
  }
  progress_ = now;
  if (form_.FiguresBegun() != figures_told_ && form_.FigureInputs()) {
    news.figure = FigureNews{FigureRatios(form_.Layout(), *form_.FigureInputs()), words_.Words().name,
                             form_.FigureLinkShown(clock_.Pace())};
  }
  figures_told_ = form_.FiguresBegun();
  if (!pace_said_.empty()) {
    if (!news.announcement.empty()) news.announcement += ' ';
    news.announcement += pace_said_;
    pace_said_.clear();
  }
  return news;
}

}  // namespace roulettes
