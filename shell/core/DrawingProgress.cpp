#include "shell/core/DrawingProgress.h"

#include <algorithm>
#include <cmath>

namespace roulettes {

int DrawingProgress::Percent() const {
  if (!(whole > 0)) return 0;
  if (Complete()) return 100;
  return std::clamp(static_cast<int>(std::floor(100 * done / whole)), 0, 99);
}

namespace {

constexpr const char* kDrawing = "Kreslí se, hotovo ";
constexpr const char* kPausedAt = "Pozastaveno, hotovo ";

}  // namespace

std::string ProgressText(const DrawingProgress& progress, bool paused) {
  if (progress.Running()) return (paused ? kPausedAt : kDrawing) + std::to_string(progress.Percent()) + " %.";
  if (progress.Complete()) return progress.closes ? "Křivka je uzavřená." : "Kreslení skončilo.";
  return "";
}

std::string ProgressAnnouncement(const DrawingProgress& before, const DrawingProgress& now) {
  if (now.Running() && !before.Running()) return "Kreslení začalo.";
  if (now.Complete() && !before.Complete()) return now.closes ? "Křivka se uzavřela." : "Kreslení skončilo.";
  return "";
}

}  // namespace roulettes
