// The window's menu and keys, and its pace, in real windows on the offscreen
// platform: Shift+F10 and the Menu key open the menu wherever the focus is,
// every command's key does what its entry does, pause and step stop and move
// the trace, a link's tempo opens the window at it, and a pause in the
// middle leaves the finished picture the script driver's.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sstream>

#include "programs/Programs.h"
#include "shell/core/Commands.h"
#include "shell/picture/PictureFiles.h"
#include "shell/qt/TestSeam.h"
#include "shell/qt/Window.h"
#include "shell/script/Script.h"
#include "tests/ShownWindow.h"

using namespace roulettes;
using roulettes::testing::ShownWindow;

namespace {

// An entry of a menu as the user sees it: its text, the key shown beside it,
// whether it can be chosen and whether it is ticked.
struct Entry {
  QString text, key;
  bool enabled = true, checked = false;
  bool operator==(const Entry&) const = default;
};

QDebug operator<<(QDebug debug, const Entry& entry) {
  return debug << entry.text << entry.key << entry.enabled << entry.checked;
}

// Runs `open`, then reads the menu it opened and closes it; with the popup's
// top left corner. No entries when no menu came. The window that was active
// is so again after, which the offscreen platform does not always see to
// when a popup closes.
QList<Entry> MenuOpenedBy(const std::function<void()>& open, QPoint* corner = nullptr) {
  QWidget* active = QApplication::activeWindow();
  QList<Entry> entries;
  bool seen = false;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || seen) return;
    seen = true;
    for (const QAction* action : menu->actions()) {
      entries.append({action->text(), action->shortcut().toString(QKeySequence::PortableText), action->isEnabled(),
                      action->isChecked()});
    }
    if (corner) *corner = menu->pos();
    menu->close();
  });
  poll.start();
  open();
  static_cast<void>(QTest::qWaitFor([&seen] { return seen; }, 5000));
  if (active && !QTest::qWaitFor([active] { return QApplication::activeWindow() == active; }, 200)) {
    active->activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(active));
  }
  return entries;
}

QString Shown(Tempo tempo) { return QString::fromUtf8(tempo.Shown().data(), qsizetype(tempo.Shown().size())); }

QString TextOf(const QList<Entry>& entries) {
  QString text;
  for (const Entry& entry : entries) text += entry.text + "|";
  return text;
}

}  // namespace

class WindowCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyKeyIsOneQtReadsAsTheTableWritesIt() {
    for (const CommandEntry& entry : Commands()) {
      const QString key = QString::fromUtf8(entry.key.data(), qsizetype(entry.key.size()));
      const QKeySequence sequence = QKeySequence::fromString(key, QKeySequence::PortableText);
      QCOMPARE(sequence.count(), 1);
      QCOMPARE(sequence.toString(QKeySequence::PortableText), key);
    }
    for (const std::string_view key : kMenuKeys) {
      const QString name = QString::fromUtf8(key.data(), qsizetype(key.size()));
      QCOMPARE(QKeySequence::fromString(name, QKeySequence::PortableText).toString(QKeySequence::PortableText), name);
    }
  }

  void theMenuShowsEveryCommandWithItsKey() {
    ShownWindow shown("inner_tracer", ShownWindow::Wait::Active);
    QVERIFY(shown.ready);
    const QList<Entry> before =
        MenuOpenedBy([&] { QTest::keyClick(shown.Field("Edit1"), Qt::Key_F10, Qt::ShiftModifier); });
    // Nothing to copy yet; the pace is there already.
    QCOMPARE(before, (QList<Entry>{{"Kopírovat obrázek", "F2", false},
                                   {"Uložit obrázek jako…", "Ctrl+S", false},
                                   {"Uložit animaci…", "Shift+F2", false},
                                   {"Tisknout…", "Ctrl+P", false},
                                   {"", "", true},
                                   {"Rychlost 1×", "", false},
                                   {"Pozastavit", "F8", true},
                                   {"Krok vpřed", "Shift+F8", false},
                                   {"Pomaleji", "Shift+F4", true},
                                   {"Rychleji", "F4", true}}));
    shown.Ok("1", "3");
    QTest::keyClick(shown.Field("Edit1"), Qt::Key_F4);
    QTest::keyClick(shown.Field("Edit1"), Qt::Key_F8);
    const QList<Entry> after = MenuOpenedBy([&] { QTest::keyClick(shown.Field("Edit1"), Qt::Key_Menu); });
    QCOMPARE(after, (QList<Entry>{{"Kopírovat obrázek", "F2", true},
                                  {"Uložit obrázek jako…", "Ctrl+S", true},
                                  {"Uložit animaci…", "Shift+F2", true},
                                  {"Tisknout…", "Ctrl+P", true},
                                  {"", "", true},
                                  {"Pozastaveno, rychlost 2×", "", false},
                                  {"Pozastavit", "F8", true, true},
                                  {"Krok vpřed", "Shift+F8", true},
                                  {"Pomaleji", "Shift+F4", true},
                                  {"Rychleji", "F4", true}}));
  }

  void shiftF10AndTheMenuKeyOpenTheMenuUnderTheFocusedControl_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    for (const auto& [key, name] : {std::pair{int(Qt::Key_F10), "Shift+F10"}, {int(Qt::Key_Menu), "Menu"}}) {
      for (const char* focus : {"Edit1", "Edit2", "Button1", "Button2", "Button3"}) {
        QTest::addRow("%s on %s", name, focus) << key << QString(focus);
      }
    }
  }

  void shiftF10AndTheMenuKeyOpenTheMenuUnderTheFocusedControl() {
    QFETCH(int, key);
    QFETCH(QString, focus);
    ShownWindow shown("inner_tracer", ShownWindow::Wait::Active);
    QVERIFY(shown.ready);
    shown.Type("Edit1", "1");
    shown.Type("Edit2", "3");
    QWidget* control = shown.window.Control(focus.toStdString());
    control->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), control);
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier;
    QPoint corner;
    const QList<Entry> entries = MenuOpenedBy(
        [&] {
          // Where the platform makes the Menu key a context menu of the focused
          // control, that comes first; a field's own menu must not open.
          if (key == Qt::Key_Menu) {
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(control, &menu);
          }
          QTest::keyClick(control, Qt::Key(key), modifiers);
        },
        &corner);
    QVERIFY2(TextOf(entries).startsWith("Kopírovat obrázek|"), qPrintable(TextOf(entries)));
    // Asked for under the control; the screen may move it to fit.
    QCOMPARE(shown.window.Menu().KeyPoint(), control->mapToGlobal(control->rect().bottomLeft()));
    // The keys pressed nothing and typed nothing.
    QCOMPARE(shown.Field("Edit1")->text(), QString("1"));
    QCOMPARE(shown.State("MaxAngle"), 0.0);
  }

  void theSurfacesRightClickOpensTheSameMenu() {
    ShownWindow shown("inner_tracer", ShownWindow::Wait::Active);
    QVERIFY(shown.ready);
    QWidget* image = shown.window.Control("Image1");
    const QList<Entry> entries = MenuOpenedBy([image] {
      QMetaObject::invokeMethod(image, [image] { emit image->customContextMenuRequested({50, 50}); },
                                Qt::QueuedConnection);
    });
    QVERIFY2(TextOf(entries).contains("|Pozastavit|Krok vpřed|Pomaleji|Rychleji|"), qPrintable(TextOf(entries)));
  }

  void eachKeyRunsItsCommandWhereverTheFocusIs() {
    ShownWindow shown("inner_tracer", ShownWindow::Wait::Active);
    QVERIFY(shown.ready);
    shown.Ok("1", "3");
    const PacedClock& clock = shown.window.Live().Clock();
    QWidget* edit = shown.Field("Edit2");
    QWidget* button = shown.window.Control("Button3");
    QTest::keyClick(edit, Qt::Key_F4);
    QCOMPARE(Shown(clock.Pace()), QString("2×"));
    QTest::keyClick(button, Qt::Key_F4);
    QCOMPARE(Shown(clock.Pace()), QString("5×"));
    QTest::keyClick(button, Qt::Key_F4, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_F4, Qt::ShiftModifier);
    QCOMPARE(Shown(clock.Pace()), QString("1×"));
    QTest::keyClick(edit, Qt::Key_F8);
    QVERIFY(clock.Paused());
    const long long at = clock.Now();
    QTest::keyClick(button, Qt::Key_F8, Qt::ShiftModifier);
    QVERIFY(clock.Now() > at);
    QTest::keyClick(button, Qt::Key_F8);
    QVERIFY(!clock.Paused());
    QCOMPARE(shown.Field("Edit2")->text(), QString("3"));  // typed nothing

    // F2 copies what the screen shows.
    QApplication::clipboard()->clear();
    QTest::keyClick(edit, Qt::Key_F2);
    QTRY_VERIFY(!QApplication::clipboard()->image().isNull());
    QCOMPARE(QApplication::clipboard()->image().size(), shown.window.Image().Shown().size());

    // Shift+F2 asks where to save the animation.
    QString title;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        title = dialog->windowTitle();
        dialog->reject();
      }
    });
    poll.start();
    QTest::keyClick(button, Qt::Key_F2, Qt::ShiftModifier);
    QTRY_COMPARE(title, QString("Uložit animaci"));
  }

  // Paused, the trace stands however long it waits; each step is one tick,
  // of Timer2 (a degree more) or, at each tenth of a second, first of
  // Timer1 (which draws nothing).
  void pauseAndStepMoveTheTraceATickAtATime() {
    ShownWindow shown("inner_tracer", ShownWindow::Wait::Active);
    QVERIFY(shown.ready);
    shown.Ok("1", "3");
    QTRY_VERIFY(shown.State("TraceAngle") > 3);
    QWidget* edit = shown.Field("Edit1");
    QTest::keyClick(edit, Qt::Key_F8);
    const PacedClock& clock = shown.window.Live().Clock();
    QVERIFY(clock.Paused());
    QVERIFY(!TestSeam::ClockTimer(shown.window).isActive());
    const double angle = shown.State("TraceAngle");
    const long long time = clock.Now();
    QTest::qWait(300);
    QCOMPARE(shown.State("TraceAngle"), angle);
    QCOMPARE(clock.Now(), time);
    int timer1 = 0, timer2 = 0;
    long long last = time, last_timer2 = -1;
    for (int step = 0; step < 25; ++step) {
      QTest::keyClick(edit, Qt::Key_F8, Qt::ShiftModifier);
      const long long now = clock.Now();
      QVERIFY(now >= last && now <= last + 10);
      const double moved = shown.State("TraceAngle") - angle - timer2;
      QVERIFY2(moved == 0 || moved == 1, "one tick a step");
      if (moved == 1) {
        // Timer2's steps come 10 ms apart.
        if (last_timer2 >= 0) QCOMPARE(now - last_timer2, 10LL);
        last_timer2 = now;
        ++timer2;
      } else {
        ++timer1;
      }
      last = now;
    }
    QVERIFY(timer1 >= 2 && timer1 <= 3);
    QTest::keyClick(edit, Qt::Key_F8);
    QTRY_VERIFY(shown.State("TraceAngle") > angle + timer2);
  }

  void aLinksTempoOpensTheWindowAtItAndANewWindowAtOne() {
    ShownWindow linked("inner_tracer");
    QVERIFY(linked.ready);
    // A tempo the window has not: the figure all the same, at 1×.
    QVERIFY(linked.window.OpenFigureLink("r:a=1:3&tempo=3"));
    QCOMPARE(linked.window.Live().Clock().Pace(), Tempo());
    QVERIFY(linked.window.OpenFigureLink("r:a=1:3&tempo=10"));
    QCOMPARE(Shown(linked.window.Live().Clock().Pace()), QString("10×"));
    QCOMPARE(linked.window.Form().FigureLinkShown(linked.window.Live().Clock().Pace()), std::string("r:a=1:3&tempo=10"));
    ShownWindow fresh("inner_tracer");
    QCOMPARE(fresh.window.Live().Clock().Pace(), Tempo());
    QVERIFY(!fresh.window.Live().Clock().Paused());
  }

  // A link at 10×, paused for five seconds half way: once the trace is
  // complete, the picture is the script driver's, pixel for pixel.
  void aPauseInTheMiddleLeavesTheFinishedPictureTheDrivers() {
    QTemporaryDir dir;
    const QString png = dir.filePath("driver.png");
    std::istringstream script("type Edit1 \"1\"\ntype Edit2 \"3\"\nclick Button1\nwait 11000\npng " +
                              png.toStdString() + "\n");
    std::ostringstream log, errors;
    auto driven = MakeProgram("inner_tracer");
    QCOMPARE(RunScript(*driven, "inner_tracer", script, log, errors), 0);
    const QImage expected(png);
    QVERIFY(!expected.isNull());

    ShownWindow shown("inner_tracer", ShownWindow::Wait::Active);
    QVERIFY(shown.ready);
    QVERIFY(shown.window.OpenFigureLink("r:a=1:3&tempo=10"));
    QTRY_VERIFY(shown.State("TraceAngle") >= 540);
    QTest::keyClick(shown.Field("Edit1"), Qt::Key_F8);
    const double paused_at = shown.State("TraceAngle");
    QVERIFY(paused_at < 1080);
    QTest::qWait(5000);
    QCOMPARE(shown.State("TraceAngle"), paused_at);
    QTest::keyClick(shown.Field("Edit1"), Qt::Key_F8);
    QTRY_VERIFY_WITH_TIMEOUT(shown.State("TraceAngle") >= 1080, 20000);
    const QImage drawn = RasterImage(*shown.window.Form().Surface());
    QCOMPARE(drawn.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
  }
};

QTEST_MAIN(WindowCommandsTest)
#include "WindowCommandsTest.moc"
