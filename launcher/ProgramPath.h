#pragma once
// Where a program's file lies, seen from the launcher's folder: installed,
// in the suite's folder of helper programs; in a build tree, beside the
// launcher. It does not check that the file can run.

#include <QString>

namespace roulettes {

QString ProgramPath(const QString& launcher_dir, const QString& program);

}  // namespace roulettes
