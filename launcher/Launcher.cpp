#include "Launcher.h"

#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <string>

#include "LauncherWindow.h"
#include "ProgramFiles.h"
#include "RunWindow.h"
#include "Programs.h"
#include "Tiles.h"
#include "Zoom.h"

namespace roulettes {

namespace {

constexpr QSize kPictureBox(200, 160);

void PrintUsage(std::FILE* to) {
  std::fprintf(to, "Použití: roulettes [PROGRAM]\n"
                   "Bez programu otevře okno se všemi programy, s programem spustí jen ten.\n\nProgramy:\n");
  for (const ProgramEntry& showcase : Programs()) {
    std::fprintf(to, "  %-18s %s\n", showcase.name, showcase.caption);
  }
}

// Becomes the program, so that it runs as if started on its own.
int RunProgram(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QByteArray path = ProgramPath(QCoreApplication::applicationDirPath(), argv[1]).toLocal8Bit();
  char* const program_argv[] = {const_cast<char*>(path.constData()), nullptr};
  execv(path.constData(), program_argv);
  std::perror(path.constData());
  return 1;
}

}  // namespace

int RunLauncher(int argc, char** argv) {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    PrintUsage(stdout);
    return 0;
  }
  if (argc == 2 && FindProgram(argv[1])) return RunProgram(argc, argv);
  if (argc != 1) {
    PrintUsage(stderr);
    return 2;
  }

  // The pictures are drawn while Qt starts.
  auto pending = StartTiles();
  QApplication app(argc, argv);
  // Ties the window to its menu entry and icon where the desktop asks.
  QGuiApplication::setDesktopFileName(QStringLiteral(ROULETTES_APP_ID));
  const QString dir = QCoreApplication::applicationDirPath();
  std::vector<Tile> tiles;
  tiles.reserve(pending.size());
  for (auto& tile : pending) tiles.push_back(tile.get());
  LauncherWindow window(std::move(tiles), kPictureBox,
                        [dir](const QString& program) { return StartProgram(dir, program); });
  window.FitZoom(StoredZoom());
  PlaceOnDesktop(window);
  window.show();
  return app.exec();
}

}  // namespace roulettes
