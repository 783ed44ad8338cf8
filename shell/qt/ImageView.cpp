#include "ImageView.h"

#include <QPaintEvent>
#include <QPainter>

namespace roulettes {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
  flush_.setSingleShot(true);
  flush_.setTimerType(Qt::PreciseTimer);
  connect(&flush_, &QTimer::timeout, this, [this] { Refresh(*canvas_, When::NextRepaint); });
}

void ImageView::Refresh(Canvas& canvas, When when) {
  if (image_.isNull()) {
    canvas_ = &canvas;
    image_ = QImage(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.ClientWidth(), canvas.ClientHeight(),
                    canvas.ClientWidth() * 4, QImage::Format_RGB32);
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
  const QRect changed(damage.left, damage.top, damage.right - damage.left, damage.bottom - damage.top);
  since_update_.start();
  if (when == When::Now) {
    repaint(changed);
  } else {
    update(changed);
  }
}

void ImageView::paintEvent(QPaintEvent* event) {
  if (image_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(event->rect(), image_, event->rect());
}

}  // namespace roulettes
