#include "shell/qt/PictureFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "shell/qt/Suite.h"

namespace roulettes {

namespace {

const QString kKey = QStringLiteral("pictureFolder");

}  // namespace

QString PictureFolder() {
  const QString kept = SuiteSettings().value(kKey).toString();
  if (!kept.isEmpty() && QFileInfo(kept).isDir()) return kept;
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
  return QDir::homePath();
}

void KeepPictureFolder(const QString& file) {
  // Where the settings cannot be written, the dialogs only open where they
  // would have anyway: nothing worth a word.
  SuiteSettings().setValue(kKey, QFileInfo(file).absolutePath());
}

}  // namespace roulettes
