#pragma once
// The picture leaving the window: a context menu on the surface with
// "Kopírovat obrázek" and "Uložit obrázek jako…", and Ctrl+S for the latter
// from anywhere in the window. It copies what the screen shows; it saves
// the exact pixels as PNG, the picture at the screen's resolution as PNG
// (where that differs), or the drawing as SVG vectors, always to the file
// the save dialog asked about, whole or not at all, and says so when a save
// fails. It never changes the surface, and the program's timers go on
// meanwhile.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "ImageView.h"

class QFileDialog;

namespace roulettes {

class PictureActions : public QObject {
 public:
  enum class Format { Png, ShownPng, Svg };

  // `tell` shows a message the way the window shows its own.
  PictureActions(QWidget& window, ImageView& view, std::function<void(const QString&)> tell);

  // While there is a picture on show.
  bool Available() const;
  void Copy();
  // Asks for a file, then saves to it.
  void SaveAs();
  // The save dialog's file types, in its order: the exact pixels, the
  // picture at the screen's resolution (only where that is another), SVG.
  QStringList Filters() const;
  // False once the failure is told.
  bool Save(const QString& path, Format format);
  // PNG of the exact pixels, or SVG for a name ending in .svg.
  bool Save(const QString& path);

 private:
  void ShowMenu(const QPoint& at);
  // The dialog of SaveAs, set up for the file types and their endings.
  void Prepare(QFileDialog& dialog) const;

  QWidget& window_;
  ImageView& view_;
  std::function<void(const QString&)> tell_;
};

}  // namespace roulettes
