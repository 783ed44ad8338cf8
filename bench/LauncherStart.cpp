// Measures the launcher as a user starts it: how long after the start its
// window, with every tile's picture, reaches the screen. It runs the
// launcher's own start-up and watches for the window's first expose; run it
// through launcher_start.sh, which starts it under Xvfb and passes the start
// time in LAUNCHED.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "bench/Clock.h"
#include "launcher/Launcher.h"

namespace {

using namespace roulettes::bench;

class ExposeWatch : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Expose && !seen_) {
      seen_ = true;
      const char* launched = std::getenv("LAUNCHED");
      std::printf("%.0f\n", (Now() - (launched ? std::atof(launched) : Now())) * 1000);
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(object, event);
  }

 private:
  bool seen_ = false;
};

// Runs as the launcher creates its application object.
void WatchExposes() { qApp->installEventFilter(new ExposeWatch); }

}  // namespace

int main(int argc, char** argv) {
  qAddPreRoutine(WatchExposes);
  return roulettes::RunLauncher(argc, argv);
}
