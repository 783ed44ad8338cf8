#pragma once
// The surface's picture as images and files: the exact pixels, and the same
// drawing made again from its record, onto any painter or as SVG vectors.

#include <QImage>
#include <QPainter>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "shell/core/PictureRecord.h"
#include "shell/picture/CallPainter.h"
#include "shell/picture/WholeFile.h"

namespace roulettes {

// The raster's pixels; a copy that outlives the canvas, or a view of them.
QImage RasterImage(const Canvas& canvas, bool copy = true);

// Paints the record onto a painter whose coordinates are the raster's: its
// base pixels, then every call but those painted over, each followed by
// white where it made the raster white again (FindPaintedOver). Returns the painter of
// calls, in the state the last call left, for the calls still to come, and
// whether every call could be painted (see CallPainter).
struct PaintedRecord {
  std::unique_ptr<CallPainter> calls;
  bool whole = true;
};
PaintedRecord PaintRecord(QPainter& painter, const PictureRecord& record, QSize surface, bool far_ellipses);

// The picture encoded as a file's contents; empty when encoding failed.
QByteArray PngBytes(const QImage& image);
// SvgText, with the base, if any, embedded as a PNG.
QByteArray SvgBytes(const PictureRecord& record, QSize surface);
// Writes encoded bytes whole or not at all (WriteWhole), under exactly the
// bytes of `path` (from a QString: QFile::encodeName); nothing on success,
// else why not. Every picture file of the suite is written through here.
std::optional<WriteFailure> SaveFile(const std::string& path, const QByteArray& bytes);
// What a window says when a save failed, in the language in use: "Obrázek
// se nepodařilo uložit do souboru PATH.", then why and what became of an
// earlier file of that name (Account).
enum class Saved { Picture, Page, Animation };
QString FailedSaveText(Saved what, const QString& path, const WriteFailure& failure);

}  // namespace roulettes
