#pragma once
// Where a program's file lies, seen from the launcher's folder: installed,
// in the suite's folder of helper programs; in a build tree, beside the
// launcher. And starting it there as a process of its own, which outlives
// the launcher.

#include <QString>

namespace roulettes {

QString ProgramPath(const QString& launcher_dir, const QString& program);
// False when the program could not be started.
bool StartProgram(const QString& launcher_dir, const QString& program);

}  // namespace roulettes
