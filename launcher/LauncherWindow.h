#pragma once
// The launcher's window: one tile per program, its picture above its
// caption, in a grid that the mouse and the keyboard both work (arrows move,
// Enter or a single click starts the program), and "Velikost", the zoom of
// the launcher and of every program it starts. Every tile carries its
// caption as its accessible name. The window neither runs the examples nor
// knows how a program is started: it hands the program's name to `start`,
// once for a double press.

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "launcher/Tiles.h"

namespace roulettes {

class LauncherWindow : public QWidget {
 public:
  // `start` returns false when the program could not be started; the window
  // then says so.
  using Starter = std::function<bool(const QString& program)>;

  LauncherWindow(std::vector<Tile> tiles, QSize picture_box, Starter start);

  QListWidget& Tiles() { return *tiles_; }
  QComboBox& Size() { return *size_; }
  // Scales the window, its text and the pictures, drawn afresh at the
  // screen's resolution; 100 is the natural size.
  void SetZoom(int percent);
  int Zoom() const { return zoom_; }
  // Shows the window at the largest step at or below `wanted` at which it
  // fits the screen, and gives that step.
  int FitZoom(int wanted);
  // Takes the user's choice: kept for every program (where the settings
  // cannot be written, it says so once), and shown as far as the screen
  // holds.
  void ChooseZoom(int percent);

 private:
  void Start(const QListWidgetItem& item);
  void AddZoomKeys();

  std::vector<Tile> tile_runs_;
  QSize picture_box_;
  QLabel* heading_;
  QListWidget* tiles_;
  QComboBox* size_;
  Starter start_;
  int text_pixels_;  // the text's pixel height at 100 %
  int zoom_ = 0;
  bool told_zoom_not_kept_ = false;
  QString last_started_;
  QElapsedTimer since_start_;
};

}  // namespace roulettes
