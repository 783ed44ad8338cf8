#pragma once
// Shows Image1's surface: the canvas' own pixels wrapped in a QImage without
// a copy, repainting only the rectangle that the handlers changed. Before
// the surface exists it paints nothing and the window shows through.

#include <QImage>
#include <QWidget>

#include "Canvas.h"

namespace roulettes {

class ImageView : public QWidget {
 public:
  explicit ImageView(QWidget* parent);

  // Puts what was painted since the last call on the screen: at the next
  // repaint of the window, or at once.
  void Refresh(Canvas* canvas, bool now = false);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

}  // namespace roulettes
