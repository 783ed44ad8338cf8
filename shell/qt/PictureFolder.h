#pragma once
// The folder in which the save, animation and print dialogs open: the one
// the user last saved or printed a file to, kept in the user's settings for
// every program, so that a class's pictures gather where the teacher put
// the first. Before that, or once that folder is gone, the Pictures folder,
// or the home folder where there is none. It opens no dialog itself.

#include <QString>

namespace roulettes {

QString PictureFolder();
// Keeps the folder of this file, just saved or printed to.
void KeepPictureFolder(const QString& file);

}  // namespace roulettes
