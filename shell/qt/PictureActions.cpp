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

const QString kPngFilter = "Obrázek PNG (*.png)";
const QString kSvgFilter = "Vektorový obrázek SVG (*.svg)";

}  // namespace

PictureActions::PictureActions(QWidget& window, ImageView& view, TForm1& form,
                               std::function<void(const QString&)> tell)
    : QObject(&window), window_(window), view_(view), form_(form), tell_(std::move(tell)) {
  view_.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&view_, &QWidget::customContextMenuRequested, this, &PictureActions::ShowMenu);
  // Ctrl+C stays the fields' own copy; only saving has a key of its own.
  auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &window_);
  connect(save, &QShortcut::activated, this, [this] {
    if (Available()) SaveAs();
  });
}

bool PictureActions::Available() const { return form_.HasCanvas() && view_.isVisible(); }

void PictureActions::ShowMenu(const QPoint& at) {
  if (!Available()) return;
  QMenu menu(&view_);
  menu.addAction("Kopírovat obrázek", this, &PictureActions::Copy);
  menu.addAction("Uložit obrázek jako…", this, &PictureActions::SaveAs);
  menu.exec(view_.mapToGlobal(at));
}

void PictureActions::Copy() { QGuiApplication::clipboard()->setImage(RasterImage(form_.GetCanvas())); }

void PictureActions::SaveAs() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  QString filter = kPngFilter;
  QString path = QFileDialog::getSaveFileName(&window_, "Uložit obrázek jako",
                                              folder + "/" + ProgramName() + ".png",
                                              kPngFilter + ";;" + kSvgFilter, &filter);
  if (path.isEmpty()) return;
  const QString ending = filter == kSvgFilter ? ".svg" : ".png";
  if (!path.endsWith(".png", Qt::CaseInsensitive) && !path.endsWith(".svg", Qt::CaseInsensitive)) path += ending;
  Save(path);
}

bool PictureActions::Save(const QString& path) {
  const Canvas& canvas = form_.GetCanvas();
  const bool saved = path.endsWith(".svg", Qt::CaseInsensitive)
                         ? SaveSvg(*form_.Record(), QSize(canvas.ClientWidth(), canvas.ClientHeight()), path)
                         : SavePng(canvas, path);
  if (!saved) tell_("Obrázek se nepodařilo uložit do souboru " + path + ".");
  return saved;
}

}  // namespace roulettes
