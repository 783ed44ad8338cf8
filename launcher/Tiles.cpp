#include "Tiles.h"

#include <QRect>

#include "PictureFiles.h"
#include "QuietRun.h"
#include "Registry.h"

namespace roulettes {

QImage Thumbnail(const Showcase& showcase, QSize box) {
  const auto program = MakeProgram(showcase.program);
  const QuietResult run = RunQuietly(*program, showcase.inputs, showcase.ticks);
  const QImage image = RasterImage(run.surface, false);
  // Every picture is centred in a transparent frame of the box's size, so
  // that the tiles line up whether the surface is square or a wide strip.
  // No QPainter: it needs the application's font, which another thread may
  // be creating meanwhile.
  const QImage scaled = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  const QPoint margin((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2);
  return scaled.convertToFormat(QImage::Format_ARGB32).copy(QRect(-margin, box));
}

std::vector<std::future<Tile>> StartTiles(QSize box) {
  std::vector<std::future<Tile>> tiles;
  for (const Showcase* showcase : RegisteredShowcases()) {
    tiles.push_back(std::async(std::launch::async, [showcase, box] {
      return Tile{showcase->program, QString::fromUtf8(showcase->caption), Thumbnail(*showcase, box)};
    }));
  }
  return tiles;
}

}  // namespace roulettes
