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
#include "shell/core/Translation.h"
#include "shell/picture/WholeFile.h"
#include "shell/qt/Placing.h"
#include "shell/qt/Suite.h"
#include "shell/qt/Zoom.h"

namespace roulettes {

namespace {

constexpr QSize kPictureBox(200, 160);

// "cs, sk, uk, en, pl, de"
std::string LanguageCodes() {
  std::string codes;
  for (const Language& language : Languages()) codes += (codes.empty() ? "" : ", ") + std::string(language.code);
  return codes;
}

void PrintUsage(std::FILE* to) {
  std::fputs(Tr("Použití: roulettes [PROGRAM [OBRAZEC]]\n"
                "        roulettes --help | --version\n"
                "Bez programu otevře okno se všemi programy, s programem spustí jen ten.\n"
                "OBRAZEC zadá poměry a stiskne OK, jako odkaz na webu: r:a=2:7, r:a=1:4&d:r=2:1,\n"
                "d:a=3:2, nebo start; tempo=10 kreslí desetkrát rychleji (též 0.25, 0.5, 1, 2, 5);\n"
                "lang=uk otevře okno ukrajinsky; jazyky: {languages}.\n\n"
                "Programy:\n",
                {{"languages", LanguageCodes()}})
                 .c_str(),
             to);
  for (const ProgramEntry& showcase : Programs()) {
    std::fprintf(to, "  %-18s %s\n", showcase.name, Tr(showcase.caption).c_str());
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
  UseLanguage(ChosenLanguage());
  const std::string word = argc > 1 ? argv[1] : "";
  const bool help = word == "--help" || word == "-h", version = word == "--version";
  const bool program = argc > 1 && FindProgram(argv[1]);
  if ((argc > 2 && !program) || (argc == 2 && !help && !version && !program)) {
    if (argc > 2 && (help || version)) {
      std::fputs(Tr("roulettes: „{extra}“ je navíc, za „{option}“ už nic nepatří\n\n",
                    {{"extra", argv[2]}, {"option", argv[1]}})
                     .c_str(),
                 stderr);
    } else {
      std::fputs(Tr("roulettes: „{word}“ není program ani volba\n\n", {{"word", argv[1]}}).c_str(), stderr);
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
  window.FitZoom(StoredZoom());
  PlaceOnDesktop(window);
  if (StoredFullScreen()) {
    window.SetFullScreen(true);
  } else {
    window.show();
  }
  return app.exec();
}

}  // namespace roulettes
