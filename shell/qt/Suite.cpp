#include "shell/qt/Suite.h"

#include <QAccessibleWidget>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>
#include <cstdlib>
#include <vector>

namespace roulettes {

namespace {

// The programs' windows and the launcher's are plain widgets, which Qt shows
// a screen reader as fillers; they are frames, named by their titles.
QAccessibleInterface* WindowAccessible(const QString& class_name, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (class_name != QLatin1String("QWidget") || !widget || !widget->isWindow()) return nullptr;
  return new QAccessibleWidget(widget, QAccessible::Window);
}

const QString kLanguageKey = QStringLiteral("language");

// Qt's own texts in the language in use, in place of those before.
void SpeakQt() {
  static QTranslator* spoken = nullptr;
  if (spoken) {
    QCoreApplication::removeTranslator(spoken);
    delete spoken;
    spoken = nullptr;
  }
  auto* texts = new QTranslator(QCoreApplication::instance());
  const QString name = QStringLiteral("qtbase_") + QString::fromUtf8(LanguageInUse().code);
  if (texts->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(texts);
    spoken = texts;
  } else {
    delete texts;
  }
}

}  // namespace

bool SpeakLanguage(std::string_view code) {
  if (!UseLanguage(code)) return false;
  SpeakQt();
  return true;
}

std::string StoredLanguage() { return SuiteSettings().value(kLanguageKey).toString().toStdString(); }

bool StoreLanguage(std::string_view code) {
  QSettings settings = SuiteSettings();
  settings.setValue(kLanguageKey, QString::fromUtf8(code.data(), qsizetype(code.size())));
  settings.sync();
  return settings.status() == QSettings::NoError;
}

QString QTr(std::string_view czech, Places places) { return QString::fromStdString(Tr(czech, places)); }

std::string ChosenLanguage(const std::string& link_language) {
  std::vector<std::string> wanted{link_language, StoredLanguage()};
  for (std::string& asked : EnvironmentLanguages(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                                 std::getenv("LC_MESSAGES"), std::getenv("LANG"))) {
    wanted.push_back(std::move(asked));
  }
  return std::string(FirstSpoken(wanted).code);
}

void JoinSuite(QApplication&, const std::string& link_language) {
  QAccessible::installFactory(WindowAccessible);
  SpeakLanguage(ChosenLanguage(link_language));
  QCoreApplication::setApplicationName(QStringLiteral(ROULETTES_WINDOW_CLASS));
  QGuiApplication::setDesktopFileName(QStringLiteral(ROULETTES_APP_ID));
  QIcon icon;
  for (const QFileInfo& size : QDir(QStringLiteral(":/roulettes/icons")).entryInfoList()) icon.addFile(size.filePath());
  QApplication::setWindowIcon(icon);
}

QSettings SuiteSettings() { return QSettings(QStringLiteral("Roulettes"), QStringLiteral("roulettes")); }

QString ProgramName() { return QFileInfo(QCoreApplication::applicationFilePath()).baseName(); }

}  // namespace roulettes
