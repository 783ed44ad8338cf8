// The picture leaving a real window: drawn at the screen's resolution,
// copied as the screen shows it, saved as the exact pixels, at the screen's
// resolution or as SVG, always to the file the dialog asked about, whole or
// not at all.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include "AnswerNextBox.h"
#include "DeviceImage.h"
#include "FullDisk.h"
#include "PictureFiles.h"
#include "ShownWindow.h"

using namespace roulettes;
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

}  // namespace

class PictureActionsTest : public QObject {
  Q_OBJECT

 private slots:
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
    QCOMPARE(picture.Filters().size(), scaled ? 3 : 2);
    picture.Copy();
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             AtScale(shown.window, shown.window.devicePixelRatioF()));

    shown.window.SetZoom(200);
    QCOMPARE(picture.Filters(), (QStringList{"Obrázek PNG (*.png)", "Obrázek PNG v rozlišení obrazovky (*.png)",
                                             "Vektorový obrázek SVG (*.svg)"}));
    const QImage screen = AtScale(shown.window, 2 * shown.window.devicePixelRatioF());
    picture.Copy();
    QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), screen);
    QTemporaryDir dir;
    QVERIFY(picture.Save(dir.filePath("exact.png"), PictureActions::Format::Png));
    QCOMPARE(QImage(dir.filePath("exact.png")).convertToFormat(QImage::Format_RGB32), raster);
    QVERIFY(picture.Save(dir.filePath("shown.png"), PictureActions::Format::ShownPng));
    QCOMPARE(QImage(dir.filePath("shown.png")).convertToFormat(QImage::Format_RGB32), screen);
    QVERIFY(picture.Save(dir.filePath("drawing.svg"), PictureActions::Format::Svg));
    QVERIFY(QSvgRenderer(dir.filePath("drawing.svg")).isValid());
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
    QString told;
    AnswerNextBox([&told](QMessageBox& box) { told = box.text(); }, Qt::Key_Return);
    bool saved = true;
    {
      FullDisk disk(512);  // less than either file needs
      saved = shown.window.Picture().Save(path);
    }
    QVERIFY(!saved);
    QCOMPARE(told, "Obrázek se nepodařilo uložit do souboru " + path + ".");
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
    QVERIFY(!shown.window.Picture().Available());  // nothing drawn yet
    shown.Ok("1", "3");
    QVERIFY(shown.window.Picture().Available());

    QStringList entries;
    // The menu is not modal: wait for it as a popup.
    auto* poll = new QTimer(&shown.window);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        poll->stop();
        for (const QAction* action : menu->actions()) entries << action->text();
        const double before = shown.State("TraceAngle");
        QTRY_VERIFY(shown.State("TraceAngle") > before);
        menu->close();
      }
    });
    poll->start();
    QWidget* image = shown.window.Control("Image1");
    QMetaObject::invokeMethod(image, [image] { emit image->customContextMenuRequested({50, 50}); },
                              Qt::QueuedConnection);
    QTRY_VERIFY(!entries.isEmpty());
    QCOMPARE(entries, (QStringList{"Kopírovat obrázek", "Uložit obrázek jako…"}));

    bool dialog = false;
    OnNextDialog<QFileDialog>([&](QFileDialog& files) {
      dialog = true;
      const double during = shown.State("TraceAngle");
      QTRY_VERIFY(shown.State("TraceAngle") > during);  // the trace goes on behind it
      files.reject();
    });
    QTest::keyClick(shown.window.Control("Edit1"), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(dialog);
    QCOMPARE(static_cast<QLineEdit*>(shown.window.Control("Edit1"))->text(), QString("1"));  // typed nothing
  }
};

QTEST_MAIN(PictureActionsTest)
#include "PictureActionsTest.moc"
