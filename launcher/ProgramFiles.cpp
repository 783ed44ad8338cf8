#include "launcher/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace roulettes {

QString ProgramPath(const QString& launcher_dir, const QString& program) {
  // ROULETTES_PROGRAMS_FROM_BIN is the installed programs' folder relative to
  // the installed launcher's, so a package may be installed under any prefix.
  const QDir dir(launcher_dir);
  const QString installed = QDir::cleanPath(dir.filePath(QStringLiteral(ROULETTES_PROGRAMS_FROM_BIN "/") + program));
  return QFileInfo::exists(installed) ? installed : dir.filePath(program);
}

bool StartProgram(const QString& launcher_dir, const QString& program) {
  return QProcess::startDetached(ProgramPath(launcher_dir, program), {});
}

}  // namespace roulettes
