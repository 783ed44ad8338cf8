#pragma once
// For the start-up benchmarks: once the application object exists, watches
// for the first expose of a window, the moment it is on the screen, and
// then prints how long after LAUNCHED (the shell's clock when it started
// the process, in seconds since 1970) that was in milliseconds, the CPU
// time the process had taken by then in milliseconds (all its threads; a
// figure the machine's other load moves less than the first), and the peak
// resident memory so far in MB, and quits. Call WatchStart() before
// the application object is made.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "bench/Clock.h"

namespace roulettes::bench {

class StartWatch : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Expose && !seen_) {
      seen_ = true;
      const char* launched = std::getenv("LAUNCHED");
      std::printf("%.0f %.0f %.1f\n", (Now() - (launched ? std::atof(launched) : Now())) * 1000, CpuSeconds() * 1000,
                  PeakResidentMb());
      std::fflush(stdout);
      QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
    }
    return QObject::eventFilter(object, event);
  }

 private:
  bool seen_ = false;
};

inline void InstallStartWatch() { qApp->installEventFilter(new StartWatch); }

// Runs as the application object is made.
inline void WatchStart() { qAddPreRoutine(InstallStartWatch); }

}  // namespace roulettes::bench
