// What every window of the suite gets from JoinSuite, on the offscreen
// platform: Qt's own dialogs and menus in Czech while the programs' own
// boxes keep their words, the window class and desktop entry that the menu
// entry names, and the suite's icon.
#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <memory>

#include "programs/Programs.h"
#include "shell/qt/Suite.h"
#include "shell/qt/Window.h"
#include "tests/AnswerNextBox.h"

using namespace roulettes;

class SuiteTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { JoinSuite(*qApp); }

  void theSaveDialogIsCzechAndProposesTheProgramsName() {
    auto program = MakeProgram("inner_tracer");
    Window window(*program, "inner_tracer");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    static_cast<QLineEdit*>(window.Control("Edit1"))->setText("1");
    static_cast<QLineEdit*>(window.Control("Edit2"))->setText("3");
    QTest::mouseClick(window.Control("Button1"), Qt::LeftButton);

    QStringList labels, buttons;
    QString proposed;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!files) return;
      poll.stop();
      proposed = QFileInfo(files->selectedFiles().value(0)).fileName();
      for (const auto label : {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::FileType}) {
        labels << files->labelText(label);
      }
      for (const QAbstractButton* button : files->findChildren<QPushButton*>()) {
        if (button->isVisible()) buttons << button->text();
      }
      files->reject();
    });
    poll.start();
    window.Picture().SaveAs();
    QCOMPARE(labels, (QStringList{"Hledat v:", "Název &souboru:", "Soubory typu:"}));
    QCOMPARE(buttons, (QStringList{"&Uložit", "Zrušit"}));
    // Named after the program's file, though the application's name is the
    // suite's window class.
    QCOMPARE(proposed, QString("suite_test.png"));
  }

  void aFieldsMenuIsCzech() {
    QLineEdit field("1");
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) {
      if (!action->isSeparator()) entries << action->text().section('\t', 0, 0);
    }
    QCOMPARE(entries, (QStringList{"&Zpět", "&Znovu", "&Vyjmout", "&Kopírovat", "&Vložit", "Smazat", "Vybrat vše"}));
  }

  // Qt's own texts follow the language in use: a field's menu in
  // Ukrainian, from Debian's Qt translations, and in Czech again.
  void qtsOwnTextsFollowTheLanguage() {
    const auto entries = [] {
      QLineEdit field("1");
      const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
      QStringList texts;
      for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
      }
      return texts;
    };
    const auto czech_again = qScopeGuard([] { SpeakLanguage("cs"); });
    QVERIFY(SpeakLanguage("uk"));
    QCOMPARE(entries(), (QStringList{"&Повернути", "П&овторити", "Ви&різати", "&Копіювати", "&Вставити", "Видалити",
                                      "Виділити все"}));
    QVERIFY(SpeakLanguage("cs"));
    QCOMPARE(entries(), (QStringList{"&Zpět", "&Znovu", "&Vyjmout", "&Kopírovat", "&Vložit", "Smazat", "Vybrat vše"}));
    QVERIFY(!SpeakLanguage("fr"));
  }

  // The boxes the programs define keep their words, Qt's Czech or not.
  void theProgramsBoxesKeepTheirWords_data() {
    QTest::addColumn<QString>("field1");
    QTest::addColumn<QString>("field2");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("message") << "x" << "3" << "Button1" << "inner_tracer"
                             << QString::fromStdString(FieldMessage('r')) << QStringList{"OK"};
    QTest::newRow("error") << "1" << "0" << "Button1" << "inner_tracer" << "Floating point division by zero."
                           << QStringList{"OK"};
    QTest::newRow("question") << "1" << "3" << "Button2" << "Confirm" << "Opravdu chcete skončit?"
                              << QStringList{"&Yes", "&No"};
  }

  void theProgramsBoxesKeepTheirWords() {
    QFETCH(QString, field1);
    QFETCH(QString, field2);
    QFETCH(QString, button);
    auto program = MakeProgram("inner_tracer");
    Window window(*program, "inner_tracer");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    static_cast<QLineEdit*>(window.Control("Edit1"))->setText(field1);
    static_cast<QLineEdit*>(window.Control("Edit2"))->setText(field2);
    QString title, text;
    QStringList buttons;
    AnswerNextBox(
        [&](QMessageBox& box) {
          title = box.windowTitle();
          text = box.text();
          for (const QAbstractButton* shown : box.buttons()) buttons << shown->text();
        },
        Qt::Key_Escape);
    QTest::mouseClick(window.Control(button.toStdString()), Qt::LeftButton);
    QTEST(title, "title");
    QTEST(text, "text");
    QTEST(buttons, "buttons");
  }

  // A taskbar finds the menu entry by the window class (X11) or the app id
  // (Wayland), and shows the icon every window carries.
  void windowsCarryTheSuitesClassAndIcon() {
    QCOMPARE(QCoreApplication::applicationName(), QString(ROULETTES_WINDOW_CLASS));
    QCOMPARE(QGuiApplication::desktopFileName(), QString(ROULETTES_APP_ID));
    auto program = MakeProgram("outer_tracer");
    Window window(*program, "outer_tracer");
    const QIcon icon = window.windowIcon();
    for (const int size : {16, 24, 32, 48, 64}) {
      QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
      // A pixmap keeps its alpha premultiplied.
      const auto format = QImage::Format_ARGB32_Premultiplied;
      const QImage drawn = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(format);
      const QImage file = QImage(QString(ROULETTES_ICONS "/%1.png").arg(size)).convertToFormat(format);
      QCOMPARE(drawn, file);
    }
  }
};

QTEST_MAIN(SuiteTest)
#include "SuiteTest.moc"
