// The zoom of the windows and the launcher, on screens of several sizes and
// scales (the ctest variants set them): every control, font and the surface
// scale together, the keys step through the sizes the screen holds and the
// choice is kept (or it is said, once, that it cannot be), and whatever was
// chosen a window opens wholly on screen; copies of a program open
// cascaded, counted by locks that no one else can plant.
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "launcher/LauncherWindow.h"
#include "shell/qt/Copies.h"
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

  void aZoomThatCannotBeKeptIsToldOnce() {
    // Settings under a file, where no folder can be made, whoever runs this.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null/settings");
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

      std::vector<Tile> tiles;
      for (auto& tile : StartTiles()) tiles.push_back(tile.get());
      LauncherWindow launcher(tiles, QSize(200, 160), [](const QString&) { return true; });
      launcher.show();
      QVERIFY(QTest::qWaitForWindowExposed(&launcher));
      launcher.ChooseZoom(100);
      launcher.ChooseZoom(125);
      QCOMPARE(boxes.seen.size(), 2);
      QCOMPARE(boxes.seen.back(), (QPair<QString, QString>{launcher.windowTitle(), told}));
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
    QVERIFY(StoreZoom(100));
  }
};

QTEST_MAIN(ZoomTest)
#include "ZoomTest.moc"
