#include "ImageView.h"

#include <QPainter>
#include <QPaintEvent>

namespace roulettes {

ImageView::ImageView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent, false); }

void ImageView::Refresh(Canvas* canvas, bool now) {
  if (!canvas) return;
  if (image_.isNull()) {
    image_ = QImage(reinterpret_cast<const uchar*>(canvas->Bits()), canvas->ClientWidth(), canvas->ClientHeight(),
                    canvas->ClientWidth() * 4, QImage::Format_RGB32);
  }
  const Rect damage = canvas->TakeDamage();
  if (damage.Empty()) return;
  const QRect changed(damage.left, damage.top, damage.right - damage.left, damage.bottom - damage.top);
  if (now) {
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
