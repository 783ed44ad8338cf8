#pragma once
// The launcher's window: one tile per program, its picture above its
// caption, in a grid that the mouse and the keyboard both work (arrows move,
// Enter or a single click starts the program). Every tile carries its
// caption as its accessible name. The window neither draws the pictures nor
// knows how a program is started: it hands the program's name to `start`.

#include <QListWidget>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "Tiles.h"

namespace roulettes {

class LauncherWindow : public QWidget {
 public:
  // `start` returns false when the program could not be started; the window
  // then says so.
  using Starter = std::function<bool(const QString& program)>;

  LauncherWindow(const std::vector<Tile>& tiles, QSize picture_box, Starter start);

  QListWidget& Tiles() { return *tiles_; }

 private:
  void Start(const QListWidgetItem& item);

  QListWidget* tiles_;
  Starter start_;
};

}  // namespace roulettes
