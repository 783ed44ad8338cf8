#pragma once
// Shows Image1's surface: the canvas' own pixels wrapped in a QImage without
// a copy, repainting only the rectangle that the handlers changed. Before
// the surface exists it paints nothing and the window shows through.

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include "Canvas.h"

namespace roulettes {

class ImageView : public QWidget {
 public:
  explicit ImageView(QWidget* parent);

  enum class When { Now, NextRepaint, AtFrameRate };
  // Puts what was painted since the last call on the screen: at once, at
  // the window's next repaint, or with the next repaint that keeps the
  // screen updates to about 50 a second; what is held back stays in the
  // canvas' damage for a later call.
  void Refresh(Canvas& canvas, When when);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  QElapsedTimer since_update_;
};

}  // namespace roulettes
