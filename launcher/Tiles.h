#pragma once
// The launcher's tiles: for each registered program its name, its caption
// and its example run headless to the end by the program's own code, on a
// thread of its own so that Qt can start meanwhile. From that run a tile's
// picture is drawn for any size of box at the screen's resolution. Nothing
// here shows a tile or starts a program.

#include <QImage>
#include <QSize>
#include <QString>
#include <future>
#include <memory>
#include <vector>

#include "programs/Programs.h"
#include "shell/headless/QuietRun.h"

namespace roulettes {

// A program's example run to its end, its surface and the record of its
// picture kept.
class ExampleRun {
 public:
  explicit ExampleRun(const ProgramEntry& showcase);
  TForm1& Form() { return quiet_.Form(); }

 private:
  std::unique_ptr<CurveProgram> program_;
  QuietForm quiet_;
};

struct Tile {
  QString program;
  QString caption;
  std::shared_ptr<ExampleRun> run;
};

// The tile's picture in its own proportions, centred in a transparent
// image that covers `box` screen units at `ratio` pixels a unit, the
// image's device-pixel ratio: a smooth reduction of the drawing made at
// least as fine as that, never an enlarged raster. It paints with QPainter
// where the raster is too coarse, so it needs the application's thread.
QImage TilePicture(Tile& tile, QSize box, qreal ratio);

// The tiles of the registered programs in the suite's order, each run on a
// thread of its own from now on; no QPainter is used there, since the
// application object may be half-built meanwhile.
std::vector<std::future<Tile>> StartTiles();

}  // namespace roulettes
