#pragma once
// The launcher's window: one tile per program, its picture above its
// caption, in a grid that the mouse and the keyboard both work (arrows move,
// Enter or a single click starts the program), "Velikost", the zoom of the
// launcher and of every program it starts, or "Celá obrazovka", which they
// all fill, and "Jazyk", the language of all of them, each language named
// in itself. "Velikost" shows the choice as it is kept, also after a
// program changed it; a language chosen relabels the window at once. Every
// tile carries its caption as its accessible name. The window neither runs
// the examples nor knows how a program is started: it hands the program's
// name to `start`, once for a double press.

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QWidget>
#include <functional>
#include <string_view>
#include <vector>

#include "launcher/Tiles.h"
#include "shell/qt/Note.h"

namespace roulettes {

class LauncherWindow : public QWidget {
 public:
  // `start` returns false when the program could not be started; the window
  // then says so.
  using Starter = std::function<bool(const QString& program)>;

  LauncherWindow(std::vector<Tile> tiles, QSize picture_box, Starter start);

  QListWidget& Tiles() { return *tiles_; }
  QComboBox& Size() { return *size_; }
  QComboBox& Language() { return *language_; }
  // Scales the window, its text and the pictures, drawn afresh at the
  // screen's resolution; 100 is the natural size. Full screen, it only
  // scales what is inside.
  void SetZoom(double percent);
  double Zoom() const { return zoom_; }
  // Shows the window at the largest step at or below `wanted` at which it
  // fits the screen, and gives that step.
  int FitZoom(int wanted);
  // Takes the user's choice: kept for every program (where the settings
  // cannot be written, it says so once), and shown as far as the screen
  // holds.
  void ChooseZoom(int percent);
  // The whole screen, for the launcher and every program, kept the same way.
  void ChooseFullScreen();
  // The language of the launcher, at once, and of every program started
  // after, kept the same way.
  void ChooseLanguage(std::string_view code);
  // Fills the screen, everything inside scaled to it, or returns to the
  // step chosen; keeps nothing.
  void SetFullScreen(bool full);

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Start(const QListWidgetItem& item);
  void AddZoomKeys();
  // Everything inside as large as `room` holds, three tiles a row.
  void Fill(QSize room);
  // Shows the kept choice in "Velikost", and takes it where a program
  // changed it meanwhile.
  void FollowStoredChoice();
  void ShowChoice();
  // Every text in the language in use.
  void ShowTexts();
  void Warn(const QString& text);
  void Kept(bool kept);

  std::vector<Tile> tile_runs_;
  QSize picture_box_;
  QLabel* heading_;
  QListWidget* tiles_;
  QComboBox* size_;
  QLabel* size_label_;
  QComboBox* language_;
  QLabel* language_label_;
  Starter start_;
  Note* note_;
  int text_pixels_;  // the text's pixel height at 100 %
  double zoom_ = 0;
  int chosen_ = 100;        // the step chosen, whatever the screen holds
  bool full_screen_ = false;  // chosen
  QSize filled_;            // the room last filled
  QPoint windowed_at_;
  bool told_zoom_not_kept_ = false;
  bool told_language_not_kept_ = false;
  QString last_started_;
  QElapsedTimer since_start_;
};

}  // namespace roulettes
