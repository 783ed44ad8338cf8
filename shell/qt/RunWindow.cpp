#include "shell/qt/RunWindow.h"

#include <QApplication>
#include <QSessionManager>
#include <cstdio>
#include <string>

#include "shell/picture/WholeFile.h"
#include "shell/qt/Copies.h"
#include "shell/qt/Suite.h"
#include "shell/qt/Window.h"

namespace roulettes {

void ShowAtStoredZoom(Window& window, int copy) { window.Sizes().ShowStored(copy); }

int RunWindow(int argc, char** argv, CurveProgram& program, const ProgramMaker& fresh) {
  IgnoreFileSizeSignal();
  QApplication app(argc, argv);
  JoinSuite(app);
  const QString title = QString::fromStdString(ApplicationTitle(argv[0]));
  Window window(program, title, fresh);
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager& manager) { window.CommitData(manager); });
  ShowAtStoredZoom(window, CopyNumber(title.toStdString()));
  window.activateWindow();
  // What Qt left of the command line names a figure, as a link does:
  // "r:a=1:4 d:r=2:1" or "r:a=1:4&d:r=2:1", and its tempo: "r:a=99:100 tempo=10".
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
