#include "shell/qt/Suite.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace roulettes {

void JoinSuite(QApplication& app) {
  auto* qt_texts = new QTranslator(&app);
  if (qt_texts->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt_texts);
  }
  QCoreApplication::setApplicationName(QStringLiteral(ROULETTES_WINDOW_CLASS));
  QGuiApplication::setDesktopFileName(QStringLiteral(ROULETTES_APP_ID));
  QIcon icon;
  for (const QFileInfo& size : QDir(QStringLiteral(":/roulettes/icons")).entryInfoList()) icon.addFile(size.filePath());
  QApplication::setWindowIcon(icon);
}

QSettings SuiteSettings() { return QSettings(QStringLiteral("Roulettes"), QStringLiteral("roulettes")); }

QString ProgramName() { return QFileInfo(QCoreApplication::applicationFilePath()).baseName(); }

}  // namespace roulettes
