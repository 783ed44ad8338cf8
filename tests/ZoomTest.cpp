// The zoom of the windows and the launcher, on screens of several sizes and
// scales (the ctest variants set them): every control, font and the surface
// scale together, the keys step through the sizes the screen holds and the
// choice is kept, and whatever was chosen a window opens wholly on screen.
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "launcher/LauncherWindow.h"
#include "shell/qt/RunWindow.h"
#include "shell/qt/Zoom.h"
#include "tests/ShownWindow.h"

using namespace roulettes;
using roulettes::testing::ShownWindow;

namespace {

constexpr int kSteps[] = {100, 125, 150, 175, 200, 250, 300};

// Whether the window and its frame lie wholly within the screen's free area.
bool WhollyOnScreen(const QWidget& window) {
  return window.screen()->availableGeometry().contains(window.frameGeometry());
}

// Whether a window of this size at 100 % would fit the screen at a zoom.
bool Fits(const QWidget& window, QSize at100, int percent) {
  return FittingZoom(percent, at100, FreeArea(window)) == percent;
}

}  // namespace

class ZoomTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")); }

  void controlsFontsAndTheSurfaceScaleTogether_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("zoom");
    for (const auto& entry : Programs()) {
      for (const int zoom : {67, 125, 300}) QTest::addRow("%s at %d %%", entry.name, zoom) << entry.name << zoom;
    }
  }

  void controlsFontsAndTheSurfaceScaleTogether() {
    QFETCH(QString, program);
    QFETCH(int, zoom);
    auto curve = MakeProgram(program.toStdString());
    Window window(*curve, program);
    window.SetZoom(zoom);
    const FormLayout& layout = window.Form().Layout();
    QCOMPARE(window.size(), QSize(Zoomed(layout.ClientWidth(), zoom), Zoomed(layout.ClientHeight(), zoom)));
    for (const Control& c : layout.controls) {
      QWidget* widget = window.Control(c.name);
      if (!widget) continue;
      QCOMPARE(widget->geometry(),
               QRect(Zoomed(c.left, zoom), Zoomed(c.top, zoom), Zoomed(c.width, zoom), Zoomed(c.height, zoom)));
      if (c.font.height > 0) QCOMPARE(QFontInfo(widget->font()).pixelSize(), Zoomed(c.font.height, zoom));
      // Each caption still fits its control.
      const QString caption = QString::fromStdString(c.caption);
      QVERIFY2(QFontMetrics(widget->font()).horizontalAdvance(caption) <= widget->width(), c.name.c_str());
    }
    QCOMPARE(QFontInfo(window.font()).pixelSize(), Zoomed(layout.font_height, zoom));
    QCOMPARE(window.Image().Scale(), zoom / 100.0 * window.devicePixelRatioF());
  }

  void keysStepThroughTheSizesTheScreenHoldsAndTheChoiceIsKept() {
    StoreZoom(100);
    auto curve = MakeProgram("outer_tracer");
    Window window(*curve, "outer_tracer");
    ShowAtStoredZoom(window, 0);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const int opened = window.Zoom();
    // Up as far as the screen holds, and no further.
    int largest = opened;
    for (const int step : kSteps) {
      if (step > opened && Fits(window, window.SizeAt100(), step)) largest = step;
    }
    QWidget* field = window.Control("Edit1");
    for (std::size_t i = 0; i < std::size(kSteps); ++i) QTest::keyClick(field, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window.Zoom(), largest);
    QVERIFY(WhollyOnScreen(window));
    if (largest > opened) {
      QCOMPARE(StoredZoom(), largest);
      QTest::keyClick(field, Qt::Key_Minus, Qt::ControlModifier);
      QCOMPARE(window.Zoom(), PreviousZoom(largest));
      QTest::keyClick(field, Qt::Key_0, Qt::ControlModifier);
      QCOMPARE(window.Zoom(), 100);
      QCOMPARE(StoredZoom(), 100);
    }
    QVERIFY(static_cast<QLineEdit*>(field)->text().isEmpty());  // the keys typed nothing
  }

  void aWindowOpensWhollyOnScreenAtTheLargestSizeItHolds_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("chosen");
    for (const auto& entry : Programs()) {
      for (const int chosen : {100, 300}) QTest::addRow("%s, %d %% chosen", entry.name, chosen) << entry.name << chosen;
    }
  }

  void aWindowOpensWhollyOnScreenAtTheLargestSizeItHolds() {
    QFETCH(QString, program);
    QFETCH(int, chosen);
    StoreZoom(chosen);
    auto curve = MakeProgram(program.toStdString());
    Window window(*curve, program);
    ShowAtStoredZoom(window, 0);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(WhollyOnScreen(window));
    QVERIFY(window.Zoom() <= chosen);
    if (Fits(window, window.SizeAt100(), chosen)) QCOMPARE(window.Zoom(), chosen);
    if (window.Zoom() >= 100 && window.Zoom() < chosen) QVERIFY(!Fits(window, window.SizeAt100(), NextZoom(window.Zoom())));
  }

  void theLauncherOpensWhollyOnScreenAndItsSizeIsTheProgramsToo() {
    std::vector<Tile> tiles;
    for (auto& tile : StartTiles()) tiles.push_back(tile.get());
    StoreZoom(100);
    LauncherWindow launcher(tiles, QSize(200, 160), [](const QString&) { return true; });
    for (const int chosen : {300, 100}) {
      launcher.ChooseZoom(chosen);
      launcher.show();
      QVERIFY(QTest::qWaitForWindowExposed(&launcher));
      QCOMPARE(StoredZoom(), chosen);
      QCOMPARE(launcher.Size().currentText(), QStringLiteral("%1 %").arg(chosen));
      QVERIFY(launcher.Zoom() <= chosen);
      QVERIFY(WhollyOnScreen(launcher));
      // Every tile's picture at the screen's resolution.
      const qreal ratio = launcher.devicePixelRatioF();
      const QSize box = launcher.Tiles().iconSize();
      const QPixmap picture = launcher.Tiles().item(0)->icon().pixmap(box, ratio);
      QCOMPARE(picture.size(), (QSizeF(box) * ratio).toSize());
    }
  }

  void aSecondCopyOpensCascadedWhereItCanBeSeen() {
    const QString name = QStringLiteral("zoom_test_%1").arg(QCoreApplication::applicationPid());
    QCOMPARE(CopyNumber(name), 0);
    QCOMPARE(CopyNumber(name), 1);
    QCOMPARE(CopyNumber(name + "_other"), 0);
    auto curve = MakeProgram("inner_tracer");
    Window window(*curve, "inner_tracer");
    window.SetZoom(25);  // small enough for room to spare on any screen
    PlaceOnDesktop(window, 0);
    const QPoint first = window.pos();
    PlaceOnDesktop(window, 1);
    QCOMPARE(window.pos(), first + QPoint(32, 32));
  }
};

QTEST_MAIN(ZoomTest)
#include "ZoomTest.moc"
