// The picture leaving a real window: drawn at the screen's resolution,
// copied as the screen shows it, saved as the exact pixels, at the screen's
// resolution or as SVG, always to the file the dialog asked about, whole or
// not at all, a failure told with the system's reason in Czech; its
// animation saved as a GIF on a thread, until the picture is complete or for
// the seconds chosen, and its page printed; every dialog opening in the
// folder last saved to.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <filesystem>
#include <future>

#include "shell/headless/QuietRun.h"
#include "shell/picture/Animation.h"
#include "shell/picture/DeviceImage.h"
#include "shell/picture/PictureFiles.h"
#include "shell/qt/Suite.h"
#include "shell/qt/TestSeam.h"
#include "tests/AnswerNextBox.h"
#include "tests/CzechLocale.h"
#include "tests/DecodedGif.h"
#include "tests/FullDisk.h"
#include "tests/ShownWindow.h"
#include "tests/Stray.h"

using namespace roulettes;
using roulettes::testing::Decode;
using roulettes::testing::Decoded;
using roulettes::testing::FullDisk;
using roulettes::testing::ShownWindow;

namespace {

// The image a screen at this scale shows of the surface, as large as the
// surface's widget.
QImage AtScale(Window& window, qreal scale) {
  if (scale == 1) return RasterImage(*window.Form().Surface());
  DeviceImage device;
  const QWidget* view = window.Control("Image1");
  device.Rebuild(*window.Form().Surface(), *window.Form().Record(), scale,
                 (QSizeF(view->size()) * view->devicePixelRatioF()).toSize());
  QImage image = device.Image().convertToFormat(QImage::Format_RGB32);
  image.setDevicePixelRatio(1);
  return image;
}

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `inside` on the next modal dialog of type T once it is up.
template <typename T>
void OnNextDialog(const std::function<void(T&)>& inside) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, inside] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    inside(*dialog);
  });
  poll->start();
}

// The entries of the surface's context menu, opened as a right click does,
// and whether each can be chosen.
QList<QPair<QString, bool>> MenuEntries(Window& window, const std::function<void()>& meanwhile = {}) {
  QList<QPair<QString, bool>> entries;
  // The menu is not modal: wait for it as a popup.
  auto* poll = new QTimer(&window);
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [&entries, poll, meanwhile] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      poll->stop();
      for (const QAction* action : menu->actions()) entries.append({action->text(), action->isEnabled()});
      if (meanwhile) meanwhile();
      menu->close();
    }
  });
  poll->start();
  QWidget* image = window.Control("Image1");
  QMetaObject::invokeMethod(image, [image] { emit image->customContextMenuRequested({50, 50}); }, Qt::QueuedConnection);
  // A menu that never came is an empty list, which the caller's check shows.
  static_cast<void>(QTest::qWaitFor([&entries] { return !entries.isEmpty(); }, 5000));
  return entries;
}

// Lets a thread held on the promise go on: when told, or when it goes.
class Gate {
 public:
  explicit Gate(std::promise<void>& promise) : promise_(promise) {}
  ~Gate() { Open(); }
  void Open() {
    if (!open_) promise_.set_value();
    open_ = true;
  }

 private:
  std::promise<void>& promise_;
  bool open_ = false;
};

QString PdfText(const QString& path) {
  QProcess text;
  text.start("pdftotext", {path, "-"});
  text.waitForFinished();
  return QString::fromUtf8(text.readAllStandardOutput()).trimmed();
}

}  // namespace

class PictureActionsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const std::string missing = roulettes::testing::UseCzechLocale();
    QVERIFY2(missing.empty(), missing.c_str());
  }

  void theSurfaceIsTheDrawingAtTheScreensResolution_data() {
    QTest::addColumn<int>("zoom");
    for (const int zoom : {100, 150, 200}) QTest::addRow("%d %%", zoom) << zoom;
  }

  void theSurfaceIsTheDrawingAtTheScreensResolution() {
    // At a scale of 1 the raster itself; at any other the drawing made
    // again at that resolution, which is crisper than the raster enlarged.
    QFETCH(int, zoom);
    ShownWindow shown("inner_roller");
    shown.window.SetZoom(zoom);
    shown.Ok("1", "4");
    const qreal scale = zoom / 100.0 * shown.window.devicePixelRatioF();
    QCOMPARE(shown.window.Image().Scale(), scale);
    const QImage expected = AtScale(shown.window, scale);
    QCOMPARE(shown.Surface().size(), expected.size());
    QVERIFY(shown.Surface() == expected);
    QVERIFY(shown.window.Image().Shown() == expected);
  }

  void copyAndTheFileTypesFollowWhatTheScreenShows() {
    ShownWindow shown("line_roller");
    shown.Ok("2", "1");
    PictureActions& picture = shown.window.Picture();
    const QImage raster = RasterImage(*shown.window.Form().Surface());
    const bool scaled = shown.window.devicePixelRatioF() != 1;
    QCOMPARE(picture.Filters().size(), scaled ? 5 : 4);
    picture.Copy();
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             AtScale(shown.window, shown.window.devicePixelRatioF()));

    shown.window.SetZoom(200);
    QCOMPARE(picture.Filters(), (QStringList{"Obrázek PNG (*.png)", "Obrázek PNG v rozlišení obrazovky (*.png)",
                                             "Obrázek PNG ve dvojnásobném rozlišení (*.png)",
                                             "Obrázek PNG ve čtyřnásobném rozlišení (*.png)",
                                             "Vektorový obrázek SVG (*.svg)"}));
    const std::vector<SaveChoice> choices = picture.Choices();
    const QImage screen = AtScale(shown.window, 2 * shown.window.devicePixelRatioF());
    picture.Copy();
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), screen);
    QTemporaryDir dir;
    QVERIFY(picture.Save(dir.filePath("exact.png"), choices.front()));
    QCOMPARE(QImage(dir.filePath("exact.png")).convertToFormat(QImage::Format_RGB32), raster);
    QVERIFY(picture.Save(dir.filePath("shown.png"), choices[1]));
    QCOMPARE(QImage(dir.filePath("shown.png")).convertToFormat(QImage::Format_RGB32), screen);
    QVERIFY(picture.Save(dir.filePath("drawing.svg"), choices.back()));
    QVERIFY(QSvgRenderer(dir.filePath("drawing.svg")).isValid());
    // A name as typed, under its bytes in the system's encoding.
    QVERIFY(TestSeam::Save(picture, dir.filePath("kružnice.png")));
    QVERIFY(std::filesystem::exists(QFile::encodeName(dir.filePath("kružnice.png")).toStdString()));
  }

  void pngForSlidesIsTheZoomedWindowsPixels() {
    // Twice the exact pixels are those of the window zoomed to twice the
    // surface's size, drawn through the same exact points: not the raster
    // enlarged, which is what they are checked against too.
    ShownWindow shown("inner_pen_tracer");
    shown.window.SetZoom(int(std::lround(200 / shown.window.devicePixelRatioF())));
    QCOMPARE(shown.window.Image().Scale(), 2.0);
    shown.Type("Edit3", "2");
    shown.Type("Edit4", "1");
    shown.Ok("1", "4");
    QTRY_VERIFY_WITH_TIMEOUT(shown.State("TraceAngle") > 400, 30000);
    PictureActions& picture = shown.window.Picture();
    const std::vector<SaveChoice> choices = picture.Choices();
    const auto twice = std::find_if(choices.begin(), choices.end(), [](const SaveChoice& c) { return c.times == 2; });
    QVERIFY(twice != choices.end());
    QTemporaryDir dir;
    // Nothing is drawn between the save and the look at the window: no
    // event comes between them.
    QVERIFY(picture.Save(dir.filePath("slide.png"), *twice));
    const QImage window = shown.window.Image().Shown().convertToFormat(QImage::Format_RGB32);
    const QImage slide = QImage(dir.filePath("slide.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(slide.size(), QSize(1122, 1154));
    QVERIFY(slide == window);
    const QImage enlarged = RasterImage(*shown.window.Form().Surface()).scaled(slide.size());
    QVERIFY(slide != enlarged);
  }

  void aSaveThatDoesNotFitLeavesTheEarlierFileAndSaysSo_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("earlier");
    for (const char* name : {"x.png", "x.svg"}) {
      QTest::addRow("%s over an earlier file", name) << QString(name) << true;
      QTest::addRow("%s as a new file", name) << QString(name) << false;
    }
  }

  void aSaveThatDoesNotFitLeavesTheEarlierFileAndSaysSo() {
    QFETCH(QString, name);
    QFETCH(bool, earlier);
    ShownWindow shown("line_roller");
    shown.Ok("2", "1");
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (earlier) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("the earlier picture");
    }
    QString told, title;
    AnswerNextBox(
        [&](QMessageBox& box) {
          told = box.text();
          title = box.windowTitle();
        },
        Qt::Key_Return);
    bool saved = true;
    {
      FullDisk disk(512);  // less than either file needs
      saved = TestSeam::Save(shown.window.Picture(), path);
    }
    QVERIFY(!saved);
    // The system's reason, and what became of the earlier file.
    QCOMPARE(told, "Obrázek se nepodařilo uložit do souboru " + path + ". Důvod: Soubor je příliš velký." +
                       (earlier ? " Dřívější soubor tohoto jména zůstal beze změny." : ""));
    QCOMPARE(title, QString("Cykloida"));  // the window's caption, not the program file's name
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             earlier ? QStringList{name} : QStringList{});
    if (earlier) QCOMPARE(Bytes(path), QByteArray("the earlier picture"));
    QVERIFY(shown.window.Control("Image1")->isVisible());
  }

  void theSaveDialogAsksAboutTheFileItWillWrite() {
    ShownWindow shown("inner_tracer", ShownWindow::Wait::Active);
    shown.Ok("1", "3");
    QTemporaryDir dir;
    QFile keep(dir.filePath("keep.png"));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.write("kept");
    keep.close();

    // "keep" with the PNG type is keep.png: the question names it, and "No"
    // keeps it.
    QString question;
    OnNextDialog<QFileDialog>([&](QFileDialog& files) {
      files.setDirectory(dir.path());
      AnswerNextBox([&question](QMessageBox& box) { question = box.text(); }, Qt::Key_Escape);
      files.selectFile("keep");
      QMetaObject::invokeMethod(&files, "accept", Qt::DirectConnection);
      QTRY_VERIFY(!question.isEmpty());
      // The SVG type gives keep.svg, which is new: saved without a question.
      files.selectNameFilter(files.nameFilters().last());
      emit files.filterSelected(files.nameFilters().last());
      files.selectFile("keep");
      QMetaObject::invokeMethod(&files, "accept", Qt::DirectConnection);
    });
    QTest::keyClick(shown.window.Control("Edit1"), Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(question.contains("keep.png"), qPrintable(question));
    QCOMPARE(Bytes(dir.filePath("keep.png")), QByteArray("kept"));
    QVERIFY(QSvgRenderer(dir.filePath("keep.svg")).isValid());
  }

  void theMenuAndCtrlSLeaveTheTimersRunning() {
    ShownWindow shown("inner_tracer", ShownWindow::Wait::Active);
    QVERIFY(!shown.window.Live().StateOf(Command::Copy).enabled);  // nothing drawn yet
    shown.Ok("1", "3");
    QVERIFY(shown.window.Live().StateOf(Command::Copy).enabled);

    const auto entries = MenuEntries(shown.window, [&shown] {
      const double before = shown.State("TraceAngle");
      QTRY_VERIFY(shown.State("TraceAngle") > before);
    });
    // The picture's entries; the pace's follow them.
    QCOMPARE(entries.mid(0, 4), (QList<QPair<QString, bool>>{{"Kopírovat obrázek", true},
                                                             {"Uložit obrázek jako…", true},
                                                             {"Uložit animaci…", true},
                                                             {"Tisknout…", true}}));

    bool dialog = false;
    OnNextDialog<QFileDialog>([&](QFileDialog& files) {
      dialog = true;
      const double during = shown.State("TraceAngle");
      QTRY_VERIFY(shown.State("TraceAngle") > during);  // the trace goes on behind it
      files.reject();
    });
    QTest::keyClick(shown.window.Control("Edit1"), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(dialog);

    // Back in the window once the dialog has gone, Ctrl+P prints.
    shown.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    bool print = false;
    OnNextDialog<QPrintDialog>([&](QPrintDialog& printing) {
      print = true;
      const double during = shown.State("TraceAngle");
      QTRY_VERIFY(shown.State("TraceAngle") > during);
      printing.reject();
    });
    QTest::keyClick(shown.window.Control("Edit1"), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(print);
    QCOMPARE(static_cast<QLineEdit*>(shown.window.Control("Edit1"))->text(), QString("1"));  // typed nothing
  }

  void theAnimationIsMadeAtTheZoomShownWhileTheWindowRunsOn_data() {
    QTest::addColumn<int>("zoom");
    for (const int zoom : {100, 150}) QTest::addRow("%d %%", zoom) << zoom;
  }

  void theAnimationIsMadeAtTheZoomShownWhileTheWindowRunsOn() {
    QFETCH(int, zoom);
    ShownWindow shown("inner_tracer", ShownWindow::Wait::Active);
    shown.window.SetZoom(zoom);
    shown.Ok("1", "3");
    shown.Type("Edit2", "4");  // after "OK": the figure on show is still 1 : 3
    QTemporaryDir dir;
    OnNextDialog<QFileDialog>([&](QFileDialog& files) {
      QCOMPARE(files.windowTitle(), QString("Uložit animaci"));
      files.setDirectory(dir.path());
      files.selectFile("deltoid");
      QMetaObject::invokeMethod(&files, "accept", Qt::DirectConnection);
    });
    shown.window.Picture().SaveAnimationAs();
    AnimationSave& save = TestSeam::Animations(shown.window.Picture());
    QVERIFY(save.Running());
    QTRY_VERIFY_WITH_TIMEOUT(!save.Running(), 30000);

    const Decoded gif = Decode(dir.filePath("deltoid.gif"));
    const auto length = FindLength([] { return MakeProgram("inner_tracer"); }, {"1", "3"});
    QVERIFY(length);
    QVERIFY(gif.starts.back() >= length->ms && gif.starts.back() < length->ms + kFrameGapMs);
    QCOMPARE(gif.total, length->ms + kHoldMs);
    const qreal scale = shown.window.Image().Scale();
    QCOMPARE(gif.last.size(), (QSizeF(561, 577) * scale).toSize());
    const QImage raster = RasterImage(RunQuietly(*MakeProgram("inner_tracer"), {"1", "3"}, length->ms / 10).surface);
    // Drawn through the real points, within their reach of the raster's.
    QCOMPARE(Stray(raster, gif.last, scale, 0, {}, kExactReach), QPoint(-1, -1));
    QCOMPARE(Stray(gif.last, raster, 1 / scale, 0, {}, kExactReach), QPoint(-1, -1));
  }

  void theAnimationRunsForTheSecondsChosen() {
    ShownWindow shown("inner_tracer", ShownWindow::Wait::Active);
    shown.Ok("1", "3");
    QTemporaryDir dir;
    bool offered = false, complete_first = false;
    int most = 0;
    OnNextDialog<QFileDialog>([&](QFileDialog& files) {
      auto* seconds = files.findChild<QSpinBox*>("Seconds");
      auto* complete = files.findChild<QRadioButton*>("UntilComplete");
      offered = seconds && complete;
      if (offered) {
        complete_first = complete->isChecked();
        most = seconds->maximum();
        QTest::keyClick(seconds, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(seconds, "2");  // typing a number chooses it
      }
      files.setDirectory(dir.path());
      files.selectFile("two seconds");
      QMetaObject::invokeMethod(&files, "accept", Qt::DirectConnection);
    });
    shown.window.Picture().SaveAnimationAs();
    QVERIFY(offered);
    QVERIFY(complete_first);
    QCOMPARE(most, 600);
    AnimationSave& save = TestSeam::Animations(shown.window.Picture());
    QTRY_VERIFY_WITH_TIMEOUT(!save.Running(), 30000);
    const Decoded gif = Decode(dir.filePath("two seconds.gif"));
    QCOMPARE(gif.total, 2000 + kHoldMs);
    const Animation two = MakeAnimation([] { return MakeProgram("inner_tracer"); }, {"1", "3"}, 2000,
                                        shown.window.Image().Scale());
    QCOMPARE(gif.starts, Decode(two.gif).starts);
  }

  void theDialogsOpenInTheFolderLastSavedTo() {
    SuiteSettings().remove("pictureFolder");
    ShownWindow shown("inner_tracer", ShownWindow::Wait::Active);
    shown.Ok("1", "3");
    // The dialog each opens with: where the file dialogs look, and where
    // the print dialog would write a file.
    const auto opened = [&](const std::function<void()>& open) {
      QString folder;
      OnNextDialog<QDialog>([&folder](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) folder = files->directory().absolutePath();
        if (auto* printing = qobject_cast<QPrintDialog*>(&dialog)) {
          folder = QFileInfo(printing->printer()->outputFileName()).absolutePath();
        }
        dialog.reject();
      });
      open();
      return folder;
    };
    PictureActions& picture = shown.window.Picture();
    const std::function<void()> dialogs[] = {[&] { picture.SaveAs(); }, [&] { picture.SaveAnimationAs(); },
                                             [&] { picture.Print(); }};
    // The first time, the Pictures folder, or the home folder without one.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString first = QDir(QFileInfo(pictures).isDir() ? pictures : QDir::homePath()).absolutePath();
    for (const auto& open : dialogs) QCOMPARE(opened(open), first);

    auto chosen = std::make_unique<QTemporaryDir>();
    OnNextDialog<QFileDialog>([&](QFileDialog& files) {
      files.setDirectory(chosen->path());
      files.selectFile("first");
      QMetaObject::invokeMethod(&files, "accept", Qt::DirectConnection);
    });
    picture.SaveAs();
    QVERIFY(QFile::exists(chosen->filePath("first.png")));
    for (const auto& open : dialogs) QCOMPARE(opened(open), chosen->path());
    // Once that folder is gone, the first again.
    chosen.reset();
    for (const auto& open : dialogs) QCOMPARE(opened(open), first);
  }

  void aCancelledAnimationLeavesNoFile_data() {
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<bool>("at_question");
    for (const bool earlier : {true, false}) {
      const char* file = earlier ? "over an earlier file" : "as a new file";
      QTest::addRow("%s, cancelled while the frames are made", file) << earlier << false;
      QTest::addRow("%s, not made past ten minutes", file) << earlier << true;
    }
  }

  void aCancelledAnimationLeavesNoFile() {
    // 199 : 200 draws for twelve minutes: a question says first that the
    // animation would stop at ten. The frames wait for the test: the second
    // program, the one that makes them, is held back until it has cancelled.
    QFETCH(bool, earlier);
    QFETCH(bool, at_question);
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> made = 0;
    ShownWindow shown("outer_tracer", ShownWindow::Wait::Exposed, [released, &made] {
      if (made++ == 1) released.wait();
      return MakeProgram("outer_tracer");
    });
    // Opened at the latest before the window goes, which waits for its thread.
    Gate gate(release);
    shown.Ok("199", "200");
    QTemporaryDir dir;
    const QString path = dir.filePath("long.gif");
    if (earlier) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("the earlier animation");
    }
    QString question, title;
    int made_when_asked = -1;
    AnswerNextBox(
        [&](QMessageBox& box) {
          question = box.text();
          title = box.windowTitle();
          made_when_asked = made;
        },
        at_question ? Qt::Key_Escape : Qt::Key_Return);
    AnimationSave& save = TestSeam::Animations(shown.window.Picture());
    save.Start(path, *shown.window.Form().FigureInputs(), shown.window.Image().Scale());
    QTRY_VERIFY_WITH_TIMEOUT(!question.isEmpty(), 10000);
    QCOMPARE(question, QString("Animace by trvala déle než 10 minut. Uložit jen jejích prvních 10 minut?"));
    QCOMPARE(title, shown.window.windowTitle());
    QCOMPARE(made_when_asked, 1);  // before any frame
    if (!at_question) {
      QTRY_VERIFY_WITH_TIMEOUT(save.Progress() && save.Progress()->isVisible(), 10000);
      QTRY_COMPARE(made.load(), 2);  // the frames wait to begin
      // The window goes on meanwhile, and makes no second animation.
      const double before = shown.State("TraceAngle");
      QTRY_VERIFY(shown.State("TraceAngle") > before);
      const auto entries = MenuEntries(shown.window);
      QVERIFY(entries.contains(QPair<QString, bool>("Uložit animaci…", false)));
      QVERIFY(save.Running());
      QPushButton* cancel = nullptr;
      for (auto* button : save.Progress()->findChildren<QPushButton*>()) {
        if (button->text() == "Zrušit") cancel = button;
      }
      QVERIFY(cancel);
      QTest::mouseClick(cancel, Qt::LeftButton);
    }
    gate.Open();
    QTRY_VERIFY(!save.Running());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), earlier ? QStringList{"long.gif"} : QStringList{});
    if (earlier) QCOMPARE(Bytes(path), QByteArray("the earlier animation"));
  }

  void anAnimationThatDoesNotFitLeavesTheEarlierFileAndSaysSo() {
    ShownWindow shown("inner_tracer");
    shown.Ok("1", "3");
    QTemporaryDir dir;
    const QString path = dir.filePath("x.gif");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the earlier animation");
    file.close();
    QString told;
    AnswerNextBox([&told](QMessageBox& box) { told = box.text(); }, Qt::Key_Return);
    {
      FullDisk disk(512);  // less than the animation needs
      TestSeam::Animations(shown.window.Picture()).Start(path, {"1", "3"}, 1);
      QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), 30000);
    }
    QCOMPARE(told, "Animaci se nepodařilo uložit do souboru " + path +
                       ". Důvod: Soubor je příliš velký. Dřívější soubor tohoto jména zůstal beze změny.");
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"x.gif"});
    QCOMPARE(Bytes(path), QByteArray("the earlier animation"));
  }

  void printingPutsTheNamedPictureOnAPage() {
    ShownWindow shown("inner_pen_tracer");
    shown.Type("Edit3", "2");
    shown.Type("Edit4", "1");
    shown.Ok("1", "4");
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QVERIFY(shown.window.Picture().Print(printer));
    // The figure's heading, the window's equations, the figure's sentence.
    QCOMPARE(PdfText(path).simplified(),
             QStringList({"Hypotrochoida, r : a = 1 : 4, d : r = 2 : 1",
                          "Rovnice popisující pohyb po prodloužené (zkrácené) hypocykloidě - hypotrochoidě je dána vztahy",
                          "x = (a-r)*cos(r/a*t) + d*cos((a-r)/r*t),", "y = (a-r)*sin(r/a*t) - d*sin((a-r)/r*t),",
                          "kde a je poloměr stojící kružnice, r je poloměr odvalující se kružnice.",
                          "Hypotrochoida r : a = 1 : 4, d : r = 2 : 1: 13 smyček, uzavře se po 1 oběhu odvalující se "
                          "kružnice."})
                 .join(' '));

    // To a file, a page that does not fit leaves the earlier one and says so.
    const QByteArray earlier = Bytes(path);
    QString told;
    AnswerNextBox([&told](QMessageBox& box) { told = box.text(); }, Qt::Key_Return);
    bool printed = true;
    {
      FullDisk disk(512);
      printed = shown.window.Picture().Print(printer);
    }
    QVERIFY(!printed);
    QCOMPARE(told, "Stránku se nepodařilo uložit do souboru " + path +
                       ". Důvod: Soubor je příliš velký. Dřívější soubor tohoto jména zůstal beze změny.");
    QCOMPARE(Bytes(path), earlier);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.pdf"});
  }

  // A page printed to a file is a PDF named so, as the save dialogs name
  // theirs: a name without that ending gets it.
  void aPagePrintedToAFileIsNamedAsAPdf() {
    ShownWindow shown("inner_tracer");
    shown.Ok("1", "3");
    for (const auto& [typed, file] : std::vector<std::pair<QString, QString>>{
             {"page", "page.pdf"}, {"page.PDF", "page.PDF"}, {"page.png", "page.png.pdf"}, {"page.svg", "page.svg.pdf"}}) {
      QTemporaryDir dir;
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(dir.filePath(typed));
      QVERIFY2(shown.window.Picture().Print(printer), qPrintable(typed));
      QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{file});
      QVERIFY2(Bytes(dir.filePath(file)).startsWith("%PDF"), qPrintable(typed));
    }
  }
};

QTEST_MAIN(PictureActionsTest)
#include "PictureActionsTest.moc"
