#include "shell/qt/PictureActions.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>

#include "shell/core/SuiteTexts.h"
#include "shell/picture/Animation.h"
#include "shell/picture/PictureFiles.h"
#include "shell/picture/PrintPage.h"
#include "shell/qt/PictureFolder.h"
#include "shell/qt/Suite.h"

namespace roulettes {

namespace {

QString PngFilter() { return QTr("Obrázek PNG (*.png)"); }
QString ShownPngFilter() { return QTr("Obrázek PNG v rozlišení obrazovky (*.png)"); }
QString SvgFilter() { return QTr("Vektorový obrázek SVG (*.svg)"); }

PictureActions::Format FormatOf(const QString& filter) {
  if (filter == SvgFilter()) return PictureActions::Format::Svg;
  if (filter == ShownPngFilter()) return PictureActions::Format::ShownPng;
  return PictureActions::Format::Png;
}

// The animation dialog's own row, under the file's: how long the animation
// runs. Until the picture is complete, as at first, or for a number of
// seconds, which typing one chooses.
class LengthRow {
 public:
  explicit LengthRow(QFileDialog& dialog)
      : whole_(new QRadioButton(QTr("do dokončení obrázku"))),
        timed_(new QRadioButton(QTr("počet sekund:"))),
        seconds_(new QSpinBox) {
    whole_->setObjectName(QStringLiteral("UntilComplete"));
    timed_->setObjectName(QStringLiteral("ForSeconds"));
    seconds_->setObjectName(QStringLiteral("Seconds"));
    seconds_->setRange(1, int(kLongestAnimationMs / 1000));
    seconds_->setValue(10);
    seconds_->setAccessibleName(QTr("Délka animace v sekundách"));
    whole_->setChecked(true);
    auto* group = new QButtonGroup(&dialog);
    group->addButton(whole_);
    group->addButton(timed_);
    QObject::connect(seconds_, &QSpinBox::valueChanged, timed_, [this] { timed_->setChecked(true); });
    auto* row = new QWidget;
    auto* boxes = new QHBoxLayout(row);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->addWidget(whole_);
    boxes->addWidget(timed_);
    boxes->addWidget(seconds_);
    boxes->addStretch();
    auto* label = new QLabel(QTr("Délka animace:"));
    label->setBuddy(whole_);
    // Qt's own dialog lays its rows out in a grid: one more row below them.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
      const int last = grid->rowCount();
      grid->addWidget(label, last, 0);
      grid->addWidget(row, last, 1, 1, grid->columnCount() - 1);
    }
  }
  // Nothing until the picture is complete.
  std::optional<int> Seconds() const {
    if (!timed_->isChecked()) return std::nullopt;
    return seconds_->value();
  }

 private:
  QRadioButton* whole_;
  QRadioButton* timed_;
  QSpinBox* seconds_;
};

}  // namespace

PictureActions::PictureActions(QWidget& window, ImageView& view, const TForm1& form, ShowBoxCall show,
                               ProgramMaker fresh)
    : QObject(&window),
      window_(window),
      view_(view),
      form_(form),
      show_(show),
      animation_(new AnimationSave(window, std::move(fresh), form.Layout().caption, std::move(show))) {}

bool PictureActions::Offers(Command command) const { return command != Command::Animation || animation_->Possible(); }

bool PictureActions::Busy(Command command) const { return command == Command::Animation && animation_->Running(); }

void PictureActions::Run(Command command) {
  switch (command) {
    case Command::Copy: Copy(); break;
    case Command::Save: SaveAs(); break;
    case Command::Animation: SaveAnimationAs(); break;
    case Command::Print: Print(); break;
    default: break;
  }
}

void PictureActions::Tell(const QString& text) { show_(MessageBox(form_.Layout().caption, text.toStdString())); }

void PictureActions::Copy() { QGuiApplication::clipboard()->setImage(view_.Shown()); }

QStringList PictureActions::Filters() const {
  if (view_.Scale() == 1) return {PngFilter(), SvgFilter()};
  return {PngFilter(), ShownPngFilter(), SvgFilter()};
}

void PictureActions::Prepare(QFileDialog& dialog) const {
  // Qt's own dialog, in the program's language and with one behaviour on
  // every desktop: it adds the ending before it asks about replacing a
  // file, so that it asks about the file that will be written.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(Filters());
  dialog.setDefaultSuffix(QStringLiteral("png"));
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
    dialog.setDefaultSuffix(FormatOf(filter) == Format::Svg ? QStringLiteral("svg") : QStringLiteral("png"));
  });
  dialog.setDirectory(PictureFolder());
  dialog.selectFile(ProgramName() + QStringLiteral(".png"));
}

void PictureActions::SaveAs() {
  QFileDialog dialog(&window_, QTr(texts::kSaveAs));
  Prepare(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().front();
  KeepPictureFolder(path);
  Save(path, FormatOf(dialog.selectedNameFilter()));
}

QSize PictureActions::SurfaceSize() const {
  const Canvas& canvas = view_.Surface();
  return {canvas.ClientWidth(), canvas.ClientHeight()};
}

void PictureActions::SaveAnimationAs() {
  if (animation_->Running() || !form_.FigureInputs()) return;
  QFileDialog dialog(&window_, QTr("Uložit animaci"));
  // As SaveAs's dialog: the ending is added before the question about
  // replacing a file.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({QTr("Animace GIF (*.gif)")});
  dialog.setDefaultSuffix(QStringLiteral("gif"));
  dialog.setDirectory(PictureFolder());
  dialog.selectFile(ProgramName() + QStringLiteral(".gif"));
  const LengthRow length(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty() || !form_.FigureInputs()) return;
  const QString path = dialog.selectedFiles().front();
  KeepPictureFolder(path);
  animation_->Start(path, *form_.FigureInputs(), view_.Scale(), length.Seconds());
}

void PictureActions::Print() {
  QPrinter printer(QPrinter::HighResolution);
  const QSize surface = SurfaceSize();
  printer.setPageOrientation(surface.width() > surface.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDocName(QString::fromStdString(form_.Layout().caption));
  // The file offered, should the page go to one, is in the folder last
  // saved to; a printer stays the one chosen first.
  const QPrinter::OutputFormat format = printer.outputFormat();
  printer.setOutputFileName(QDir(PictureFolder()).filePath(ProgramName() + QStringLiteral(".pdf")));
  printer.setOutputFormat(format);
  QPrintDialog dialog(&printer, &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    KeepPictureFolder(printer.outputFileName());
  }
  Print(printer);
}

bool PictureActions::Print(QPrinter& printer) {
  const QSize surface = SurfaceSize();
  const auto& inputs = form_.FigureInputs();
  const QString line = PageLine(form_.Layout(), inputs ? *inputs : std::vector<std::string>{});
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    const QString path = printer.outputFileName();
    const auto failure =
        SaveFile(QFile::encodeName(path).toStdString(), MakePdf(view_.Record(), surface, line, printer.pageLayout()).pdf);
    if (failure) Tell(FailedSaveText(Saved::Page, path, *failure));
    return !failure;
  }
  QPainter painter;
  bool printed = painter.begin(&printer);
  if (printed) {
    PaintPage(painter, QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()), view_.Record(),
              surface, line);
    printed = painter.end();
  }
  if (!printed) Tell(QTr("Obrázek se nepodařilo vytisknout."));
  return printed;
}

bool PictureActions::Save(const QString& path, Format format) {
  const Canvas& canvas = view_.Surface();
  QByteArray bytes;
  switch (format) {
    case Format::Png: bytes = PngBytes(RasterImage(canvas, false)); break;
    case Format::ShownPng: bytes = PngBytes(view_.Shown()); break;
    case Format::Svg: bytes = SvgBytes(view_.Record(), QSize(canvas.ClientWidth(), canvas.ClientHeight())); break;
  }
  const auto failure = SaveFile(QFile::encodeName(path).toStdString(), bytes);
  if (failure) Tell(FailedSaveText(Saved::Picture, path, *failure));
  return !failure;
}

}  // namespace roulettes
