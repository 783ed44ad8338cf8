#pragma once
// The launcher's window: one tile per program, its picture above its
// caption, in a grid that the mouse and the keyboard both work (arrows move,
// Enter or a single click starts the program), "Velikost", the zoom of the
// launcher and of every program it starts, or "Celá obrazovka", which they
// all fill, and "Jazyk", the language of all of them, each language named
// in itself. "Velikost" shows the size the windows get, also after a
// program changed it; a step the screen does not hold is refused with the
// note, as the zoom keys refuse it (Zooming); a language chosen relabels
// the window at once. Every tile carries its caption as its accessible
// name. The window neither runs the examples nor knows how a program is
// started: it hands the program's name to `start`, once for a double press.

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
#include "shell/qt/Zooming.h"

namespace roulettes {

class LauncherWindow : public QWidget, private Zoomable {
 public:
  // `start` returns false when the program could not be started; the window
  // then says so.
  using Starter = std::function<bool(const QString& program)>;

  LauncherWindow(std::vector<Tile> tiles, QSize picture_box, Starter start);

  QListWidget& Tiles() { return *tiles_; }
  QComboBox& Size() { return *size_; }
  QComboBox& Language() { return *language_; }
  Zooming& Sizes() { return *zooming_; }
  // Scales the window, its text and the pictures, drawn afresh at the
  // screen's resolution; 100 is the natural size. Full screen, it is the
  // size the window returns to.
  void SetZoom(double percent) { zooming_->Show(percent); }
  // The zoom on show.
  double Zoom() const { return zooming_->Shown(); }
  // The user's choice in "Velikost", for every program too; false where the
  // screen does not hold it.
  bool ChooseZoom(int percent) { return zooming_->Choose(percent, true); }
  // The whole screen, for the launcher and every program, kept the same way.
  void ChooseFullScreen() { zooming_->ChooseFullScreen(true); }
  // The language of the launcher, at once, and of every program started
  // after, kept the same way.
  void ChooseLanguage(std::string_view code);
  // Fills the screen, everything inside scaled to it, or returns to the
  // zoom windowed; keeps nothing.
  void SetFullScreen(bool full) { zooming_->SetFullScreen(full); }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Zoomable: text, margins and tiles at the zoom; full screen, three tiles
  // a row in the middle.
  QSize SizeAt(double percent) override;
  void LayOut(double percent, QSize room) override;
  void Tell(const QString& text) override { Warn(text); }
  // "Velikost" shows the size the windows get.
  void ZoomChanged() override;
  // Everything but the pictures at a zoom; `measuring`, leaving the
  // window's own size as it is.
  void Measure(double percent, bool measuring);
  // Every text in the language in use.
  void ShowTexts();
  void Start(const QListWidgetItem& item);
  void Warn(const QString& text);

  std::vector<Tile> tile_runs_;
  QSize picture_box_;
  QLabel* heading_;
  QListWidget* tiles_;
  QComboBox* size_;
  QLabel* size_label_;
  QComboBox* language_;
  QLabel* language_label_;
  Starter start_;
  Zooming* zooming_ = nullptr;
  int text_pixels_;  // the text's pixel height at 100 %
  QSize pictures_;   // the pixels the pictures were last drawn at
  bool told_language_not_kept_ = false;
  QString last_started_;
  QElapsedTimer since_start_;
};

}  // namespace roulettes
