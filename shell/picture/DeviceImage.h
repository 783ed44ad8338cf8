#pragma once
// The surface drawn again at a screen's device-pixel ratio, for a screen
// scaled above 100 %: built from the picture record, then every canvas call
// is painted onto it as it happens. Where a painter cannot follow (an
// ellipse far beyond the surface) the raster's own changed pixels are
// enlarged instead, so the two never disagree on what is drawn. It does not
// show itself and never changes the raster.

#include <QImage>
#include <QPainter>
#include <memory>

#include "shell/core/PictureRecord.h"
#include "shell/picture/CallPainter.h"

namespace roulettes {

class DeviceImage final : public CanvasListener {
 public:
  // Starts over from the record at this ratio, in an image of `pixels`
  // (the surface at that ratio, rounded, where none is given; white where
  // it reaches past the surface); until then calls are ignored.
  void Rebuild(const Canvas& canvas, const PictureRecord& record, qreal ratio, QSize pixels = {});
  // 0 until built.
  qreal Ratio() const { return ratio_; }
  // Its device-pixel ratio set, so that it paints at the raster's size.
  const QImage& Image() const { return image_; }

  void CanvasCall(const DrawCall& call, const Rect& changed) override;

 private:
  void Enlarge(const Rect& changed);

  const Canvas* canvas_ = nullptr;
  qreal ratio_ = 0;
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<CallPainter> calls_;
};

}  // namespace roulettes
