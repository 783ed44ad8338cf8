#include "RunWindow.h"

#include <QApplication>
#include <QScreen>

#include "Window.h"

namespace roulettes {

int RunWindow(int argc, char** argv, CurveProgram& program) {
  QApplication app(argc, argv);
  Window window(program, QString::fromStdString(ApplicationTitle(argv[0])));
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager& manager) { window.CommitData(manager); });
  const QRect desktop = window.screen()->availableGeometry();
  window.move(desktop.center() - window.rect().center());
  window.show();
  window.activateWindow();
  return app.exec();
}

}  // namespace roulettes
