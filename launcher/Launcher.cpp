#include "launcher/Launcher.h"

#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "launcher/LauncherWindow.h"
#include "launcher/ProgramFiles.h"
#include "launcher/Tiles.h"
#include "programs/Programs.h"
#include "shell/picture/WholeFile.h"
#include "shell/qt/Suite.h"

namespace roulettes {

namespace {

constexpr QSize kPictureBox(200, 160);

void PrintUsage(std::FILE* to) {
  std::fprintf(to, "Použití: roulettes [PROGRAM [OBRAZEC]]\n"
                   "        roulettes --help | --version\n"
                   "Bez programu otevře okno se všemi programy, s programem spustí jen ten.\n"
                   "OBRAZEC zadá poměry a stiskne OK, jako odkaz na webu: r:a=2:7, r:a=1:4&d:r=2:1,\n"
                   "d:a=3:2, nebo start; tempo=10 kreslí desetkrát rychleji (též 0.25, 0.5, 1, 2, 5).\n\n"
                   "Programy:\n");
  for (const ProgramEntry& showcase : Programs()) {
    std::fprintf(to, "  %-18s %s\n", showcase.name, showcase.caption);
  }
}

// Becomes the program, so that it runs as if started on its own, with the
// words after its name (a figure: "r:a=2:7").
int RunProgram(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QByteArray path = ProgramPath(QCoreApplication::applicationDirPath(), argv[1]).toLocal8Bit();
  std::vector<char*> program_argv{const_cast<char*>(path.constData())};
  program_argv.insert(program_argv.end(), argv + 2, argv + argc);
  program_argv.push_back(nullptr);
  execv(path.constData(), program_argv.data());
  std::perror(path.constData());
  return 1;
}

}  // namespace

int RunLauncher(int argc, char** argv) {
  IgnoreFileSizeSignal();
  const std::string word = argc > 1 ? argv[1] : "";
  const bool help = word == "--help" || word == "-h", version = word == "--version";
  const bool program = argc > 1 && FindProgram(argv[1]);
  if ((argc > 2 && !program) || (argc == 2 && !help && !version && !program)) {
    if (argc > 2 && (help || version)) {
      std::fprintf(stderr, "roulettes: „%s“ je navíc, za „%s“ už nic nepatří\n\n", argv[2], argv[1]);
    } else {
      std::fprintf(stderr, "roulettes: „%s“ není program ani volba\n\n", argv[1]);
    }
    PrintUsage(stderr);
    return 2;
  }
  if (help) {
    PrintUsage(stdout);
    return 0;
  }
  if (version) {
    std::printf("roulettes %s\n", ROULETTES_VERSION);
    return 0;
  }
  if (program) return RunProgram(argc, argv);

  // The pictures are drawn while Qt starts.
  auto pending = StartTiles();
  QApplication app(argc, argv);
  JoinSuite(app);
  const QString dir = QCoreApplication::applicationDirPath();
  std::vector<Tile> tiles;
  tiles.reserve(pending.size());
  for (auto& tile : pending) tiles.push_back(tile.get());
  LauncherWindow window(std::move(tiles), kPictureBox,
                        [dir](const QString& program) { return StartProgram(dir, program); });
  window.Sizes().ShowStored();
  return app.exec();
}

}  // namespace roulettes
