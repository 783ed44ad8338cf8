#pragma once
// The surface's picture as images and files: the exact pixels, and the same
// drawing made again from its record, onto any painter, at a multiple of
// its resolution or as SVG vectors; each still format of the table
// (PictureFormats) by its one writer; and a save that says why it failed.

#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shell/core/Form.h"
#include "shell/core/PictureFormats.h"
#include "shell/core/PictureRecord.h"
#include "shell/picture/CallPainter.h"
#include "shell/picture/WholeFile.h"

namespace roulettes {

// The raster's pixels; a copy that outlives the canvas, or a view of them.
QImage RasterImage(const Canvas& canvas, bool copy = true);

// Paints the record onto a painter whose coordinates are the raster's: its
// base pixels, then every call but those painted over, each followed by
// white where it made the raster white again (FindPaintedOver), in the
// palette's colours. Returns the painter of calls, in the state the last
// call left, for the calls still to come, and whether every call could be
// painted (see CallPainter).
struct PaintedRecord {
  std::unique_ptr<CallPainter> calls;
  bool whole = true;
};
PaintedRecord PaintRecord(QPainter& painter, const PictureRecord& record, QSize surface, bool far_ellipses,
                          Palette palette = Palette::Screen);

// The picture `times` as large as the raster, drawn through the same exact
// points as the zoomed window (DeviceImage).
QImage ImageAt(const Canvas& canvas, const PictureRecord& record, qreal times);

// The picture encoded as a file's contents; empty when encoding failed.
QByteArray PngBytes(const QImage& image);
// SvgText titled `title`, with the base, if any, embedded as a PNG.
QByteArray SvgBytes(const PictureRecord& record, QSize surface, const std::string& title,
                    Palette palette = Palette::Screen);
// The figure on the form's surface as a still picture of the table: PNG
// (`times` as large as the raster; 1, the exact pixels), SVG titled with
// the figure's sentence, or the printed page as a PDF on a sheet made for
// the surface (SheetFor). Empty before the surface exists, for GIF, which
// is no still (Animation), and when encoding failed.
QByteArray EncodePicture(const TForm1& form, PictureFormat format, qreal times = 1);

// Writes encoded bytes whole or not at all (WriteWhole), under exactly the
// bytes of `path` (from a QString: QFile::encodeName); nothing on success,
// else why not. Every picture file of the suite is written through here.
std::optional<WriteFailure> SaveFile(const std::string& path, const QByteArray& bytes);
// What a window says when a save failed, in the language in use: "Obrázek
// se nepodařilo uložit do souboru PATH.", then, where it is known, why and
// what became of an earlier file of that name (Account).
enum class Saved { Picture, Page, Animation };
QString FailedSaveText(Saved what, const QString& path, const WriteFailure* failure);
// A window's save: SaveFile, and on failure FailedSaveText told through
// `tell`. True once saved.
bool SaveTelling(const QString& path, const QByteArray& bytes, Saved what,
                 const std::function<void(const QString&)>& tell);

}  // namespace roulettes
