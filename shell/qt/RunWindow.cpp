#include "shell/qt/RunWindow.h"

#include <QSize>
#include <QWidget>

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QScreen>
#include <QSessionManager>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <string>
#include <memory>
#include <vector>

#include "shell/qt/Suite.h"
#include "shell/qt/Window.h"
#include "shell/qt/Zoom.h"

namespace roulettes {

namespace {

// A window manager's frame, until the window has one to measure.
constexpr QMargins kAssumedFrame(8, 32, 8, 8);
constexpr int kCascadeStep = 32;

QMargins Frame(const QWidget& window) {
  if (!window.isVisible()) return kAssumedFrame;
  const QRect inner = window.geometry(), outer = window.frameGeometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// Where to move() the window (its frame's corner) so that the frame lies
// within `desktop` as far as it fits, and its corner on it where it does
// not; `wanted` is for the client area.
QPoint Within(const QRect& desktop, const QWidget& window, QPoint wanted) {
  const QMargins frame = Frame(window);
  const QRect room = desktop.marginsRemoved(frame);
  const int x = std::max(std::min(wanted.x(), room.right() + 1 - window.width()), room.left());
  const int y = std::max(std::min(wanted.y(), room.bottom() + 1 - window.height()), room.top());
  return {x - frame.left(), y - frame.top()};
}

}  // namespace

QSize FreeArea(const QWidget& window) {
  const QMargins frame = Frame(window);
  return window.screen()->availableGeometry().size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

void PlaceOnDesktop(QWidget& window, int cascade) {
  const QRect desktop = window.screen()->availableGeometry();
  const QPoint centred = desktop.center() - window.rect().center() + QPoint(cascade, cascade) * kCascadeStep;
  window.move(Within(desktop, window, centred));
}

void KeepOnDesktop(QWidget& window) {
  window.move(Within(window.screen()->availableGeometry(), window, window.geometry().topLeft()));
}

int CopyNumber(const QString& program) {
  // One lock a copy; a copy that ended, however, leaves its lock free.
  static std::vector<std::unique_ptr<QLockFile>> held;
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  for (int copy = 0; copy < 16; ++copy) {
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("roulettes-%1-%2.lock").arg(program).arg(copy)));
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
      held.push_back(std::move(lock));
      return copy;
    }
  }
  return 0;
}

void ShowAtStoredZoom(Window& window, int copy) {
  window.SetZoom(FittingZoom(StoredZoom(), window.SizeAt100(), FreeArea(window)));
  PlaceOnDesktop(window, copy);
  window.show();
}

int RunWindow(int argc, char** argv, CurveProgram& program, const ProgramMaker& fresh) {
  QApplication app(argc, argv);
  JoinSuite(app);
  const QString title = QString::fromStdString(ApplicationTitle(argv[0]));
  Window window(program, title, fresh);
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager& manager) { window.CommitData(manager); });
  ShowAtStoredZoom(window, CopyNumber(title));
  window.activateWindow();
  // What Qt left of the command line names a figure, as a link does:
  // "r:a=1:4 d:r=2:1" or "r:a=1:4&d:r=2:1".
  std::string link;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) link += '&';
    link += argv[i];
  }
  if (!link.empty() && !window.OpenFigureLink(link)) {
    std::fprintf(stderr, "%s: „%s“ nezadává obrazec tohoto programu; okno se otevírá prázdné\n",
                 title.toLocal8Bit().constData(), link.c_str());
  }
  return app.exec();
}

}  // namespace roulettes
