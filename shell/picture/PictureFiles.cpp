#include "PictureFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSvgGenerator>
#include <functional>

namespace roulettes {

namespace {

QImage Wrap(const std::uint32_t* bits, QSize size) {
  return QImage(reinterpret_cast<const uchar*>(bits), size.width(), size.height(), qsizetype{size.width()} * 4,
                QImage::Format_RGB32);
}

// Writes through `write` into the file at `path`: into a temporary file put
// in its place only when all went well, or, for a device such as /dev/full
// that must not be replaced, straight into it. False on any failure.
bool WriteFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
  const QFileInfo target(path);
  if (target.exists() && !target.isFile()) {
    if (target.isDir()) return false;
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly) || !write(device) || !device.flush()) return false;
    device.close();
    return device.error() == QFileDevice::NoError;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!write(file)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

QImage RasterImage(const Canvas& canvas, bool copy) {
  const QImage view = Wrap(canvas.Bits(), QSize(canvas.ClientWidth(), canvas.ClientHeight()));
  return copy ? view.copy() : view;
}

PaintedRecord PaintRecord(QPainter& painter, const PictureRecord& record, QSize surface, bool far_ellipses) {
  const QRect whole(QPoint(0, 0), surface);
  if (record.Base().empty()) {
    painter.fillRect(whole, Qt::white);
  } else {
    painter.drawImage(whole, Wrap(record.Base().data(), surface));
  }
  PaintedRecord painted{std::make_unique<CallPainter>(painter, surface, record.StartState(), far_ellipses)};
  for (const DrawCall& call : record.Calls()) painted.whole &= painted.calls->Paint(call);
  return painted;
}

bool SavePng(const Canvas& canvas, const QString& path) {
  return WriteFile(path, [&canvas](QIODevice& file) { return RasterImage(canvas, false).save(&file, "PNG"); });
}

bool SaveSvg(const PictureRecord& record, QSize surface, const QString& path) {
  return WriteFile(path, [&](QIODevice& file) { return WriteSvg(record, surface, file); });
}

bool WriteSvg(const PictureRecord& record, QSize surface, QIODevice& device) {
  QSvgGenerator svg;
  svg.setOutputDevice(&device);
  svg.setSize(surface);
  svg.setViewBox(QRect(QPoint(0, 0), surface));
  svg.setResolution(96);
  svg.setTitle("Roulettes");
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  // The generator writes the painter's font with every group; without an
  // application object it would have no size.
  QFont font = painter.font();
  font.setPointSize(8);
  painter.setFont(font);
  painter.setClipRect(QRect(QPoint(0, 0), surface));
  PaintRecord(painter, record, surface, true);
  return painter.end();
}

}  // namespace roulettes
