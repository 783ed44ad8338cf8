#include "PictureActions.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>
#include <QStandardPaths>

#include "PictureFiles.h"
#include "Suite.h"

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

PictureActions::PictureActions(QWidget& window, ImageView& view, std::function<void(const QString&)> tell)
    : QObject(&window), window_(window), view_(view), tell_(std::move(tell)) {
  view_.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&view_, &QWidget::customContextMenuRequested, this, &PictureActions::ShowMenu);
  // Ctrl+C stays the fields' own copy; only saving has a key of its own.
  auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &window_);
  connect(save, &QShortcut::activated, this, [this] {
    if (Available()) SaveAs();
  });
}

bool PictureActions::Available() const { return view_.HasSurface() && view_.isVisible(); }

void PictureActions::ShowMenu(const QPoint& at) {
  if (!Available()) return;
  QMenu menu(&view_);
  menu.addAction("Kopírovat obrázek", this, &PictureActions::Copy);
  menu.addAction("Uložit obrázek jako…", this, &PictureActions::SaveAs);
  menu.exec(view_.mapToGlobal(at));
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
  const QString why = SaveFile(path, bytes);
  if (!why.isEmpty()) tell_("Obrázek se nepodařilo uložit do souboru " + path + ".");
  return why.isEmpty();
}

}  // namespace roulettes
