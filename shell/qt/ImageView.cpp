#include "ImageView.h"

#include <QPaintEvent>
#include <QPainter>

#include "PictureFiles.h"

namespace roulettes {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  flush_.setSingleShot(true);
  flush_.setTimerType(Qt::PreciseTimer);
  connect(&flush_, &QTimer::timeout, this, [this] { Refresh(*canvas_, *record_, When::NextRepaint); });
}

void ImageView::Refresh(Canvas& canvas, const PictureRecord& record, When when) {
  if (image_.isNull()) {
    canvas_ = &canvas;
    record_ = &record;
    image_ = RasterImage(canvas, false);
    // From now on the image covers the control, so nothing need be painted
    // beneath it; the whole of it, white where nothing is drawn yet, replaces
    // the window's background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    update();
  }
  if (when == When::AtFrameRate && since_update_.isValid() && since_update_.elapsed() < kFrameMs) {
    if (!flush_.isActive()) flush_.start(int(kFrameMs - since_update_.elapsed()));
    return;
  }
  const Rect damage = canvas.TakeDamage();
  if (damage.Empty()) return;
  // The drawing at the screen's resolution may reach a pixel further.
  const QRect changed =
      QRect(damage.left, damage.top, damage.right - damage.left, damage.bottom - damage.top).adjusted(-1, -1, 1, 1);
  since_update_.start();
  if (when == When::Now) {
    repaint(changed);
  } else {
    update(changed);
  }
}

const QImage* ImageView::Scaled() {
  const qreal ratio = devicePixelRatioF();
  if (ratio <= 1) return nullptr;
  // Built when first needed, and again on a screen of another ratio.
  if (device_.Ratio() != ratio) device_.Rebuild(*canvas_, *record_, ratio);
  return &device_.Image();
}

void ImageView::paintEvent(QPaintEvent* event) {
  if (image_.isNull()) return;
  QPainter painter(this);
  const QRect area = event->rect();
  if (const QImage* scaled = Scaled()) {
    const qreal ratio = scaled->devicePixelRatio();
    painter.drawImage(QRectF(area), *scaled,
                      QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
  } else {
    painter.drawImage(area, image_, area);
  }
}

}  // namespace roulettes
