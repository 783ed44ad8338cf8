#pragma once
// The launcher's tiles: for each registered program its name, its caption
// and a picture of its curve, drawn by the program's own code headless (its
// example run to the end) and scaled into a box. The pictures are drawn on
// threads of their own, so that Qt can start meanwhile. Nothing here shows a
// tile or starts a program.

#include <QImage>
#include <QSize>
#include <QString>
#include <future>
#include <vector>

#include "Showcase.h"

namespace roulettes {

struct Tile {
  QString program;
  QString caption;
  QImage picture;
};

// The picture of one program: its surface in its own proportions, centred
// in a transparent image of the size of `box`.
QImage Thumbnail(const Showcase& showcase, QSize box);

// The tiles of the registered programs in the suite's order, each drawn on a
// thread of its own from now on.
std::vector<std::future<Tile>> StartTiles(QSize box);

}  // namespace roulettes
