#include "shell/picture/DeviceImage.h"

#include "shell/picture/PictureFiles.h"

namespace roulettes {

void DeviceImage::Rebuild(const Canvas& canvas, const PictureRecord& record, qreal ratio, QSize pixels) {
  calls_.reset();
  painter_.reset();
  canvas_ = &canvas;
  ratio_ = ratio;
  const QSize size(canvas.ClientWidth(), canvas.ClientHeight());
  image_ = QImage(pixels.isEmpty() ? (QSizeF(size) * ratio).toSize() : pixels, QImage::Format_RGB32);
  image_.fill(Qt::white);
  image_.setDevicePixelRatio(ratio);
  painter_ = std::make_unique<QPainter>(&image_);
  PaintedRecord painted = PaintRecord(*painter_, record, size, false);
  calls_ = std::move(painted.calls);
  // What the painter had to leave out is only in the raster: take it whole.
  if (!painted.whole) painter_->drawImage(QRect(QPoint(0, 0), size), RasterImage(canvas, false));
}

void DeviceImage::CanvasCall(const DrawCall& call, const Rect& changed) {
  if (!calls_) return;
  if (!calls_->Paint(call)) Enlarge(changed);
}

void DeviceImage::Enlarge(const Rect& changed) {
  if (changed.Empty()) return;
  const QRect source(changed.left, changed.top, changed.right - changed.left, changed.bottom - changed.top);
  painter_->drawImage(source, RasterImage(*canvas_, false), source);
}

}  // namespace roulettes
