#include "shell/qt/Suite.h"

#include <QAccessibleWidget>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include "shell/qt/FocusRing.h"

namespace roulettes {

namespace {

// The programs' windows and the launcher's are plain widgets, which Qt shows
// a screen reader as fillers; they are frames, named by their titles.
QAccessibleInterface* WindowAccessible(const QString& class_name, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (class_name != QLatin1String("QWidget") || !widget || !widget->isWindow()) return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void JoinSuite(QApplication& app) {
  QAccessible::installFactory(WindowAccessible);
  InstallFocusRing(app);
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
