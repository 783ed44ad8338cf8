#include "shell/core/DrawingProgress.h"

#include <algorithm>
#include <cmath>

#include "shell/core/Translation.h"

namespace roulettes {

int DrawingProgress::Percent() const {
  if (!(whole > 0)) return 0;
  if (Complete()) return 100;
  return std::clamp(static_cast<int>(std::floor(100 * done / whole)), 0, 99);
}

std::string ProgressText(const DrawingProgress& progress) {
  if (progress.Running()) return Tr("Kreslí se, hotovo {percent} %.", {{"percent", std::to_string(progress.Percent())}});
  if (progress.Complete()) return progress.closes ? Tr("Křivka je uzavřená.") : Tr("Kreslení skončilo.");
  return "";
}

std::string ProgressAnnouncement(const DrawingProgress& before, const DrawingProgress& now) {
  if (now.Running() && !before.Running()) return Tr("Kreslení začalo.");
  if (now.Complete() && !before.Complete()) return now.closes ? Tr("Křivka se uzavřela.") : Tr("Kreslení skončilo.");
  return "";
}

}  // namespace roulettes
