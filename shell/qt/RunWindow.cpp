#include "shell/qt/RunWindow.h"

#include <QApplication>
#include <QSessionManager>
#include <cstdio>
#include <string>

#include "shell/core/FigureLink.h"
#include "shell/picture/WholeFile.h"
#include "shell/qt/Copies.h"
#include "shell/qt/Placing.h"
#include "shell/qt/Suite.h"
#include "shell/qt/Window.h"
#include "shell/qt/Zoom.h"

namespace roulettes {

void ShowAtStoredZoom(Window& window, int copy) {
  window.SetZoom(FittingZoom(StoredZoom(), window.SizeAt100(), FreeArea(window)));
  PlaceOnDesktop(window, copy);
  if (StoredFullScreen()) {
    window.SetFullScreen(true);
  } else {
    window.show();
  }
}

int RunWindow(int argc, char** argv, CurveProgram& program, const ProgramMaker& fresh) {
  IgnoreFileSizeSignal();
  QApplication app(argc, argv);
  // What Qt left of the command line names a figure, as a link does:
  // "r:a=1:4 d:r=2:1" or "r:a=1:4&d:r=2:1", its tempo: "r:a=99:100
  // tempo=10", and the language: "lang=uk".
  std::string link;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) link += '&';
    link += argv[i];
  }
  JoinSuite(app, LinkLanguage(link));
  const QString title = QString::fromStdString(ApplicationTitle(argv[0]));
  Window window(program, title, fresh);
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager& manager) { window.CommitData(manager); });
  ShowAtStoredZoom(window, CopyNumber(title.toStdString()));
  window.activateWindow();
  const std::string figure = WithoutLanguage(link);
  if (!figure.empty() && !window.OpenFigureLink(figure)) {
    std::fprintf(stderr, "%s\n",
                 Tr("{program}: „{link}“ nezadává obrazec tohoto programu; okno se otevírá prázdné",
                    {{"program", title.toStdString()}, {"link", figure}})
                     .c_str());
  }
  return app.exec();
}

}  // namespace roulettes
