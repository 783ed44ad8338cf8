#include "shell/headless/LiveForm.h"

#include <utility>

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
  const auto figure = ReadFigureLink(link, form_.Layout());
  if (!figure) return false;
  // The sound first, so that it follows the figure from its "OK" on.
  if (figure->sound && form_.TakesPresses()) SetSound(true);
  const auto tempo = form_.OpenFigureLink(link);
  if (!tempo) return false;
  // A tempo the clock has not: the figure at 1×, saying why.
  if (figure->refused_tempo) note_ = TempoRefusedNote(*figure->refused_tempo);
  clock_.SetTempo(*tempo, now);
  return true;
}

void LiveForm::RunTo(double now) {
  clock_.RunTo(
      now, [this](const std::string& timer) { Tick(timer, clock_.RealTime(double(clock_.Now()))); },
      [this] { return form_.Ended(); });
  if (sound_) sound_->Until(now);
}

void LiveForm::Tick(const std::string& timer, double at) {
  form_.TimerTick(timer);
  if (sound_) sound_->Ticked(timer, at, form_.Layout().Find(timer)->interval / clock_.Pace().Factor());
}

void LiveForm::SetSound(bool on) {
  if (on == sound_.has_value()) return;
  if (on) {
    sound_.emplace(form_);
    return;
  }
  // It fades out, and is heard to its end.
  sound_->Stop();
  for (SoundChunk& chunk : sound_->Take()) sound_made_.push_back(std::move(chunk));
  sound_.reset();
}

double LiveForm::NextDue() const { return form_.Ended() ? PacedClock::kNever : clock_.NextDue(); }

bool LiveForm::Run(Command command, double now) {
  if (!StateOf(command).enabled || form_.Ended()) return false;
  if (command == Command::Sound) {
    SetSound(!sound_);
    return true;
  }
  if (!EntryOf(command).pace) {
    host_.RunPicture(command);
    return true;
  }
  // A step's tick comes now; what a pause or a new tempo delivers first
  // came when it fell due.
  const auto tick = [this, now](const std::string& timer) {
    Tick(timer, clock_.Paused() ? now : clock_.RealTime(double(clock_.Now())));
  };
  if (!clock_.Run(command, now, tick, [this] { return form_.Ended(); })) return false;
  // Paused, nothing goes on after what was delivered: a step is heard alone.
  if (sound_ && clock_.Paused()) sound_->Stop();
  const PaceChange change =
      command == Command::Pause ? PaceChange::Pause : command == Command::Step ? PaceChange::Step : PaceChange::Speed;
  pace_said_ = PaceAnnouncement(change, clock_.Pace(), clock_.Paused());
  return true;
}

CommandState LiveForm::StateOf(Command command) const {
  if (command == Command::Sound) return {.checked = sound_.has_value()};
  if (EntryOf(command).pace) return clock_.StateOf(command);
  // A picture is there to leave the window while one is on show; its
  // animation is made from the inputs it was drawn from, one at a time.
  const bool offered = host_.Offers(command);
  bool enabled = offered && form_.PictureShown();
  if (command == Command::Animation) enabled = enabled && !host_.Busy(command) && form_.FigureInputs();
  return {.shown = offered, .enabled = enabled};
}

LiveStatus LiveForm::Status() const {
  LiveStatus status{PaceText(clock_.Pace(), clock_.Paused()), form_.FigureLinkShown(clock_.Pace(), sound_.has_value()),
                    {}};
  for (const CommandEntry& entry : Commands()) status.commands.push_back(StateOf(entry.command));
  return status;
}

LiveNews LiveForm::News() {
  LiveNews news;
  news.changed = form_.TakeDamage();
  if (words_.Follow(clock_.Paused()) || !words_told_) news.words = words_.Words();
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
  if (sound_) {
    for (SoundChunk& chunk : sound_->Take()) sound_made_.push_back(std::move(chunk));
  }
  news.sound = std::exchange(sound_made_, {});
  std::string title = TitleWithPace(form_.Layout().caption, clock_.Pace(), clock_.Paused());
  if (title != title_ || title_.empty()) news.title = title;
  title_ = std::move(title);
  news.note = std::exchange(note_, {});
  return news;
}

}  // namespace roulettes
