#include "RunWindow.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>

#include "Suite.h"
#include "Window.h"

namespace roulettes {

void PlaceOnDesktop(QWidget& window) {
  const QRect desktop = window.screen()->availableGeometry();
  const QPoint centred = desktop.center() - window.rect().center();
  window.move(std::max(centred.x(), desktop.left()), std::max(centred.y(), desktop.top()));
}

int RunWindow(int argc, char** argv, CurveProgram& program) {
  QApplication app(argc, argv);
  JoinSuite(app);
  Window window(program, QString::fromStdString(ApplicationTitle(argv[0])));
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager& manager) { window.CommitData(manager); });
  PlaceOnDesktop(window);
  window.show();
  window.activateWindow();
  return app.exec();
}

}  // namespace roulettes
