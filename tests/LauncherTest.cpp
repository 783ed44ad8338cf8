// The launcher's window on the offscreen platform: its tiles follow the
// registry and carry accessible names, a click or the keyboard starts the
// program under the cursor, and a program that will not start is reported.
// Also where the launcher looks for a program's file, its start, and the
// command line of the launcher as built.
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "launcher/LauncherWindow.h"
#include "launcher/ProgramFiles.h"
#include "launcher/Tiles.h"
#include "programs/Programs.h"
#include "shell/qt/Suite.h"
#include "tests/AnswerNextBox.h"

using namespace roulettes;

namespace {

// Pixels of a picture that show some of the curve or its figures.
int InkedPixels(const QImage& picture) {
  int inked = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (c.alpha() == 255 && c != Qt::white) ++inked;
    }
  }
  return inked;
}

}  // namespace

class LauncherTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    for (auto& tile : StartTiles()) tiles_.push_back(tile.get());
  }

  void init() {
    started_.clear();
    window_ = std::make_unique<LauncherWindow>(tiles_, kBox, [this](const QString& program) {
      started_ << program;
      return program != refused_;
    });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() { window_.reset(); }

  void tilesFollowTheRegistryWithTheirPictures() {
    const auto& showcases = Programs();
    QListWidget& list = window_->Tiles();
    QCOMPARE(list.count(), int(Programs().size()));
    for (int i = 0; i < list.count(); ++i) {
      QCOMPARE(list.item(i)->data(Qt::UserRole).toString(), QString(showcases[i].name));
      QCOMPARE(list.item(i)->text(), QString::fromUtf8(showcases[i].caption));
      const QImage picture = TilePicture(tiles_[i], kBox, 1);
      QCOMPARE(picture.size(), kBox);
      QVERIFY2(InkedPixels(picture) > 200, showcases[i].name);
    }
  }

  void everyTileHasItsCaptionAsAccessibleName() {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&window_->Tiles());
    QVERIFY(list);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Programy"));
    QCOMPARE(list->childCount(), window_->Tiles().count());
    for (int i = 0; i < list->childCount(); ++i) {
      QCOMPARE(list->child(i)->text(QAccessible::Name), window_->Tiles().item(i)->text());
    }
  }

  void oneClickStartsTheProgramAndADoublePressStartsItOnce() {
    QListWidget& list = window_->Tiles();
    const QPoint third = list.visualItemRect(list.item(2)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, third);
    QCOMPARE(started_, QStringList{Programs()[2].name});
    // The second press of a double click arrives as the double click.
    const QPoint fourth = list.visualItemRect(list.item(3)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, fourth);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, fourth);
    // Enter pressed twice quickly.
    list.setCurrentRow(5);
    QTest::keyClick(&list, Qt::Key_Return);
    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(started_, (QStringList{Programs()[2].name, Programs()[3].name,
                                    Programs()[5].name}));
  }

  void arrowsMoveAndEnterStarts() {
    QListWidget& list = window_->Tiles();
    QVERIFY(list.hasFocus());
    QCOMPARE(list.currentRow(), 0);
    QTest::keyClick(&list, Qt::Key_Right);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.currentRow(), 4);  // three to a row
    QVERIFY(started_.isEmpty());
    QTest::keyClick(&list, Qt::Key_Return);
    QTest::keyClick(&list, Qt::Key_Left);
    QTest::keyClick(&list, Qt::Key_Enter);
    QCOMPARE(started_, (QStringList{Programs()[4].name, Programs()[3].name}));
  }

  void aProgramThatDoesNotStartIsReported() {
    refused_ = Programs()[0].name;
    QString text;
    AnswerNextBox([&text](QMessageBox& box) { text = box.text(); }, Qt::Key_Return);
    QTest::keyClick(&window_->Tiles(), Qt::Key_Return);
    QCOMPARE(text, QStringLiteral("Program %1 se nepodařilo spustit.").arg(refused_));
    refused_.clear();
  }

  // "Jazyk" lists every language in its own words; one chosen relabels the
  // window at once and is kept for the programs it starts.
  void aLanguageChosenRelabelsTheWindowAndIsKept() {
    QComboBox& languages = window_->Language();
    QStringList names;
    for (int i = 0; i < languages.count(); ++i) names << languages.itemText(i);
    QCOMPARE(names, (QStringList{"čeština", "Deutsch", "English", "polski", "slovenčina", "українська"}));
    QCOMPARE(languages.currentText(), QStringLiteral("čeština"));
    QCOMPARE(window_->Language().accessibleName(), QStringLiteral("Jazyk"));

    window_->ChooseLanguage("uk");
    QCOMPARE(StoredLanguage(), std::string("uk"));
    QCOMPARE(languages.currentText(), QStringLiteral("українська"));
    QCOMPARE(window_->Tiles().item(3)->text(), QStringLiteral("Гіпоциклоїда"));
    QCOMPARE(window_->Tiles().item(3)->data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("Запускає програму inner_tracer"));
    QCOMPARE(window_->Tiles().accessibleName(), QStringLiteral("Програми"));
    QCOMPARE(window_->Size().accessibleName(), QStringLiteral("Розмір"));
    QCOMPARE(window_->Size().itemText(window_->Size().count() - 1), QStringLiteral("На весь екран"));
    QCOMPARE(window_->Language().accessibleName(), QStringLiteral("Мова"));

    window_->ChooseLanguage("cs");
    QCOMPARE(StoredLanguage(), std::string("cs"));
    QCOMPARE(window_->Tiles().item(3)->text(), QStringLiteral("Hypocykloida"));
  }

  // In every language the window keeps its size at 100 %: no text widens
  // it; and each tile's caption fits the two lines under its picture.
  void everyTextFitsInEveryLanguage() {
    const QSize czech = window_->sizeHint();
    QListWidget& list = window_->Tiles();
    for (const Language& language : Languages()) {
      window_->ChooseLanguage(language.code);
      QCOMPARE(window_->sizeHint(), czech);
      const QFontMetrics metrics(list.font());
      // The delegate's margins, a few pixels on each side.
      const int room = list.gridSize().width() - 16;
      for (int i = 0; i < list.count(); ++i) {
        const QString caption = list.item(i)->text();
        const QRect shown = metrics.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap | Qt::AlignHCenter, caption);
        QVERIFY2(shown.width() <= room && shown.height() <= 2 * metrics.lineSpacing(),
                 qPrintable(QString::fromUtf8(language.code) + ": " + caption));
      }
    }
    window_->ChooseLanguage("cs");
  }

  void programIsFoundInstalledOrBesideTheLauncher() {
    QTemporaryDir prefix;
    const QString bin = prefix.filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    QCOMPARE(ProgramPath(bin, "inner_tracer"), bin + "/inner_tracer");
    const QString installed = QDir::cleanPath(bin + "/" ROULETTES_PROGRAMS_FROM_BIN "/inner_tracer");
    QVERIFY(QDir().mkpath(QFileInfo(installed).path()));
    QFile file(installed);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(ProgramPath(bin, "inner_tracer"), installed);
    QCOMPARE(ProgramPath(bin, "outer_tracer"), bin + "/outer_tracer");
  }

  void commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // What standard output and standard error begin with; empty: nothing.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("error");
    const QString usage = "Použití: roulettes [PROGRAM [OBRAZEC]]\n";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QString("roulettes " ROULETTES_VERSION "\n")
                               << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString();
    QTest::newRow("a name that is no program")
        << QStringList{"bogus"} << 2 << QString() << "roulettes: „bogus“ není program ani volba\n\n" + usage;
    QTest::newRow("an unknown option")
        << QStringList{"--verbose"} << 2 << QString() << "roulettes: „--verbose“ není program ani volba\n\n" + usage;
    QTest::newRow("a word after --version")
        << QStringList{"--version", "1"} << 2 << QString()
        << "roulettes: „1“ je navíc, za „--version“ už nic nepatří\n\n" + usage;
  }

  void commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, error);
    QProcess launcher;
    launcher.start(ROULETTES_LAUNCHER, arguments);
    QVERIFY(launcher.waitForFinished());
    QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
    QCOMPARE(launcher.exitCode(), status);
    const QString printed = QString::fromUtf8(launcher.readAllStandardOutput());
    const QString complained = QString::fromUtf8(launcher.readAllStandardError());
    QVERIFY2(out.isEmpty() ? printed.isEmpty() : printed.startsWith(out), qPrintable(printed));
    QVERIFY2(error.isEmpty() ? complained.isEmpty() : complained.startsWith(error), qPrintable(complained));
    // The usage, wherever it goes, lists every program.
    const QString text = printed + complained;
    if (text.contains("Použití:")) {
      for (const ProgramEntry& entry : Programs()) {
        QVERIFY2(text.contains(QString("\n  %1 ").arg(entry.name)), entry.name);
      }
    }
  }

  // `roulettes PROGRAM WORDS...` becomes the program with the words, as a
  // program beside the launcher that writes down what it was given shows.
  void theWordsAfterAProgramGoToIt() {
    QTemporaryDir bin;
    const QString launcher = bin.filePath("roulettes");
    QVERIFY(QFile::copy(ROULETTES_LAUNCHER, launcher));
    QFile program(bin.filePath("inner_tracer"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.args\"\n");
    program.close();
    program.setPermissions(program.permissions() | QFile::ExeOwner);
    QProcess started;
    started.start(launcher, {"inner_tracer", "r:a=1:4", "d:r=2 1"});
    QVERIFY(started.waitForFinished());
    QCOMPARE(started.exitCode(), 0);
    QFile args(bin.filePath("inner_tracer.args"));
    QVERIFY(args.open(QIODevice::ReadOnly));
    QCOMPARE(args.readAll(), QByteArray("r:a=1:4|d:r=2 1|"));
  }

  void aProgramStartsFromItsPath() {
    QTemporaryDir bin;
    QFile program(bin.filePath("fake_tracer"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\ntouch \"$0.ran\"\n");
    program.close();
    program.setPermissions(program.permissions() | QFile::ExeOwner);
    QVERIFY(StartProgram(bin.path(), "fake_tracer"));
    QTRY_VERIFY(QFile::exists(bin.filePath("fake_tracer.ran")));
    QVERIFY(!StartProgram(bin.path(), "missing_tracer"));
  }

 private:
  static constexpr QSize kBox{200, 160};
  std::vector<Tile> tiles_;
  std::unique_ptr<LauncherWindow> window_;
  QStringList started_;
  QString refused_;
};

QTEST_MAIN(LauncherTest)
#include "LauncherTest.moc"
