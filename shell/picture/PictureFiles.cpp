#include "shell/picture/PictureFiles.h"

#include <QBuffer>

#include "shell/core/PaintedOver.h"
#include "shell/core/Translation.h"
#include "shell/picture/SvgText.h"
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
  // What a smoothing renderer (a PDF viewer's) would leave of shapes
  // painted over in white is left out, or painted white again last.
  const PaintedOver over = FindPaintedOver(record, surface.width(), surface.height());
  auto run = over.white.begin();
  for (std::size_t i = 0; i < over.calls.size(); ++i) {
    if (over.calls[i]) {
      painted.calls->Follow(record.Calls()[i]);
    } else {
      painted.whole &= painted.calls->Paint(record.Calls()[i]);
    }
    for (; run != over.white.end() && run->after == i; ++run) {
      const Rect& r = run->pixels;
      painter.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), Qt::white);
    }
  }
  return painted;
}

QByteArray PngBytes(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
  return png;
}

QByteArray SvgBytes(const PictureRecord& record, QSize surface) {
  std::string base;
  if (!record.Base().empty()) {
    const QByteArray png = PngBytes(Wrap(record.Base().data(), surface));
    if (png.isEmpty()) return {};
    base = "data:image/png;base64," + png.toBase64().toStdString();
  }
  return QByteArray::fromStdString(SvgText(record, surface.width(), surface.height(), base));
}

std::optional<WriteFailure> SaveFile(const std::string& path, const QByteArray& bytes) {
  if (bytes.isEmpty()) return WriteFailure{WriteFailure::Kind::NotEncoded, 0, false, {}};
  return WriteWhole(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

QString FailedSaveText(Saved what, const QString& path, const WriteFailure& failure) {
  const Places file{{"path", path.toStdString()}};
  std::string text;
  switch (what) {
    case Saved::Picture: text = Tr("Obrázek se nepodařilo uložit do souboru {path}.", file); break;
    case Saved::Page: text = Tr("Stránku se nepodařilo uložit do souboru {path}.", file); break;
    case Saved::Animation: text = Tr("Animaci se nepodařilo uložit do souboru {path}.", file); break;
  }
  return QString::fromStdString(text + " " + Account(failure));
}

}  // namespace roulettes
