#include "shell/picture/PictureFiles.h"

#include <QBuffer>
#include <QSvgGenerator>

#include "shell/picture/WholeFile.h"

namespace roulettes {

namespace {

QImage Wrap(const std::uint32_t* bits, QSize size) {
  return QImage(reinterpret_cast<const uchar*>(bits), size.width(), size.height(), qsizetype{size.width()} * 4,
                QImage::Format_RGB32);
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

QByteArray PngBytes(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
  return png;
}

QByteArray SvgBytes(const PictureRecord& record, QSize surface) {
  QByteArray svg;
  QBuffer buffer(&svg);
  if (!buffer.open(QIODevice::WriteOnly) || !WriteSvg(record, surface, buffer)) return {};
  return svg;
}

std::optional<WriteFailure> SaveFile(const std::string& path, const QByteArray& bytes) {
  if (bytes.isEmpty()) return WriteFailure{WriteFailure::Kind::NotEncoded, 0, false, {}};
  return WriteWhole(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

QString FailedSaveText(const QString& what, const QString& path, const WriteFailure& failure) {
  return what + QStringLiteral(" se nepodařilo uložit do souboru ") + path + QStringLiteral(". ") +
         QString::fromStdString(CzechAccount(failure));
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
