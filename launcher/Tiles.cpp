#include "launcher/Tiles.h"

#include <QRect>
#include <cmath>

#include "programs/Programs.h"
#include "shell/picture/DeviceImage.h"
#include "shell/picture/PictureFiles.h"

namespace roulettes {

ExampleRun::ExampleRun(const ProgramEntry& showcase) : program_(MakeProgram(showcase.name)), quiet_(*program_) {
  quiet_.Start(showcase.inputs);
  quiet_.Run(showcase.ticks);
}

QImage TilePicture(Tile& tile, QSize box, qreal ratio) {
  const Canvas& surface = *tile.run->Form().Surface();
  const QSize size(surface.ClientWidth(), surface.ClientHeight());
  const QSize pixels = (QSizeF(box) * ratio).toSize();
  const QSize fitted = size.scaled(pixels, Qt::KeepAspectRatio);
  // The raster as it is, or the drawing made again finer than the picture.
  const int fineness = int(std::ceil(std::max(qreal(fitted.width()) / size.width(), 1.0)));
  QImage drawing;
  if (fineness == 1) {
    drawing = RasterImage(surface, false);
  } else {
    DeviceImage device;
    device.Rebuild(surface, *tile.run->Form().Record(), fineness);
    drawing = device.Image();
  }
  const QImage scaled = drawing.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Centred in a transparent frame of the box's size, so that the tiles
  // line up whether the surface is square or a wide strip.
  const QPoint margin((pixels.width() - scaled.width()) / 2, (pixels.height() - scaled.height()) / 2);
  QImage picture = scaled.convertToFormat(QImage::Format_ARGB32).copy(QRect(-margin, pixels));
  picture.setDevicePixelRatio(ratio);
  return picture;
}

std::vector<std::future<Tile>> StartTiles() {
  std::vector<std::future<Tile>> tiles;
  for (const ProgramEntry& showcase : Programs()) {
    tiles.push_back(std::async(std::launch::async, [&showcase] {
      return Tile{showcase.name, QString::fromUtf8(showcase.caption), std::make_shared<ExampleRun>(showcase)};
    }));
  }
  return tiles;
}

}  // namespace roulettes
