#include "shell/qt/Zoom.h"

#include <QSettings>
#include <algorithm>
#include <array>
#include <cmath>

#include "shell/qt/Suite.h"

namespace roulettes {

namespace {

constexpr std::array<int, 7> kSteps{100, 125, 150, 175, 200, 250, 300};

bool Kept(QSettings& settings) {
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace

std::span<const int> UserSteps() { return kSteps; }

int NextZoom(int percent) {
  for (const int step : kSteps) {
    if (step > percent) return step;
  }
  return kSteps.back();
}

int PreviousZoom(int percent) {
  for (std::size_t i = kSteps.size(); i-- > 0;) {
    if (kSteps[i] < percent) return kSteps[i];
  }
  return kSteps.front();
}

int StoredZoom() {
  const int percent = SuiteSettings().value(QStringLiteral("zoom"), 100).toInt();
  const bool known = std::find(kSteps.begin(), kSteps.end(), percent) != kSteps.end();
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

double FillingZoom(QSize size, QSize room) {
  return 100.0 * std::min(double(room.width()) / size.width(), double(room.height()) / size.height());
}

int Zoomed(int length, double percent) { return int(std::lround(length * percent / 100.0)); }

QString ZoomNotKept() {
  return QTr("Novou velikost se nepodařilo uložit do nastavení, příště se okna otevřou v dřívější velikosti.");
}

}  // namespace roulettes
