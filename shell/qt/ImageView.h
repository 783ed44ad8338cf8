#pragma once
// Shows Image1's surface: at 100 % the canvas' own pixels wrapped in a QImage
// without a copy, on a screen scaled higher the same drawing made again at
// the screen's resolution (DeviceImage). Repaints only the rectangle that
// the handlers changed. Before the surface exists it paints nothing and the
// window shows through. It decides only when the screen catches up, never
// what is drawn.

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include "Canvas.h"
#include "DeviceImage.h"
#include "PictureRecord.h"

namespace roulettes {

class ImageView : public QWidget {
 public:
  explicit ImageView(QWidget* parent);

  // Hears every canvas call, to draw it at the screen's resolution.
  CanvasListener& Device() { return device_; }

  enum class When { Now, NextRepaint, AtFrameRate };
  // Puts what was painted since the last call on the screen: at once, at
  // the window's next repaint, or at most about 50 times a second. An update
  // held back by that rate is flushed one frame later, so nothing painted
  // waits for the next tick to be seen.
  void Refresh(Canvas& canvas, const PictureRecord& record, When when);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static constexpr int kFrameMs = 20;

  // The device image at the screen's present ratio, or null at 100 %.
  const QImage* Scaled();

  QImage image_;
  Canvas* canvas_ = nullptr;
  const PictureRecord* record_ = nullptr;
  DeviceImage device_;
  QElapsedTimer since_update_;
  QTimer flush_;
};

}  // namespace roulettes
