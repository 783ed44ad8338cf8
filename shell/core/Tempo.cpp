/*
 * Maps a step index into a six-entry table to its factor, its link spelling and its shown label.
 * Stepping clamps at both ends, Read accepts only an exact link spelling, and the pace texts give
 * the shown label to Tr as "{tempo}".
 */
#include "shell/core/Tempo.h"

#include <array>

#include "shell/core/Translation.h"

namespace roulettes {

namespace {

struct Step {
  double factor;
  std::string_view link, shown;
};

constexpr std::array<Step, 6> kSteps = {{
    {0.25, "0.25", "¼×"},
    {0.5, "0.5", "½×"},
    {1, "1", "1×"},
    {2, "2", "2×"},
    {5, "5", "5×"},
    {10, "10", "10×"},
}};
// The fastest step's index. Read yields only indices up to it, and Faster and Slower clamp to 0
// and kLast, so step_ always indexes kSteps.
constexpr int kLast = int(kSteps.size()) - 1;

}  // namespace

double Tempo::Factor() const { return kSteps[step_].factor; }
Tempo Tempo::Faster() const { return Tempo(step_ < kLast ? step_ + 1 : step_); }
Tempo Tempo::Slower() const { return Tempo(step_ > 0 ? step_ - 1 : step_); }
bool Tempo::Fastest() const { return step_ == kLast; }
bool Tempo::Slowest() const { return step_ == 0; }
std::string_view Tempo::LinkText() const { return kSteps[step_].link; }
std::string_view Tempo::Shown() const { return kSteps[step_].shown; }

std::optional<Tempo> Tempo::Read(std::string_view text) {
  for (int step = 0; step <= kLast; ++step) {
    if (kSteps[step].link == text) return Tempo(step);
  }
  return std::nullopt;
}

std::string PaceText(Tempo tempo, bool paused) {
  const Places shown{{"tempo", std::string(tempo.Shown())}};
  return paused ? Tr("Pozastaveno, rychlost {tempo}", shown) : Tr("Rychlost {tempo}", shown);
}

std::string PaceAnnouncement(PaceChange change, Tempo tempo, bool paused) {
  switch (change) {
    // Pause and Step announce only the change itself; Speed breaks out to the full pace text
    // below.
    case PaceChange::Pause: return paused ? Tr("Pozastaveno") : Tr("Pokračuje");
    case PaceChange::Step: return Tr("Krok vpřed");
    case PaceChange::Speed: break;
  }
  return PaceText(tempo, paused);
}

}  // namespace roulettes
