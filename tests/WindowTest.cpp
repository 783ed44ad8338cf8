// The real Qt windows, built from every program's layout table, and the
// dialogs, timers and keys of inner_tracer, the desktop session's end, and
// the screen following the drawing, on the offscreen platform.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTest>
#include <functional>
#include <optional>

#include "programs/Programs.h"
#include "shell/core/Form.h"
#include "shell/headless/TimerClock.h"
#include "shell/qt/Placing.h"
#include "shell/qt/TestSeam.h"
#include "shell/qt/Window.h"
#include "tests/AnswerNextBox.h"
#include "tests/FixtureProgram.h"
#include "tests/ShownWindow.h"
#include "tests/Speaking.h"

using namespace roulettes;
using roulettes::testing::FixtureProgram;
using roulettes::testing::ShownWindow;
using roulettes::testing::Speaking;

namespace {

QStringList ButtonTexts(const QMessageBox& box) {
  QStringList texts;
  for (const QAbstractButton* button : box.buttons()) texts << button->text();
  return texts;
}

// Runs `act`, then every event it posted; gives how many message boxes came
// up meanwhile, each answered with Escape (-1 if the events never ran).
int BoxesDuring(const std::function<void()>& act) {
  int boxes = 0;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&boxes] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isActiveWindow()) return;
    ++boxes;
    QTest::keyClick(box, Qt::Key_Escape);
  });
  watch.start();
  act();
  // Posted last, so it runs after everything `act` posted.
  bool flushed = false;
  QMetaObject::invokeMethod(qApp, [&flushed] { flushed = true; }, Qt::QueuedConnection);
  if (!QTest::qWaitFor([&flushed] { return flushed; })) return -1;
  return boxes;
}

// Hears every paint event of a widget, with the area it paints.
class PaintWatch : public QObject {
 public:
  PaintWatch(QWidget* widget, std::function<void(const QRect&)> painted) : painted_(std::move(painted)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_(static_cast<QPaintEvent*>(event)->rect());
    return false;
  }

 private:
  std::function<void(const QRect&)> painted_;
};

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
  // Every program in every language: the captions are the language's, and
  // each fits its control where the table puts it.
  void layoutIsBuiltFromTheTable_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("language");
    for (const auto& entry : Programs()) {
      for (const Language& language : Languages()) {
        const QString code = QString::fromUtf8(language.code);
        QTest::newRow(qPrintable(QString(entry.name) + " " + code)) << QString(entry.name) << code;
      }
    }
  }

  void layoutIsBuiltFromTheTable() {
    QFETCH(QString, program);
    QFETCH(QString, language);
    const Speaking speaking(language.toStdString());
    QVERIFY(speaking);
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
      // A translation fits as the font is: only the formulas, the same in
      // every language, are condensed where Liberation Sans runs wide.
      if (c.caption != curve->Layout().Find(c.name)->caption) {
        QFont natural = widget->font();
        natural.setStretch(QFont::Unstretched);
        const int width = QFontMetrics(natural).horizontalAdvance(caption);
        QVERIFY2(width <= c.width, qPrintable(QString("%1 \"%2\": %3 > %4").arg(c.name.c_str(), caption).arg(width).arg(c.width)));
      }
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

    // The timers tick from the start, by one precise timer set for the
    // first of them.
    QTimer& clock = TestSeam::ClockTimer(window);
    QVERIFY(clock.isActive());
    QCOMPARE(clock.timerType(), Qt::PreciseTimer);
    QVERIFY(clock.interval() <= ShortestInterval(layout));
    QCOMPARE(window.Live().Clock().Pace(), Tempo());
    QVERIFY(!window.Live().Clock().Paused());
  }

  void activationFocusesEdit1AndTabRunsToKonecThenOk() {
    ShownWindow shown("inner_tracer", ShownWindow::Wait::Active);
    QVERIFY(shown.ready);
    QCOMPARE(QApplication::focusWidget(), shown.window.Control("Edit1"));
    shown.window.Control("Edit2")->setFocus();
    for (const char* next : {"Button2", "Button1", "Button3", "Edit1"}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), shown.window.Control(next));
    }
    // Enter and Escape in a field press no button: neither "OK"'s message
    // about the "x", nor "Konec"'s question, nor "Nové zadání"'s emptying.
    const int boxes = BoxesDuring([&] {
      QTest::keyClicks(shown.Field("Edit1"), "x");
      QTest::keyClick(shown.Field("Edit1"), Qt::Key_Return);
      QTest::keyClick(shown.Field("Edit1"), Qt::Key_Escape);
    });
    QCOMPARE(boxes, 0);
    QCOMPARE(shown.Field("Edit1")->text(), QString("x"));
    QVERIFY(shown.window.isVisible());
  }

  // A figure given on the command line is drawn before the window is
  // active; its activation later resets nothing of the trace under way.
  void aLinkTypesTheRatiosAndPressesOkBeforeActivation() {
    ShownWindow shown("inner_pen_tracer");
    QVERIFY(shown.ready);
    QVERIFY(!shown.window.OpenFigureLink("r:a=1:4&q:r=2:1"));
    QCOMPARE(shown.State("MaxAngle"), 0.0);
    QVERIFY(shown.window.OpenFigureLink("r:a=1:4&d:r=2:1"));
    for (const auto& [field, text] : {std::pair{"Edit1", "1"}, {"Edit2", "4"}, {"Edit3", "2"}, {"Edit4", "1"}}) {
      QCOMPARE(shown.Field(field)->text(), QString(text));
    }
    QVERIFY(shown.State("MaxAngle") > 0);
    QTRY_VERIFY(shown.State("TraceAngle") > 2);
    const double traced = shown.State("TraceAngle");
    shown.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    QVERIFY(shown.State("TraceAngle") >= traced);
  }

  // A link's value is held whole, however long, as the page and the driver
  // hold it: 32,768 characters that read as 1, not cut to the 32,767 zeros
  // a line edit holds by default.
  void aLinkValueIsHeldWholeHoweverLong() {
    const std::string one = std::string(32767, '0') + "1";
    ShownWindow linked("inner_tracer"), plain("inner_tracer");
    QVERIFY(linked.ready && plain.ready);
    bool opened = false;
    QCOMPARE(BoxesDuring([&] { opened = linked.window.OpenFigureLink("r:a=" + one + ":3"); }), 0);
    QVERIFY(opened);
    QCOMPARE(linked.Field("Edit1")->text(), QString::fromStdString(one));
    QVERIFY(plain.window.OpenFigureLink("r:a=1:3"));
    QCOMPARE(linked.State("MaxAngle"), plain.State("MaxAngle"));
  }

  // To a screen reader the surface is an image, named by its figure and
  // described by its progress, which its tooltip shows too.
  void theSurfaceTellsItsFigure() {
    ShownWindow shown("inner_tracer");
    QVERIFY(shown.ready);
    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(&shown.window.Image());
    QCOMPARE(surface->role(), QAccessible::Graphic);
    QCOMPARE(surface->text(QAccessible::Name), QString("Prázdný obrázek"));
    QVERIFY(shown.window.OpenFigureLink("r:a=1:3"));
    const QString sentence =
        "Hypocykloida r : a = 1 : 3 je deltoida: 3 hroty, uzavře se po 1 oběhu odvalující se kružnice.";
    QCOMPARE(surface->text(QAccessible::Name), sentence);
    const QString started = "Kreslí se, hotovo 0 %.";
    QCOMPARE(surface->text(QAccessible::Description), started);
    QCOMPARE(shown.window.Image().toolTip(), sentence + "\n" + started);
    // The ticks move it on.
    QTRY_VERIFY(surface->text(QAccessible::Description) != started);
    QTest::mouseClick(shown.window.Control("Button3"), Qt::LeftButton);
    QCOMPARE(surface->text(QAccessible::Name), QString("Prázdný obrázek"));
    QCOMPARE(shown.window.Image().toolTip(), QString());
  }

  void badFieldShowsThePlainMessage() {
    ShownWindow shown("inner_tracer");
    QVERIFY(shown.ready);
    // Non-ASCII text goes in as key events carrying their text.
    QTest::sendKeyEvent(QTest::KeyAction::Click, shown.Field("Edit1"), Qt::Key_unknown, QString("ř"),
                        Qt::NoModifier);
    QCOMPARE(shown.Field("Edit1")->text(), QString("ř"));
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
    QTest::mouseClick(shown.window.Control("Button1"), Qt::LeftButton);
    QVERIFY(seen);
    QCOMPARE(shown.State("BaseRadius"), 180.0);
  }

  void zeroDivisorShowsTheErrorBox() {
    ShownWindow shown("inner_tracer");
    QVERIFY(shown.ready);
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
    shown.Ok("1", "0");
    QVERIFY(seen);
    QVERIFY(shown.window.isVisible());
  }

  void screenShowsTheWholeSurfaceOnceItExists() {
    ShownWindow shown("outer_tracer");  // its first figure is a small circle
    QVERIFY(shown.ready);
    const QPoint corner = shown.window.Control("Image1")->geometry().topLeft() + QPoint(5, 5);
    auto on_screen = [&] { return OnScreen(shown.window, corner); };
    QVERIFY(on_screen() != QColor(Qt::white));  // no surface yet: the window shows through
    shown.Ok("1", "2");
    QTRY_COMPARE(on_screen(), QColor(Qt::white));
  }

  void closeQuestionWhileTheTraceRunsOn() {
    ShownWindow shown("inner_tracer");
    QVERIFY(shown.ready);
    shown.Ok("1", "3");
    bool traced_behind = false;
    AnswerNextBox(
        [&](QMessageBox& box) {
          QCOMPARE(box.windowTitle(), QString("Confirm"));
          QCOMPARE(box.text(), QString("Opravdu chcete skončit?"));
          QCOMPARE(box.icon(), QMessageBox::Question);
          QCOMPARE(ButtonTexts(box), (QStringList{"&Yes", "&No"}));
          QCOMPARE(box.defaultButton()->text(), QString("&Yes"));
          QCOMPARE(box.escapeButton()->text(), QString("&No"));
          const double before = shown.State("TraceAngle");
          traced_behind = QTest::qWaitFor([&] { return shown.State("TraceAngle") >= before + 5; }, 10000);
        },
        Qt::Key_Escape);
    QTest::mouseClick(shown.window.Control("Button2"), Qt::LeftButton);
    QVERIFY2(traced_behind, "the trace goes on behind the dialog");
    QVERIFY(shown.window.isVisible());

    AnswerNextBox([](QMessageBox&) {}, Qt::Key_Return);  // Enter is "&Yes"
    QVERIFY(shown.window.close());
    QVERIFY(!shown.window.isVisible());
  }

  void theEndOfTheDesktopSessionAsksTheCloseQuestion() {
    // A desktop session's manager as the window sees it: whether it lets the
    // program ask, and what the window tells it.
    struct Session {
      bool interaction = true;
      QStringList calls;
      bool allowsInteraction() { return interaction; }
      void release() { calls << "release"; }
      void cancel() { calls << "cancel"; }
    };
    ShownWindow shown("inner_tracer");
    QVERIFY(shown.ready);
    shown.Ok("1", "3");
    int asked = 0;
    const auto count = [&asked](QMessageBox& box) {
      ++asked;
      QCOMPARE(box.text(), QString("Opravdu chcete skončit?"));
    };

    // A session that lets no program ask is cancelled without a question.
    Session silent;
    silent.interaction = false;
    QCOMPARE(BoxesDuring([&] { shown.window.CommitData(silent); }), 0);
    QCOMPARE(silent.calls, QStringList{"cancel"});

    // "No" or Escape cancel the end, and the window stays.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_N}) {
      Session session;
      AnswerNextBox(count, key);
      shown.window.CommitData(session);
      QCOMPARE(session.calls, QStringList{"cancel"});
      QVERIFY(shown.window.isVisible());
    }
    QCOMPARE(asked, 2);

    // "Yes" lets it end; the window then closes without asking again, and a
    // second request of the session finds nothing to ask.
    Session ending;
    AnswerNextBox(count, Qt::Key_Return);
    shown.window.CommitData(ending);
    QCOMPARE(ending.calls, QStringList{"release"});
    QCOMPARE(asked, 3);
    Session again;
    QCOMPARE(BoxesDuring([&] {
               shown.window.CommitData(again);
               QVERIFY(shown.window.close());
             }),
             0);
    QCOMPARE(again.calls, QStringList{});
    QVERIFY(!shown.window.isVisible());
  }

  void timersAndButtonsOfTheFixtureGoThroughTheForm() {
    ShownWindow shown(std::make_unique<FixtureProgram>(30, 40, 50), "fixture");
    QVERIFY(shown.ready);
    auto& program = static_cast<FixtureProgram&>(*shown.program);
    QVERIFY(!shown.window.Control("Button2")->isEnabled());
    // Idle before "OK": every timer goes off, at 30, 40 and 50 ms, and no
    // handler runs.
    QTRY_VERIFY(shown.window.Live().Clock().Now() >= 50);
    QCOMPARE(program.ticks[0] + program.ticks[1] + program.ticks[2], 0);
    QTest::mouseClick(shown.window.Control("Button1"), Qt::LeftButton);
    QVERIFY(shown.window.Control("Button2")->isEnabled());
    QVERIFY(!shown.window.Control("Button1")->isEnabled());
    QTRY_VERIFY(program.ticks[0] > 0 && program.ticks[1] > 0 && program.ticks[2] > 0);
  }

  void anUpdateHeldBackByTheFrameRateStillReachesTheScreen() {
    // Two timers of one interval tick together; the second one's drawing
    // comes within the frame of the first's and must follow one frame later,
    // not a whole interval: before either timer ticks again.
    ShownWindow shown(std::make_unique<FixtureProgram>(1000, 1000, 1000000), "fixture");
    QVERIFY(shown.ready);
    auto& program = static_cast<FixtureProgram&>(*shown.program);
    QTest::mouseClick(shown.window.Control("Button1"), Qt::LeftButton);
    bool second_painted = false;
    // The second timer's row, y = 30, painted after its tick.
    PaintWatch watch(shown.window.Control("Image1"), [&](const QRect& area) {
      if (program.ticks[1] > 0 && area.contains(0, 30)) second_painted = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(second_painted, 10000);
    QCOMPARE(program.ticks[0], 1);
    QCOMPARE(program.ticks[1], 1);
    QCOMPARE(OnScreen(shown.window, {0, 20}), QColor(Qt::red));
    QCOMPARE(OnScreen(shown.window, {0, 30}), QColor(Qt::blue));
  }

  void aHugeRatioDrawsInSlicesThatLeaveTheWindowAnswering() {
    ShownWindow shown("inner_roller");
    QVERIFY(shown.ready);
    Window& window = shown.window;
    // Between slices of the drawing the window handles what is posted to it,
    // and a timer of its own goes off again and again, before it is done.
    int turns_while_drawing = 0;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] { turns_while_drawing += window.Form().IsDrawing(); });
    shown.Ok("2147483647", "1");
    QVERIFY(window.Form().IsDrawing());
    std::optional<bool> drawing_when_answered;
    QMetaObject::invokeMethod(
        &window, [&] { drawing_when_answered = window.Form().IsDrawing(); }, Qt::QueuedConnection);
    turn.start();
    QTRY_VERIFY(drawing_when_answered.has_value());
    QVERIFY2(*drawing_when_answered, "a posted event waited for the whole drawing");
    QTRY_VERIFY(turns_while_drawing >= 3);
    QVERIFY(window.Form().IsDrawing());

    QTest::mouseClick(window.Control("Button3"), Qt::LeftButton);
    QVERIFY(!window.Form().IsDrawing());
    QCOMPARE(shown.State("MaxAngle"), 0.0);
    QVERIFY(!window.Control("Image1")->isVisible());
  }

  void enterPressesTheFocusedButton() {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      ShownWindow shown("inner_tracer");
      QVERIFY(shown.ready);
      shown.Type("Edit1", "7");
      QWidget* button = shown.window.Control("Button3");
      button->setFocus();
      // The repeats of a key held down press nothing.
      QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
      QApplication::sendEvent(button, &repeat);
      QCOMPARE(shown.Field("Edit1")->text(), QString("7"));
      QTest::keyClick(button, key);
      QCOMPARE(shown.Field("Edit1")->text(), QString());  // "Nové zadání" ran
    }
  }

  void altWithALetterTypesNothingIntoAField() {
    ShownWindow shown("inner_tracer");
    QVERIFY(shown.ready);
    QLineEdit* edit = shown.Field("Edit2");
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
      ShownWindow shown("inner_tracer", ShownWindow::Wait::Active);
      QVERIFY(shown.ready);
      shown.Type("Edit1", c.field1);
      shown.Type("Edit2", c.field2);
      shown.window.Control(c.focused)->setFocus();
      bool answered = false;
      AnswerNextBox([&answered](QMessageBox&) { answered = true; }, Qt::Key_Escape);
      c.open(shown.window);
      QVERIFY(answered);
      QVERIFY(shown.window.isVisible());
      QTRY_COMPARE(QApplication::focusWidget(), shown.window.Control(c.focused));
      // What is typed next goes into that field.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_9);
      QCOMPARE(shown.Field(c.focused)->text().right(1), QString("9"));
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
    ShownWindow shown("wheel_animator", ShownWindow::Wait::Active);
    QVERIFY(shown.ready);
    QCOMPARE(shown.State("TraceAngle"), -120.0);  // activation ran
    QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    QVERIFY(!shown.window.Control("Button2")->isEnabled());
    // Greyed out: a click asks no question.
    QCOMPARE(BoxesDuring([&] { QTest::mouseClick(shown.window.Control("Button2"), Qt::LeftButton); }), 0);
    QTest::mouseClick(shown.window.Control("Button1"), Qt::LeftButton);
    QVERIFY(shown.window.Control("Button2")->isEnabled());
    QVERIFY(!shown.window.Control("Button1")->isEnabled());
    QCOMPARE(shown.State("MaxAngle"), 1140.0);
  }
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
