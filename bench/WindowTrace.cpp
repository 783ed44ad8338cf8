// Measures inner_tracer in its real window: how long after start the window
// is on screen, how long the full 1 : 3 trace (1080 ticks) takes against the
// ideal 10.8 s, and the process's CPU share while it traces. Run it through
// trace_window.sh, which starts it under Xvfb and passes the start time.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "Clock.h"
#include "InnerTracer.h"
#include "Window.h"

namespace {

using namespace roulettes::bench;

// Notes when the window first reaches the screen.
class ExposeWatch : public QObject {
 public:
  Clock::time_point shown{};
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Expose && shown == Clock::time_point{}) shown = Clock::now();
    return QObject::eventFilter(object, event);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const double launched = argc > 1 ? std::atof(argv[1]) : Seconds(Clock::now());
  QApplication app(argc, argv);
  roulettes::InnerTracer program;
  roulettes::Window window(program, "inner_tracer");
  ExposeWatch watch;
  window.winId();  // the native window exists from here, so its expose can be watched
  window.windowHandle()->installEventFilter(&watch);
  window.move(window.screen()->availableGeometry().center() - window.rect().center());
  window.show();

  double trace_start = 0, cpu_start = 0;
  QTimer::singleShot(500, [&] {
    static_cast<QLineEdit*>(window.Control("Edit1"))->setText("1");
    static_cast<QLineEdit*>(window.Control("Edit2"))->setText("3");
    static_cast<QPushButton*>(window.Control("Button1"))->click();
    trace_start = Seconds(Clock::now());
    cpu_start = CpuSeconds();
  });
  // Connected after the window's own handler, so it sees the tick's result.
  QObject::connect(window.Timers()[1], &QTimer::timeout, [&] {
    if (program.TraceAngle < 1080 || trace_start == 0) return;
    const double took = Seconds(Clock::now()) - trace_start, cpu = CpuSeconds() - cpu_start;
    std::printf("window on screen after start: %.0f ms\n", (Seconds(watch.shown) - launched) * 1000);
    std::printf("trace of 1080 ticks: %.3f s (ideal 10.800 s, %+.2f %%)\n", took, (took / 10.8 - 1) * 100);
    std::printf("CPU while tracing: %.3f s of %.3f s, %.2f %% of one core\n", cpu, took, cpu / took * 100);
    app.exit(0);
  });
  return app.exec();
}
