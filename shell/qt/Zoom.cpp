/*
 * Maps zoom percents onto a fixed table of steps and keeps the user's choice in the suite's shared
 * settings. Only steps from 100 up are reached by stepping or accepted from storage; lower steps
 * come only from fitting a window into its room.
 */
#include "shell/qt/Zoom.h"

#include <QSettings>
#include <algorithm>
#include <array>
#include <cmath>

#include "shell/qt/Suite.h"

namespace roulettes {

namespace {

// The user's steps, and below 100 those a small screen may need.
constexpr std::array<int, 14> kSteps{25, 33, 50, 67, 75, 80, 90, 100, 125, 150, 175, 200, 250, 300};
// Index of 100 in kSteps, where the user's steps begin.
constexpr int kFirstUserStep = 7;

// Syncing now makes a failed write show in the status at once.
bool Kept(QSettings& settings) {
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace

// Saturates at 300; 130 gives 150, and 67 gives 100.
int NextZoom(int percent) {
  for (std::size_t i = kFirstUserStep; i < kSteps.size(); ++i) {
    if (kSteps[i] > percent) return kSteps[i];
  }
  return kSteps.back();
}

// Nothing below `percent` yields 100, so 100 gives 100.
int PreviousZoom(int percent) {
  for (std::size_t i = kSteps.size(); i-- > kFirstUserStep;) {
    if (kSteps[i] < percent) return kSteps[i];
  }
  return kSteps[kFirstUserStep];
}

int StoredZoom() {
  const int percent = SuiteSettings().value(QStringLiteral("zoom"), 100).toInt();
  // A stored 67 or 110 reads as 100.
  const bool known = std::find(kSteps.begin() + kFirstUserStep, kSteps.end(), percent) != kSteps.end();
  return known ? percent : 100;
}

bool StoreZoom(int percent) {
  QSettings settings = SuiteSettings();
  settings.setValue(QStringLiteral("zoom"), percent);
  return Kept(settings);
}

bool StoredFullScreen() { return SuiteSettings().value(QStringLiteral("fullScreen"), false).toBool(); }

bool StoreFullScreen(bool full) {
  QSettings settings = SuiteSettings();
  settings.setValue(QStringLiteral("fullScreen"), full);
  return Kept(settings);
}

std::vector<int> StepsDownFrom(int percent) {
  std::vector<int> steps;
  for (std::size_t i = kSteps.size(); i-- > 0;) {
    if (kSteps[i] <= percent) steps.push_back(kSteps[i]);
  }
  // Below 25 the smallest step stands in, so the list is never empty.
  if (steps.empty()) steps.push_back(kSteps.front());
  return steps;
}

int FittingZoom(int wanted, QSize size, QSize room) {
  const std::vector<int> steps = StepsDownFrom(wanted);
  for (const int step : steps) {
    // E.g. 800x600 in 1366x700 wanting 200: 125 needs 750 high, so 100 fits.
    if (Zoomed(size.width(), step) <= room.width() && Zoomed(size.height(), step) <= room.height()) return step;
  }
  return steps.back();
}

double FillingZoom(QSize size, QSize room) {
  return 100.0 * std::min(double(room.width()) / size.width(), double(room.height()) / size.height());
}

int Zoomed(int length, double percent) { return int(std::lround(length * percent / 100.0)); }

QString ZoomNotKept() {
  return QTr("Novou velikost se nepodařilo uložit do nastavení, příště se okna otevřou v dřívější velikosti.");
}

}  // namespace roulettes
