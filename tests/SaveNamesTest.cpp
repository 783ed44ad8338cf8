// The file the picture and animation dialogs write for a name as typed with
// a file type chosen: a name ending as a type the dialog offers is written
// under that name and as that type; any other name gets the chosen type's
// ending added. No file's content belies its name.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "shell/qt/TestSeam.h"
#include "tests/AnswerNextBox.h"
#include "tests/CzechLocale.h"
#include "tests/ShownWindow.h"

using namespace roulettes;
using roulettes::testing::ShownWindow;

namespace {

const QByteArray kPng("\x89PNG\r\n\x1a\n", 8);
const QByteArray kSvg("<?xml");
const QByteArray kGif("GIF89a");

const QString kExactPng = "Obrázek PNG (*.png)";
const QString kTwicePng = "Obrázek PNG ve dvojnásobném rozlišení (*.png)";
const QString kFourTimesPng = "Obrázek PNG ve čtyřnásobném rozlišení (*.png)";
const QString kSvgType = "Vektorový obrázek SVG (*.svg)";
const QString kGifType = "Animace GIF (*.gif)";

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// In the next file dialog, once it is up: the type chosen, then the name
// typed, then "Uložit"; an animation of a second, to be quick. A dialog
// still open after that (a question answered "No") is closed.
void SaveNextAs(const QString& folder, const QString& type, const QString& typed) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [=] {
    auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!files || !files->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    files->setDirectory(folder);
    files->selectNameFilter(type);
    emit files->filterSelected(type);
    if (auto* seconds = files->findChild<QSpinBox*>("Seconds")) seconds->setValue(1);
    files->selectFile(typed);
    QMetaObject::invokeMethod(files, "accept", Qt::DirectConnection);
    if (files->isVisible()) files->reject();
  });
  poll->start();
}

}  // namespace

class SaveNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const std::string missing = roulettes::testing::UseCzechLocale();
    QVERIFY2(missing.empty(), missing.c_str());
  }

  void theNameAsTypedDecides_data() {
    QTest::addColumn<bool>("animation");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("begins");
    QTest::addColumn<QSize>("size");  // a PNG's
    const QSize exact(561, 577);
    struct Row {
      bool animation;
      QString type, typed, file;
      QByteArray begins;
      QSize size;
    };
    for (const Row& row : std::vector<Row>{
             {false, kExactPng, "x", "x.png", kPng, exact},
             {false, kExactPng, "x.svg", "x.svg", kSvg, {}},
             {false, kExactPng, "x.gif", "x.gif.png", kPng, exact},
             {false, kExactPng, "kruh.PNG", "kruh.PNG", kPng, exact},
             {false, kSvgType, "x", "x.svg", kSvg, {}},
             {false, kSvgType, "x.png", "x.png", kPng, exact},
             {false, kSvgType, "x.pdf", "x.pdf.svg", kSvg, {}},
             {false, kSvgType, "x.txt", "x.txt.svg", kSvg, {}},
             {false, kSvgType, "x.svg.png", "x.svg.png", kPng, exact},
             {false, kTwicePng, "x.png", "x.png", kPng, exact * 2},
             {false, kTwicePng, "x.svg", "x.svg", kSvg, {}},
             {false, kFourTimesPng, "x", "x.png", kPng, exact * 4},
             {true, kGifType, "x", "x.gif", kGif, {}},
             {true, kGifType, "x.GIF", "x.GIF", kGif, {}},
             {true, kGifType, "x.png", "x.png.gif", kGif, {}},
             {true, kGifType, "x.svg", "x.svg.gif", kGif, {}},
         }) {
      QTest::addRow("%s, %s, %s", row.animation ? "animation" : "picture", qPrintable(row.type), qPrintable(row.typed))
          << row.animation << row.type << row.typed << row.file << row.begins << row.size;
    }
  }

  void theNameAsTypedDecides() {
    QFETCH(bool, animation);
    QFETCH(QString, type);
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QFETCH(QByteArray, begins);
    QFETCH(QSize, size);
    ShownWindow shown("inner_tracer", ShownWindow::Wait::Active);
    shown.Ok("1", "3");
    QTemporaryDir dir;
    PictureActions& picture = shown.window.Picture();
    SaveNextAs(dir.path(), type, typed);
    if (animation) {
      picture.SaveAnimationAs();
      QTRY_VERIFY_WITH_TIMEOUT(!TestSeam::Animations(picture).Running(), 30000);
    } else {
      picture.SaveAs();
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{file});
    const QByteArray bytes = Bytes(dir.filePath(file));
    QVERIFY2(bytes.startsWith(begins), bytes.left(8).toHex().constData());
    if (size.isValid()) QCOMPARE(QImage::fromData(bytes).size(), size);
  }

  void theReplaceQuestionNamesTheFileWritten() {
    // "x.gif" saved as a PNG is x.gif.png: that is the file asked about,
    // and "No" keeps it.
    ShownWindow shown("inner_tracer", ShownWindow::Wait::Active);
    shown.Ok("1", "3");
    QTemporaryDir dir;
    QFile kept(dir.filePath("x.gif.png"));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.write("kept");
    kept.close();
    QString question;
    AnswerNextBox([&question](QMessageBox& box) { question = box.text(); }, Qt::Key_Escape);
    SaveNextAs(dir.path(), kExactPng, "x.gif");
    shown.window.Picture().SaveAs();
    QVERIFY2(question.contains("x.gif.png"), qPrintable(question));
    QCOMPARE(Bytes(dir.filePath("x.gif.png")), QByteArray("kept"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"x.gif.png"});
  }
};

QTEST_MAIN(SaveNamesTest)
#include "SaveNamesTest.moc"
