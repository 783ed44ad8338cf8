#pragma once
// Shows Image1's surface: the canvas' own pixels wrapped in a QImage without
// a copy, repainting only the rectangle that the handlers changed. Before
// the surface exists it paints nothing and the window shows through. It
// decides only when the screen catches up, never what is drawn.

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include "Canvas.h"

namespace roulettes {

class ImageView : public QWidget {
 public:
  explicit ImageView(QWidget* parent);

  enum class When { Now, NextRepaint, AtFrameRate };
  // Puts what was painted since the last call on the screen: at once, at
  // the window's next repaint, or at most about 50 times a second. An update
  // held back by that rate is flushed one frame later, so nothing painted
  // waits for the next tick to be seen.
  void Refresh(Canvas& canvas, When when);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static constexpr int kFrameMs = 20;

  QImage image_;
  Canvas* canvas_ = nullptr;
  QElapsedTimer since_update_;
  QTimer flush_;
};

}  // namespace roulettes
