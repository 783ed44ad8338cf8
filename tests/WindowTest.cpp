// The real Qt windows, built from every program's layout table, and the
// dialogs and timers of inner_tracer, on the offscreen platform.
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QFileDialog>
#include <QMenu>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "AnswerNextBox.h"
#include "DeviceImage.h"
#include "PictureFiles.h"
#include "FixtureProgram.h"
#include "Programs.h"
#include "RunWindow.h"
#include "Form.h"
#include "Window.h"

using namespace roulettes;
using roulettes::testing::FixtureProgram;

namespace {

double StateOf(Window& window, const char* variable) {
  for (const auto& [name, value] : window.Form().Program().State()) {
    if (std::string(name) == variable) return value;
  }
  return -1;
}

QStringList ButtonTexts(const QMessageBox& box) {
  QStringList texts;
  for (const QAbstractButton* button : box.buttons()) texts << button->text();
  return texts;
}

void SetText(Window& window, const char* field, const char* text) {
  static_cast<QLineEdit*>(window.Control(field))->setText(text);
}

// What the screen shows of the window, in device pixels.
QImage Grab(Window& window) { return window.screen()->grabWindow(window.winId()).toImage(); }

// The colour the screen shows at a point of the window, at any scale.
QColor OnScreen(Window& window, QPoint at) {
  const QImage shown = Grab(window);
  return shown.pixelColor((QPointF(at) * shown.devicePixelRatio()).toPoint());
}

// The pixel height a control's font resolves to: its own, or its parent's.
int FontHeight(const FormLayout& layout, const Control& control) {
  if (control.font.height > 0) return control.font.height;
  if (control.parent == "Form1") return layout.font_height;
  return FontHeight(layout, *layout.Find(control.parent));
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void layoutIsBuiltFromTheTable_data() {
    QTest::addColumn<QString>("program");
    for (const auto& entry : Programs()) QTest::newRow(entry.name) << QString(entry.name);
  }

  void layoutIsBuiltFromTheTable() {
    QFETCH(QString, program);
    auto curve = MakeProgram(program.toStdString());
    Window window(*curve, "Title");
    const FormLayout& layout = window.Form().Layout();
    QCOMPARE(window.windowTitle(), QString::fromStdString(layout.caption));
    QCOMPARE(window.size(), QSize(layout.ClientWidth(), layout.ClientHeight()));

    for (const Control& c : layout.controls) {
      if (c.kind == ControlKind::Timer) continue;
      QWidget* widget = window.Control(c.name);
      QVERIFY2(widget, c.name.c_str());
      QCOMPARE(widget->geometry(), QRect(c.left, c.top, c.width, c.height));
      QCOMPARE(widget->parentWidget(), c.parent == "Form1" ? &window : window.Control(c.parent));
      const QFontInfo font(widget->font());
      QCOMPARE(font.family(), QString("Liberation Sans"));
      QCOMPARE(font.pixelSize(), FontHeight(layout, c));
      QCOMPARE(font.bold(), c.font.bold);
      QCOMPARE(widget->palette().color(QPalette::WindowText) == Qt::red, c.font.red);

      // Every caption is as typed and fits its control.
      const QString caption = QString::fromStdString(c.caption);
      const QFontMetrics metrics(widget->font());
      if (auto* label = qobject_cast<QLabel*>(widget)) QCOMPARE(label->text(), caption);
      if (auto* box = qobject_cast<QGroupBox*>(widget)) QCOMPARE(box->title(), caption);
      if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), caption);
        QVERIFY2(!button->isDefault() && !button->autoDefault(), c.name.c_str());
        QCOMPARE(button->isEnabled(), c.enabled);
      }
      if (auto* edit = qobject_cast<QLineEdit*>(widget)) QVERIFY(edit->text().isEmpty());
      QVERIFY2(metrics.horizontalAdvance(caption) <= c.width, c.name.c_str());
      if (c.kind == ControlKind::Label) QVERIFY2(metrics.height() <= c.height, c.name.c_str());

      for (const Control& other : layout.controls) {
        if (&other == &c || other.parent != c.parent || other.kind == ControlKind::Timer) continue;
        const QRect mine(c.left, c.top, c.width, c.height), theirs(other.left, other.top, other.width, other.height);
        QVERIFY2(!mine.intersects(theirs), (c.name + " overlaps " + other.name).c_str());
      }
    }

    // Tab visits the focusable controls in the table's order, round and round.
    const auto chain = layout.TabChain();
    QWidget* at = window.Control(chain.front()->name);
    for (std::size_t i = 1; i <= chain.size(); ++i) {
      do at = at->nextInFocusChain();
      while (at->focusPolicy() == Qt::NoFocus || at == &window);
      QCOMPARE(at->objectName().toStdString(), chain[i % chain.size()]->name);
    }

    const auto timers = layout.Timers();
    QCOMPARE(window.Timers().size(), timers.size());
    for (std::size_t i = 0; i < timers.size(); ++i) {
      QCOMPARE(window.Timers()[i]->interval(), timers[i]->interval);
      QVERIFY(window.Timers()[i]->isActive());
      QCOMPARE(window.Timers()[i]->timerType(), Qt::PreciseTimer);
    }
  }

  void activationFocusesEdit1AndTabRunsToKonecThenOk() {
    auto program = MakeProgram("inner_tracer");
    Window window(*program, "inner_tracer");
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), window.Control("Edit1"));
    window.Control("Edit2")->setFocus();
    for (const char* next : {"Button2", "Button1", "Button3", "Edit1"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), window.Control(next));
    }
    // Enter and Escape in a field press no button.
    QTest::keyClicks(window.Control("Edit1"), "x");
    QTest::keyClick(window.Control("Edit1"), Qt::Key_Return);
    QTest::keyClick(window.Control("Edit1"), Qt::Key_Escape);
    QTest::qWait(50);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(window.isVisible());
  }

  void badFieldShowsThePlainMessage() {
    auto program = MakeProgram("inner_tracer");
    Window window(*program, "inner_tracer");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Non-ASCII text goes in as key events carrying their text.
    QTest::sendKeyEvent(QTest::KeyAction::Click, window.Control("Edit1"), Qt::Key_unknown, QString("ř"),
                        Qt::NoModifier);
    QCOMPARE(static_cast<QLineEdit*>(window.Control("Edit1"))->text(), QString("ř"));
    bool seen = false;
    AnswerNextBox(
        [&seen](QMessageBox& box) {
          seen = true;
          QCOMPARE(box.windowTitle(), QString("inner_tracer"));
          QCOMPARE(box.text(), QString::fromStdString(FieldMessage('r')));
          QCOMPARE(box.icon(), QMessageBox::NoIcon);
          QCOMPARE(ButtonTexts(box), QStringList{"OK"});
          QCOMPARE(box.defaultButton(), box.buttons().front());
          QCOMPARE(box.escapeButton(), box.buttons().front());
        },
        Qt::Key_Escape);
    QTest::mouseClick(window.Control("Button1"), Qt::LeftButton);
    QVERIFY(seen);
    QCOMPARE(StateOf(window, "BaseRadius"), 180.0);
  }

  void zeroDivisorShowsTheErrorBox() {
    auto program = MakeProgram("inner_tracer");
    Window window(*program, "inner_tracer");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    static_cast<QLineEdit*>(window.Control("Edit1"))->setText("1");
    static_cast<QLineEdit*>(window.Control("Edit2"))->setText("0");
    bool seen = false;
    AnswerNextBox(
        [&seen](QMessageBox& box) {
          seen = true;
          QCOMPARE(box.windowTitle(), QString("inner_tracer"));
          QCOMPARE(box.text(), QString("Floating point division by zero."));
          QCOMPARE(box.icon(), QMessageBox::Critical);
          QCOMPARE(ButtonTexts(box), QStringList{"OK"});
        },
        Qt::Key_Return);
    QTest::mouseClick(window.Control("Button1"), Qt::LeftButton);
    QVERIFY(seen);
    QVERIFY(window.isVisible());
  }

  void screenShowsTheWholeSurfaceOnceItExists() {
    auto program = MakeProgram("outer_tracer");  // its first figure is a small circle
    Window window(*program, "outer_tracer");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint corner = window.Control("Image1")->geometry().topLeft() + QPoint(5, 5);
    auto on_screen = [&] { return OnScreen(window, corner); };
    QVERIFY(on_screen() != QColor(Qt::white));  // no surface yet: the window shows through
    static_cast<QLineEdit*>(window.Control("Edit1"))->setText("1");
    static_cast<QLineEdit*>(window.Control("Edit2"))->setText("2");
    QTest::mouseClick(window.Control("Button1"), Qt::LeftButton);
    QTRY_COMPARE(on_screen(), QColor(Qt::white));
  }

  void closeQuestionWhileTheTraceRunsOn() {
    auto program = MakeProgram("inner_tracer");
    Window window(*program, "inner_tracer");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    static_cast<QLineEdit*>(window.Control("Edit1"))->setText("1");
    static_cast<QLineEdit*>(window.Control("Edit2"))->setText("3");
    QTest::mouseClick(window.Control("Button1"), Qt::LeftButton);

    bool traced_behind = false;
    AnswerNextBox(
        [&](QMessageBox& box) {
          QCOMPARE(box.windowTitle(), QString("Confirm"));
          QCOMPARE(box.text(), QString("Opravdu chcete skončit?"));
          QCOMPARE(box.icon(), QMessageBox::Question);
          QCOMPARE(ButtonTexts(box), (QStringList{"&Yes", "&No"}));
          QCOMPARE(box.defaultButton()->text(), QString("&Yes"));
          QCOMPARE(box.escapeButton()->text(), QString("&No"));
          const double before = StateOf(window, "TraceAngle");
          traced_behind = QTest::qWaitFor([&] { return StateOf(window, "TraceAngle") >= before + 5; }, 10000);
        },
        Qt::Key_Escape);
    QTest::mouseClick(window.Control("Button2"), Qt::LeftButton);
    QVERIFY2(traced_behind, "the trace goes on behind the dialog");
    QVERIFY(window.isVisible());

    AnswerNextBox([](QMessageBox&) {}, Qt::Key_Return);  // Enter is "&Yes"
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
  }
  void timersAndButtonsOfTheFixtureGoThroughTheForm() {
    FixtureProgram program(30, 40, 50);
    Window window(program, "fixture");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.Control("Button2")->isEnabled());
    QTest::qWait(120);
    QCOMPARE(program.ticks[0] + program.ticks[1] + program.ticks[2], 0);  // idle before "OK"
    QTest::mouseClick(window.Control("Button1"), Qt::LeftButton);
    QVERIFY(window.Control("Button2")->isEnabled());
    QVERIFY(!window.Control("Button1")->isEnabled());
    QTRY_VERIFY(program.ticks[0] > 0 && program.ticks[1] > 0 && program.ticks[2] > 0);
  }

  void anUpdateHeldBackByTheFrameRateStillReachesTheScreen() {
    // Two timers of one interval tick together; the second one's drawing
    // comes within the frame of the first's and must follow one frame later,
    // not a whole interval.
    FixtureProgram program(1000, 1000, 1000000);
    Window window(program, "fixture");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.Control("Button1"), Qt::LeftButton);
    bool both_ticked = false;
    QObject::connect(window.Timers()[1], &QTimer::timeout, [&] { both_ticked = program.ticks[0] == 1; });
    QTRY_VERIFY_WITH_TIMEOUT(both_ticked, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(OnScreen(window, {0, 20}) == QColor(Qt::red) &&
                                 OnScreen(window, {0, 30}) == QColor(Qt::blue),
                             100);
    QCOMPARE(program.ticks[1], 1);
  }

  void aHugeRatioDrawsInSlicesThatLeaveTheWindowAnswering() {
    auto program = MakeProgram("inner_roller");
    Window window(*program, "inner_roller");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SetText(window, "Edit1", "2147483647");
    SetText(window, "Edit2", "1");
    QTest::mouseClick(window.Control("Button1"), Qt::LeftButton);
    QVERIFY(window.Form().IsDrawing());
    QTest::qWait(100);
    QElapsedTimer clock;
    qint64 latency = -1;
    clock.start();
    QMetaObject::invokeMethod(&window, [&] { latency = clock.elapsed(); }, Qt::QueuedConnection);
    QTRY_VERIFY(latency >= 0);
    QVERIFY2(latency < 50, qPrintable(QString("a posted event waited %1 ms").arg(latency)));
    QVERIFY(window.Form().IsDrawing());

    QTest::mouseClick(window.Control("Button3"), Qt::LeftButton);
    QVERIFY(!window.Form().IsDrawing());
    QCOMPARE(StateOf(window, "MaxAngle"), 0.0);
    QVERIFY(!window.Control("Image1")->isVisible());
  }

  void enterPressesTheFocusedButton() {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      auto program = MakeProgram("inner_tracer");
      Window window(*program, "inner_tracer");
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      SetText(window, "Edit1", "7");
      window.Control("Button3")->setFocus();
      QTest::keyClick(window.Control("Button3"), key);
      QCOMPARE(static_cast<QLineEdit*>(window.Control("Edit1"))->text(), QString());  // "Nové zadání" ran
    }
  }

  void altWithALetterTypesNothingIntoAField() {
    auto program = MakeProgram("inner_tracer");
    Window window(*program, "inner_tracer");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* edit = static_cast<QLineEdit*>(window.Control("Edit2"));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_3);
    QTest::keyClick(edit, Qt::Key_O, Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_4);
    QCOMPARE(edit->text(), QString("34"));
  }

  void eachDialogGivesTheFocusBackToTheControlThatHadIt() {
    struct Case {
      const char* field1;
      const char* field2;
      const char* focused;
      std::function<void(Window&)> open;
    };
    const auto press_ok = [](Window& window) { static_cast<QPushButton*>(window.Control("Button1"))->click(); };
    for (const Case& c : {Case{"x", "3", "Edit2", press_ok},            // the input message
                          Case{"1", "0", "Edit1", press_ok},            // the error box
                          Case{"1", "3", "Edit2", [](Window& window) {  // the close question
                                 window.close();
                               }}}) {
      auto program = MakeProgram("inner_tracer");
      Window window(*program, "inner_tracer");
      window.show();
      window.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&window));
      SetText(window, "Edit1", c.field1);
      SetText(window, "Edit2", c.field2);
      window.Control(c.focused)->setFocus();
      bool answered = false;
      AnswerNextBox([&answered](QMessageBox&) { answered = true; }, Qt::Key_Escape);
      c.open(window);
      QVERIFY(answered);
      QVERIFY(window.isVisible());
      QTRY_COMPARE(QApplication::focusWidget(), window.Control(c.focused));
      // What is typed next goes into that field.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_9);
      QCOMPARE(static_cast<QLineEdit*>(window.Control(c.focused))->text().right(1), QString("9"));
    }
  }

  void aWindowLargerThanTheScreenKeepsItsCornerOnIt() {
    auto program = MakeProgram("inner_tracer");
    Window window(*program, "inner_tracer");
    const QRect desktop = window.screen()->availableGeometry();
    QVERIFY2(window.width() > desktop.width() || window.height() > desktop.height(),
             "the offscreen screen is smaller than a window");
    PlaceOnDesktop(window);
    QVERIFY(window.x() >= desktop.left());
    QVERIFY(window.y() >= desktop.top());
  }
  void wheelAnimatorFocusesNoFieldAndUnlocksKonecWithStart() {
    auto program = MakeProgram("wheel_animator");
    Window window(*program, "wheel_animator");
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(StateOf(window, "TraceAngle"), -120.0);  // activation ran
    QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QVERIFY(!window.Control("Button2")->isEnabled());
    QTest::mouseClick(window.Control("Button2"), Qt::LeftButton);  // greyed out: no question
    QVERIFY(!QApplication::activeModalWidget());
    QTest::mouseClick(window.Control("Button1"), Qt::LeftButton);
    QVERIFY(window.Control("Button2")->isEnabled());
    QVERIFY(!window.Control("Button1")->isEnabled());
    QCOMPARE(StateOf(window, "MaxAngle"), 1140.0);
  }
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
