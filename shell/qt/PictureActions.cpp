#include "shell/qt/PictureActions.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "shell/picture/PictureFiles.h"
#include "shell/picture/PrintPage.h"
#include "shell/qt/Suite.h"

namespace roulettes {

namespace {

const QString kPngFilter = QStringLiteral("Obrázek PNG (*.png)");
const QString kShownPngFilter = QStringLiteral("Obrázek PNG v rozlišení obrazovky (*.png)");
const QString kSvgFilter = QStringLiteral("Vektorový obrázek SVG (*.svg)");

PictureActions::Format FormatOf(const QString& filter) {
  if (filter == kSvgFilter) return PictureActions::Format::Svg;
  if (filter == kShownPngFilter) return PictureActions::Format::ShownPng;
  return PictureActions::Format::Png;
}

}  // namespace

PictureActions::PictureActions(QWidget& window, ImageView& view, const TForm1& form,
                               std::function<void(const QString&)> tell, ProgramMaker fresh)
    : QObject(&window),
      window_(window),
      view_(view),
      form_(form),
      tell_(std::move(tell)),
      animation_(new AnimationSave(window, std::move(fresh), tell_)) {}

bool PictureActions::Available() const { return form_.PictureShown(); }

CommandState PictureActions::StateOf(Command command) const {
  if (command != Command::Animation) return {.enabled = Available()};
  return {.shown = animation_->Possible(),
          .enabled = Available() && animation_->Possible() && !animation_->Running() && form_.FigureInputs()};
}

void PictureActions::Run(Command command) {
  if (!StateOf(command).enabled) return;
  switch (command) {
    case Command::Copy: Copy(); break;
    case Command::Save: SaveAs(); break;
    case Command::Animation: SaveAnimationAs(); break;
    case Command::Print: Print(); break;
    default: break;
  }
}

void PictureActions::Copy() { QGuiApplication::clipboard()->setImage(view_.Shown()); }

QStringList PictureActions::Filters() const {
  if (view_.Scale() == 1) return {kPngFilter, kSvgFilter};
  return {kPngFilter, kShownPngFilter, kSvgFilter};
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
  dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
  dialog.selectFile(ProgramName() + QStringLiteral(".png"));
}

void PictureActions::SaveAs() {
  QFileDialog dialog(&window_, QStringLiteral("Uložit obrázek jako"));
  Prepare(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  Save(dialog.selectedFiles().front(), FormatOf(dialog.selectedNameFilter()));
}

QSize PictureActions::SurfaceSize() const {
  const Canvas& canvas = view_.Surface();
  return {canvas.ClientWidth(), canvas.ClientHeight()};
}

void PictureActions::SaveAnimationAs() {
  if (animation_->Running() || !form_.FigureInputs()) return;
  QFileDialog dialog(&window_, QStringLiteral("Uložit animaci"));
  // As SaveAs's dialog: the ending is added before the question about
  // replacing a file.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({QStringLiteral("Animace GIF (*.gif)")});
  dialog.setDefaultSuffix(QStringLiteral("gif"));
  dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
  dialog.selectFile(ProgramName() + QStringLiteral(".gif"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty() || !form_.FigureInputs()) return;
  animation_->Start(dialog.selectedFiles().front(), *form_.FigureInputs(), view_.Scale());
}

void PictureActions::Print() {
  QPrinter printer(QPrinter::HighResolution);
  const QSize surface = SurfaceSize();
  printer.setPageOrientation(surface.width() > surface.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDocName(QString::fromStdString(form_.Layout().caption));
  QPrintDialog dialog(&printer, &window_);
  if (dialog.exec() != QDialog::Accepted) return;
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
    if (failure) tell_(FailedSaveText(QStringLiteral("Stránku"), path, *failure));
    return !failure;
  }
  QPainter painter;
  bool printed = painter.begin(&printer);
  if (printed) {
    PaintPage(painter, QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()), view_.Record(),
              surface, line);
    printed = painter.end();
  }
  if (!printed) tell_(QStringLiteral("Obrázek se nepodařilo vytisknout."));
  return printed;
}

bool PictureActions::Save(const QString& path) {
  return Save(path, path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? Format::Svg : Format::Png);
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
  if (failure) tell_(FailedSaveText(QStringLiteral("Obrázek"), path, *failure));
  return !failure;
}

}  // namespace roulettes
