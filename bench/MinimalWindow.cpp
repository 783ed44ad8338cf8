// The smallest Qt Widgets window, a label and a button, as large as a
// program's window, for comparing that window's memory with what Qt itself
// takes: shown for two seconds (or MS milliseconds), then its peak resident
// memory is printed. Given "start", it measures its start as the programs'
// start benchmarks do (StartWatch.h), with nothing of the suite's.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>

#include "bench/Clock.h"
#include "bench/StartWatch.h"

int main(int argc, char** argv) {
  const bool start = argc > 1 && QByteArray(argv[1]) == "start";
  if (start) roulettes::bench::WatchStart();
  QApplication app(argc, argv);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel("Label"));
  layout->addWidget(new QPushButton("Button"));
  window.resize(979, 631);  // inner_tracer's client area: the same backing store
  window.show();
  QTimer::singleShot(argc > 1 && !start ? std::atoi(argv[1]) : 2000, [] {
    std::printf("minimal window, peak resident memory: %.1f MB\n", roulettes::bench::PeakResidentMb());
    QCoreApplication::quit();
  });
  return app.exec();
}
