// The zoom of the windows and the launcher, on screens of several sizes and
// scales (the ctest variants set them): every control, font and the surface
// scale together, the keys step through the sizes the screen holds and the
// choice is kept (or it is said, once, that it cannot be), a step too large
// is refused with a note, F11 fills the screen and returns, the boxes take
// the window's size, the launcher's "Velikost" follows what a program
// chose, and whatever was chosen a window opens wholly on screen; copies of
// a program open cascaded, counted by locks that no one else can plant.
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "launcher/LauncherWindow.h"
#include "shell/picture/PictureFiles.h"
#include "shell/qt/Copies.h"
#include "shell/qt/Placing.h"
#include "shell/qt/RunWindow.h"
#include "shell/qt/TestSeam.h"
#include "shell/qt/Zoom.h"
#include "tests/AnswerNextBox.h"
#include "tests/ShownWindow.h"
#include "tests/Stray.h"

using namespace roulettes;
using roulettes::testing::ShownWindow;

namespace {

constexpr int kSteps[] = {100, 125, 150, 175, 200, 250, 300};

// Whether the window and its frame lie wholly within the screen's free area.
bool WhollyOnScreen(const QWidget& window) {
  return window.screen()->availableGeometry().contains(window.frameGeometry());
}

// Whether a window of this size at 100 % would fit the screen at a zoom.
bool Fits(const QWidget& window, QSize at100, double percent) {
  const QSize room = FreeArea(window);
  return Zoomed(at100.width(), percent) <= room.width() && Zoomed(at100.height(), percent) <= room.height();
}

// Whether the launcher would fit the screen at a zoom; it is left at the
// zoom it had.
bool Fits(LauncherWindow& launcher, double percent) {
  const double before = launcher.Zoom();
  launcher.SetZoom(percent);
  const QSize hint = launcher.sizeHint(), room = FreeArea(launcher);
  launcher.SetZoom(before);
  return hint.width() <= room.width() && hint.height() <= room.height();
}

// What "Velikost" shows: a step of its list, or the size the windows have.
QString ShownSize(LauncherWindow& launcher) {
  const QComboBox& box = launcher.Size();
  return box.currentIndex() < 0 ? box.placeholderText() : box.currentText();
}

QString Percent(double zoom) { return QStringLiteral("%1 %").arg(std::lround(zoom)); }

std::vector<Tile> AllTiles() {
  std::vector<Tile> tiles;
  for (auto& tile : StartTiles()) tiles.push_back(tile.get());
  return tiles;
}

// Whether `a` is nowhere larger than `b`.
bool NoLarger(QSize a, QSize b) { return a.width() <= b.width() && a.height() <= b.height(); }

// An environment variable set, or unset, for as long as this lives.
class Variable {
 public:
  Variable(const char* name, const std::optional<QString>& value) : name_(name) {
    if (qEnvironmentVariableIsSet(name)) before_ = qEnvironmentVariable(name);
    Set(value);
  }
  ~Variable() { Set(before_); }
  void Set(const std::optional<QString>& value) {
    if (value) {
      qputenv(name_, value->toLocal8Bit());
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<QString> before_;
};

// A name of this run's own for a program's locks.
std::string Unique(const char* what) {
  return std::string("zoom_test_") + what + "_" + std::to_string(QCoreApplication::applicationPid());
}

// The names in a folder, hidden ones and pipes too.
QStringList Names(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Closes every message box that comes up, the way the user would, and
// keeps its title and text.
class BoxesSeen {
 public:
  BoxesSeen() {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      seen.append({box->windowTitle(), box->text()});
      box->done(0);
    });
    poll_.start();
  }
  QList<QPair<QString, QString>> seen;

 private:
  QTimer poll_;
};

// Types the program's example and presses its first button, so that there
// is a picture to show.
void DrawExample(Window& window, const std::string& program) {
  const ProgramEntry& entry = *FindProgram(program);
  for (std::size_t i = 0; i < entry.inputs.size(); ++i) {
    static_cast<QLineEdit*>(window.Control("Edit" + std::to_string(i + 1)))
        ->setText(QString::fromStdString(entry.inputs[i]));
  }
  QTest::mouseClick(window.Control("Button1"), Qt::LeftButton);
}

// Where the whole form lies in the window, measured from its controls: the
// space they span at 100 % against the space they span as shown. Exact to
// a pixel or so, as each control's edges are rounded.
QRectF FormArea(Window& window) {
  QRect at100, shown;
  for (const Control& c : window.Form().Layout().controls) {
    const QWidget* widget = window.Control(c.name);
    if (!widget || c.parent != kForm) continue;
    at100 |= QRect(c.left, c.top, c.width, c.height);
    shown |= widget->geometry();
  }
  const double factor = double(shown.width()) / at100.width();
  const QPointF corner = QPointF(shown.topLeft()) - QPointF(at100.topLeft()) * factor;
  return {corner, QSizeF(window.SizeAt100()) * factor};
}

// The note on a window, if it shows one.
QString NoteOn(const QWidget& window) {
  const auto* note = window.findChild<QLabel*>(QStringLiteral("Note"));
  return note && note->isVisible() ? note->text() : QString();
}

// The pixel height of a message box's text.
int TextPixels(const QMessageBox& box) {
  const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  return QFontInfo(label ? label->font() : box.font()).pixelSize();
}

}  // namespace

// Named, not anonymous: the test's lambdas hold them.
namespace roulettes::testing {

// A box's icon as shown: its side in the window's pixels, and whether it is
// a picture of the screen's resolution (as many pixels as the side takes
// on the screen). A side of 0 where the box has no icon.
struct IconSeen {
  int side = 0;
  bool sharp = false;
};

IconSeen IconOf(const QMessageBox& box) {
  const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
  if (box.icon() == QMessageBox::NoIcon || !label) return {};
  const QPixmap icon = label->pixmap();
  const QSizeF side = icon.deviceIndependentSize();
  return {int(std::lround(side.width())), QSizeF(icon.size()) == side * box.devicePixelRatio()};
}

struct BoxSeen {
  int text = 0;  // none where no box came
  IconSeen icon;
};

}  // namespace roulettes::testing

using roulettes::testing::BoxSeen;
using roulettes::testing::IconOf;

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
    const double opened = window.Zoom();
    // Up as far as the screen holds, and no further.
    double largest = opened;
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
      QCOMPARE(window.Zoom(), double(PreviousZoom(int(largest))));
      QTest::keyClick(field, Qt::Key_0, Qt::ControlModifier);
      QCOMPARE(window.Zoom(), 100.0);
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
    if (Fits(window, window.SizeAt100(), chosen)) QCOMPARE(window.Zoom(), double(chosen));
    if (window.Zoom() >= 100 && window.Zoom() < chosen) {
      QVERIFY(!Fits(window, window.SizeAt100(), NextZoom(int(window.Zoom()))));
    }
  }

  // Where the step kept does not fit the screen (a system scale of 1.5
  // leaves 910 × 512 of 1366 × 768), a window opens at the largest size
  // that fits below it, not a step smaller; Ctrl+- never makes it larger,
  // nor Ctrl+0 where 100 % does not fit. The launcher the same.
  void aWindowOpensAtTheLargestSizeThatFitsAndTheKeysNeverEnlargeIt_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("kept");
    for (const char* program : {"inner_tracer", "outer_pen_tracer", "the launcher"}) {
      for (const int kept : {100, 300}) QTest::addRow("%s, %d %% kept", program, kept) << program << kept;
    }
  }

  void aWindowOpensAtTheLargestSizeThatFitsAndTheKeysNeverEnlargeIt() {
    QFETCH(QString, program);
    QFETCH(int, kept);
    StoreZoom(kept);
    StoreFullScreen(false);
    std::unique_ptr<CurveProgram> curve;
    std::unique_ptr<QWidget> window;
    std::function<bool(double)> fits;
    std::function<double()> zoom;
    if (program == "the launcher") {
      auto launcher = std::make_unique<LauncherWindow>(AllTiles(), QSize(200, 160), [](const QString&) { return true; });
      launcher->Sizes().ShowStored();
      fits = [&launcher = *launcher](double percent) { return Fits(launcher, percent); };
      zoom = [&launcher = *launcher] { return launcher.Zoom(); };
      window = std::move(launcher);
    } else {
      curve = MakeProgram(program.toStdString());
      auto shown = std::make_unique<Window>(*curve, program);
      ShowAtStoredZoom(*shown, 0);
      fits = [&shown = *shown](double percent) { return Fits(shown, shown.SizeAt100(), percent); };
      zoom = [&shown = *shown] { return shown.Zoom(); };
      window = std::move(shown);
    }
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const double opened = zoom();
    const QSize size = window->size();
    const QString at = QString("%1 %, %2 × %3").arg(opened).arg(size.width()).arg(size.height());
    QVERIFY2(opened <= kept && fits(opened), qPrintable(at));
    QVERIFY2(opened == kept || !fits(opened * 1.02), qPrintable(at + " could be larger"));
    QVERIFY(WhollyOnScreen(*window));

    QTest::keyClick(window->focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY2(NoLarger(window->size(), size), qPrintable(at));
    QTest::keyClick(window->focusWidget(), Qt::Key_0, Qt::ControlModifier);
    QVERIFY2(fits(100) ? zoom() == 100 : window->size() == size, qPrintable(at));
    QVERIFY(WhollyOnScreen(*window));
    StoreZoom(100);
  }

  void theLauncherOpensWhollyOnScreenAndItsSizeIsTheProgramsToo() {
    StoreZoom(100);
    StoreFullScreen(false);
    LauncherWindow launcher(AllTiles(), QSize(200, 160), [](const QString&) { return true; });
    launcher.Sizes().ShowStored();
    for (const int chosen : {300, 100}) {
      const int before = StoredZoom();
      const bool taken = launcher.ChooseZoom(chosen);
      launcher.show();
      QVERIFY(QTest::qWaitForWindowExposed(&launcher));
      QCOMPARE(StoredZoom(), taken ? chosen : before);
      QCOMPARE(ShownSize(launcher), Percent(launcher.Zoom()));
      QVERIFY(launcher.Zoom() <= chosen);
      QVERIFY(WhollyOnScreen(launcher));
      // Every tile's picture at the screen's resolution.
      const qreal ratio = launcher.devicePixelRatioF();
      const QSize box = launcher.Tiles().iconSize();
      const QPixmap picture = launcher.Tiles().item(0)->icon().pixmap(box, ratio);
      QCOMPARE(picture.size(), (QSizeF(box) * ratio).toSize());
    }
  }

  // A step chosen in "Velikost" that the screen does not hold is refused
  // as Ctrl++ refuses it, with the note, and the box goes on showing the
  // size the windows get.
  void velikostRefusesASizeTheScreenDoesNotHold() {
    StoreZoom(100);
    StoreFullScreen(false);
    LauncherWindow launcher(AllTiles(), QSize(200, 160), [](const QString&) { return true; });
    launcher.Sizes().ShowStored();
    launcher.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&launcher));
    for (const int step : UserSteps()) {
      const int kept = StoredZoom();
      const double before = launcher.Zoom();
      const bool fits = Fits(launcher, step);
      emit launcher.Size().activated(launcher.Size().findData(step));
      const QString what = QString("%1 % chosen").arg(step);
      QCOMPARE(NoteOn(launcher), fits ? QString() : QString("Větší velikost se na obrazovku nevejde"));
      QVERIFY2(StoredZoom() == (fits ? step : kept), qPrintable(what));
      QVERIFY2(launcher.Zoom() == (fits ? step : before), qPrintable(what));
      QCOMPARE(ShownSize(launcher), Percent(launcher.Zoom()));
      if (!fits) launcher.findChild<QLabel*>(QStringLiteral("Note"))->hide();
    }
    launcher.ChooseZoom(100);
  }

  // On a Czech keyboard the key of "0" gives "é": Ctrl+0 is taken by the
  // key's place, as browsers take it, and types nothing. Only an X server
  // has a keyboard layout to change.
  void ctrl0ResetsTheZoomByItsKeysPlaceOnACzechKeyboard() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("the layout is the X server's");
    QCOMPARE(QProcess::execute("setxkbmap", {"cz"}), 0);
    const auto us = qScopeGuard([] { QProcess::execute("setxkbmap", {"us"}); });
    StoreZoom(125);
    StoreFullScreen(false);
    ShownWindow shown("inner_tracer", ShownWindow::Wait::Active);
    QVERIFY(shown.ready);
    QCOMPARE(shown.window.Sizes().Kept(), 125);
    QCOMPARE(QProcess::execute("xdotool", {"key", "ctrl+eacute"}), 0);
    QTRY_COMPARE(shown.window.Sizes().Kept(), 100);
    QCOMPARE(StoredZoom(), 100);
    QCOMPARE(static_cast<QLineEdit*>(shown.window.Control("Edit1"))->text(), QString());
  }

  void copiesCountOnAndCascadeWhereTheyCanBeSeen() {
    QTemporaryDir runtime;  // the user's own, 0700
    Variable folder("XDG_RUNTIME_DIR", runtime.path());
    const std::string name = Unique("copies");
    for (int copy = 0; copy < 50; ++copy) QCOMPARE(CopyNumber(name), copy);
    QCOMPARE(CopyNumber(name + "_other"), 0);
    auto curve = MakeProgram("inner_tracer");
    Window window(*curve, "inner_tracer");
    window.SetZoom(25);  // small enough for room to spare on any screen
    PlaceOnDesktop(window, 0);
    const QPoint first = window.pos();
    PlaceOnDesktop(window, 1);
    QCOMPARE(window.pos(), first + QPoint(32, 32));
    // Fifty copies at fifty places, each wholly on the desktop.
    std::set<std::pair<int, int>> places;
    for (int copy = 0; copy < 50; ++copy) {
      PlaceOnDesktop(window, copy);
      places.insert({window.x(), window.y()});
      QVERIFY2(window.screen()->availableGeometry().contains(window.geometry()), qPrintable(QString::number(copy)));
    }
    QCOMPARE(places.size(), 50u);
  }

  void locksLiveOnlyInAFolderOfTheUsersOwn() {
    QTemporaryDir top;
    const QString shared = top.filePath("shared"), open = top.filePath("open"), cache = top.filePath("cache");
    for (const QString& folder : {shared, open}) {
      QVERIFY(QDir().mkdir(folder));
      QVERIFY(chmod(QFile::encodeName(folder).constData(), 0777) == 0);  // any user may plant a name
    }
    Variable temporary("TMPDIR", shared), cache_home("XDG_CACHE_HOME", cache), runtime("XDG_RUNTIME_DIR", {});
    const std::string name = Unique("own");
    // Without a runtime folder: not the temporary folder, which all share,
    // but a folder of the user's own under the cache folder.
    QCOMPARE(CopyNumber(name), 0);
    QCOMPARE(Names(shared), QStringList{});
    struct stat own {};
    QVERIFY(lstat(QFile::encodeName(cache + "/roulettes").constData(), &own) == 0);
    QVERIFY(S_ISDIR(own.st_mode));
    QCOMPARE(own.st_mode & 0777, 0700u);
    QCOMPARE(own.st_uid, geteuid());
    QCOMPARE(Names(cache + "/roulettes"), QStringList{QString::fromStdString("roulettes-" + name + "-0.lock")});
    // A runtime folder that others may write is passed over as well.
    runtime.Set(open);
    QCOMPARE(CopyNumber(name), 1);
    QCOMPARE(Names(open), QStringList{});
    // Where no folder will do, every copy opens as the first.
    Variable no_cache("XDG_CACHE_HOME", top.filePath("shared/a file"));
    QFile file(top.filePath("shared/a file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    runtime.Set({});
    QCOMPARE(CopyNumber(name), 0);
    QCOMPARE(CopyNumber(name), 0);
  }

  void namesPlantedAmongTheLocksAreNeverFollowedNorWaitedOn() {
    QTemporaryDir top, runtime;
    Variable folder("XDG_RUNTIME_DIR", runtime.path());
    const std::string name = Unique("planted");
    const QString lock = runtime.filePath(QString::fromStdString("roulettes-" + name + "-%1.lock"));
    const QString victim = top.filePath("victim");
    QVERIFY(QFile::link(victim, lock.arg(0)));  // would make or lock another file
    QVERIFY(mkfifo(QFile::encodeName(lock.arg(1)).constData(), 0666) == 0);  // would wait for a writer
    QVERIFY(QDir().mkdir(lock.arg(2)));
    QCOMPARE(CopyNumber(name), 3);
    QVERIFY(!QFile::exists(victim));
    QVERIFY(QFileInfo(lock.arg(0)).isSymLink());
    struct stat pipe {};
    QVERIFY(lstat(QFile::encodeName(lock.arg(1)).constData(), &pipe) == 0 && S_ISFIFO(pipe.st_mode));
  }

  void f11FillsTheScreenAndReturnsTheWindowAsItWas_data() {
    QTest::addColumn<QString>("program");
    for (const auto& entry : Programs()) QTest::addRow("%s", entry.name) << entry.name;
  }

  void f11FillsTheScreenAndReturnsTheWindowAsItWas() {
    QFETCH(QString, program);
    StoreZoom(100);
    StoreFullScreen(false);
    auto curve = MakeProgram(program.toStdString());
    Window window(*curve, program);
    ShowAtStoredZoom(window, 0);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    DrawExample(window, program.toStdString());
    const QRect before = window.geometry();
    const double zoom = window.Zoom();
    const qreal ratio = window.devicePixelRatioF();

    QTest::keyClick(&window, Qt::Key_F11);
    QVERIFY(window.isFullScreen());
    QVERIFY(StoredFullScreen());
    const QRect screen = window.screen()->geometry();
    QTRY_COMPARE(window.geometry(), screen);
    // The form as wide or as high as the screen, within a few pixels, the
    // other way within it and in the middle.
    const QRectF form = FormArea(window);
    const QRectF room(QPointF(0, 0), QSizeF(screen.size()));
    const QString where =
        QString("form at %1, %2, %3 × %4").arg(form.x()).arg(form.y()).arg(form.width()).arg(form.height());
    QVERIFY2(room.adjusted(-2, -2, 2, 2).contains(form), qPrintable(where));
    QVERIFY2(room.width() - form.width() <= 3 || room.height() - form.height() <= 3, qPrintable(where));
    QVERIFY2(std::abs(form.left() - (room.right() - form.right())) <= 3, qPrintable(where));
    QVERIFY2(std::abs(form.top() - (room.bottom() - form.bottom())) <= 3, qPrintable(where));
    const double factor = form.width() / window.SizeAt100().width();
    QVERIFY2(std::abs(window.Shown() / 100 - factor) < 0.01, qPrintable(where));
    // Controls, fonts and the surface together, the surface drawn at the
    // screen's resolution of that size.
    QCOMPARE(QFontInfo(window.font()).pixelSize(), Zoomed(window.Form().Layout().font_height, window.Shown()));
    QCOMPARE(window.Image().Scale(), window.Shown() / 100 * ratio);
    const QImage raster = RasterImage(*window.Form().Surface());
    const QImage shown = window.Image().Shown();
    QCOMPARE(shown.size(), (QSizeF(window.Control("Image1")->size()) * ratio).toSize());
    // Above 100 % lines run through the program's real points, up to
    // kExactReach from the raster's rounded pixels.
    QCOMPARE(Stray(raster, shown, window.Image().Scale(), 0, {}, kExactReach), QPoint(-1, -1));
    QCOMPARE(Stray(shown, raster, 1 / window.Image().Scale(), 0, {}, kExactReach), QPoint(-1, -1));
    for (const Control& c : window.Form().Layout().controls) {
      QWidget* widget = window.Control(c.name);
      if (widget && c.parent == kForm) QVERIFY2(room.toAlignedRect().contains(widget->geometry()), c.name.c_str());
    }

    QTest::keyClick(&window, Qt::Key_F11);
    QVERIFY(!window.isFullScreen());
    QVERIFY(!StoredFullScreen());
    QTRY_COMPARE(window.geometry(), before);
    QCOMPARE(window.Zoom(), zoom);
    QCOMPARE(window.Shown(), zoom);
    QCOMPARE(window.Image().Scale(), zoom / 100.0 * ratio);
    // At 100 % on an unscaled screen, not one pixel other than the raster's.
    if (window.Image().Scale() == 1) QCOMPARE(window.Image().Shown(), RasterImage(*window.Form().Surface()));
  }

  void aWindowOpensFullScreenWhereThatWasChosen() {
    StoreZoom(125);
    StoreFullScreen(true);
    auto curve = MakeProgram("inner_roller");
    Window window(*curve, "inner_roller");
    ShowAtStoredZoom(window, 0);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.isFullScreen());
    QTRY_COMPARE(window.geometry(), window.screen()->geometry());
    const QRectF form = FormArea(window);
    const QSizeF room = window.screen()->geometry().size();
    QVERIFY(room.width() - form.width() <= 3 || room.height() - form.height() <= 3);
    // Escape leaves it too, for the step chosen as far as the screen holds it.
    QTest::keyClick(window.Control("Edit1"), Qt::Key_Escape);
    QVERIFY(!window.isFullScreen());
    QVERIFY(window.Zoom() <= 125);
    if (Fits(window, window.SizeAt100(), 125)) QCOMPARE(window.Zoom(), 125.0);
    QVERIFY(WhollyOnScreen(window));
    QVERIFY(!StoredFullScreen());
    StoreZoom(100);
  }

  void aStepTooLargeIsRefusedWithANote() {
    StoreZoom(100);
    StoreFullScreen(false);
    auto curve = MakeProgram("outer_tracer");
    Window window(*curve, "outer_tracer");
    ShowAtStoredZoom(window, 0);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* field = window.Control("Edit1");
    // Up to the largest step the screen holds, without a note.
    while (Fits(window, window.SizeAt100(), NextZoom(int(window.Zoom()))) &&
           window.Zoom() < kSteps[std::size(kSteps) - 1]) {
      const double before = window.Zoom();
      QTest::keyClick(field, Qt::Key_Plus, Qt::ControlModifier);
      QVERIFY(window.Zoom() > before);
      QCOMPARE(NoteOn(window), QString());
    }
    const double largest = window.Zoom();
    if (largest < 300) {
      QTest::keyClick(field, Qt::Key_Plus, Qt::ControlModifier);
      QCOMPARE(window.Zoom(), largest);
      QCOMPARE(NoteOn(window), QString("Větší velikost se na obrazovku nevejde"));
    }
    // Full screen is more than any step.
    QTest::keyClick(field, Qt::Key_F11);
    QTest::keyClick(field, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(window.isFullScreen());
    QCOMPARE(NoteOn(window), QString("Větší velikost se na obrazovku nevejde"));
    // A step down leaves it.
    QTest::keyClick(field, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(!window.isFullScreen());
    QVERIFY(window.Zoom() <= largest);
    QVERIFY(WhollyOnScreen(window));
    QTest::keyClick(field, Qt::Key_0, Qt::ControlModifier);

    LauncherWindow launcher(AllTiles(), QSize(200, 160), [](const QString&) { return true; });
    launcher.Sizes().ShowStored();
    launcher.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&launcher));
    for (std::size_t i = 0; i < std::size(kSteps) && NoteOn(launcher).isEmpty(); ++i) {
      QTest::keyClick(&launcher.Tiles(), Qt::Key_Plus, Qt::ControlModifier);
    }
    if (launcher.Zoom() < 300) QCOMPARE(NoteOn(launcher), QString("Větší velikost se na obrazovku nevejde"));
    launcher.ChooseZoom(100);
  }

  void theLaunchersSizeShowsWhatAProgramChose() {
    StoreZoom(150);
    StoreFullScreen(false);
    LauncherWindow launcher(AllTiles(), QSize(200, 160), [](const QString&) { return true; });
    launcher.Sizes().ShowStored();
    launcher.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&launcher));
    QCOMPARE(launcher.Sizes().Kept(), 150);
    QCOMPARE(ShownSize(launcher), Percent(launcher.Zoom()));

    // A program, started from it, goes back to 100 % and then fills the screen.
    ShownWindow shown("inner_roller", ShownWindow::Wait::Active);
    QVERIFY(shown.ready);
    QTest::keyClick(shown.window.Control("Edit1"), Qt::Key_0, Qt::ControlModifier);
    launcher.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&launcher));
    QCOMPARE(launcher.Sizes().Kept(), 100);
    QCOMPARE(ShownSize(launcher), Percent(launcher.Zoom()));
    QVERIFY(launcher.Zoom() <= 100);
    QVERIFY(WhollyOnScreen(launcher));
    const QRect windowed = launcher.geometry();

    shown.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    QTest::keyClick(shown.window.Control("Edit1"), Qt::Key_F11);
    launcher.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&launcher));
    QCOMPARE(ShownSize(launcher), QString("Celá obrazovka"));
    QVERIFY(launcher.isFullScreen());
    // Everything inside as large as the screen holds: three tiles a row
    // reaching across the screen or down it.
    const QSize screen = launcher.screen()->geometry().size();
    QTRY_COMPARE(launcher.size(), screen);
    const QSize hint = launcher.sizeHint();
    QVERIFY(hint.width() <= screen.width() && hint.height() <= screen.height());
    QVERIFY(hint.width() >= screen.width() * 0.95 || hint.height() >= screen.height() * 0.95);

    // Chosen in the launcher, a size is every program's again.
    launcher.ChooseZoom(100);
    QVERIFY(!launcher.isFullScreen());
    QVERIFY(!StoredFullScreen());
    QCOMPARE(ShownSize(launcher), Percent(launcher.Zoom()));
    QTRY_COMPARE(launcher.geometry(), windowed);  // as it was
  }

  void theBoxesTakeTheWindowsSize_data() {
    QTest::addColumn<QString>("box");
    QTest::addRow("message") << "message";
    QTest::addRow("close question") << "close question";
    QTest::addRow("a save that failed") << "a save that failed";
    QTest::addRow("ten minutes' question") << "ten minutes' question";
  }

  // Their text and icon both, the icon at the screen's resolution.
  void theBoxesTakeTheWindowsSize() {
    QFETCH(QString, box);
    // 199 : 200 draws for twelve minutes, which an animation would not.
    ShownWindow shown(box == "ten minutes' question" ? "outer_tracer" : "inner_tracer", ShownWindow::Wait::Active);
    QVERIFY(shown.ready);
    const auto seen_at = [&](int zoom) {
      shown.window.SetZoom(zoom);
      BoxSeen seen;
      AnswerNextBox([&seen](QMessageBox& box) { seen = {TextPixels(box), IconOf(box)}; }, Qt::Key_Escape);
      if (box == "message") {
        shown.Type("Edit1", "x");
        QTest::mouseClick(shown.window.Control("Button1"), Qt::LeftButton);
      } else if (box == "close question") {
        shown.window.close();
      } else if (box == "a save that failed") {
        shown.Ok("1", "3");
        TestSeam::Save(shown.window.Picture(), "/dev/null/x.png");
      } else {
        shown.Ok("199", "200");
        TestSeam::Animations(shown.window.Picture()).Start("/dev/null/x.gif", {"199", "200"}, 1);
      }
      static_cast<void>(QTest::qWaitFor([&seen] { return seen.text > 0; }, 20000));
      return seen;
    };
    const BoxSeen at100 = seen_at(100), at200 = seen_at(200);
    QVERIFY(at100.text > 0);
    QVERIFY2(std::abs(at200.text - 2 * at100.text) <= 1,
             qPrintable(QString("%1 px at 100 %, %2 px at 200 %").arg(at100.text).arg(at200.text)));
    QCOMPARE(at100.icon.side > 0, box.contains("question"));  // messages have none
    QCOMPARE(at200.icon.side, 2 * at100.icon.side);
    QVERIFY(at100.icon.sharp || at100.icon.side == 0);
    QVERIFY(at200.icon.sharp || at200.icon.side == 0);
  }

  void aZoomThatCannotBeKeptIsToldOnce() {
    // Settings under a file, where no folder can be made, whoever runs this.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null/settings");
    // Put back however the slot ends, so that a failure here fails no other slot.
    const auto restore = qScopeGuard([] {
      QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
    });
    const QString told = "Novou velikost se nepodařilo uložit do nastavení, příště se okna otevřou v dřívější velikosti.";
    {
      ShownWindow shown("outer_tracer", ShownWindow::Wait::Active);
      QVERIFY(shown.ready);
      BoxesSeen boxes;
      QWidget* field = shown.window.Control("Edit1");
      QTest::keyClick(field, Qt::Key_0, Qt::ControlModifier);
      QTRY_COMPARE(boxes.seen.size(), 1);
      QTest::keyClick(field, Qt::Key_0, Qt::ControlModifier);
      QTest::keyClick(field, Qt::Key_Minus, Qt::ControlModifier);
      QCOMPARE(boxes.seen, (QList<QPair<QString, QString>>{{shown.window.windowTitle(), told}}));

      LauncherWindow launcher(AllTiles(), QSize(200, 160), [](const QString&) { return true; });
      launcher.show();
      QVERIFY(QTest::qWaitForWindowExposed(&launcher));
      // Steps that any screen holds.
      QTest::keyClick(&launcher.Tiles(), Qt::Key_0, Qt::ControlModifier);
      QTest::keyClick(&launcher.Tiles(), Qt::Key_Minus, Qt::ControlModifier);
      QCOMPARE(boxes.seen.size(), 2);
      QCOMPARE(boxes.seen.back(), (QPair<QString, QString>{launcher.windowTitle(), told}));
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
    QVERIFY(StoreZoom(100));
  }
};

QTEST_MAIN(ZoomTest)
#include "ZoomTest.moc"
