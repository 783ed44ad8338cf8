#pragma once
// The picture leaving the window: a context menu on the surface with
// "Kopírovat obrázek" and "Uložit obrázek jako…", and Ctrl+S for the latter
// from anywhere in the window. It copies the exact pixels, saves them as PNG
// or the drawing as SVG vectors, and says so when a save fails. It never
// changes the surface, and the program's timers go on meanwhile.

#include <QObject>
#include <QString>
#include <functional>

#include "ImageView.h"
#include "Unit1.h"

namespace roulettes {

class PictureActions : public QObject {
 public:
  // `tell` shows a message the way the window shows its own.
  PictureActions(QWidget& window, ImageView& view, TForm1& form, std::function<void(const QString&)> tell);

  // While there is a picture on show.
  bool Available() const;
  void Copy();
  // Asks for a file, then saves to it.
  void SaveAs();
  // PNG, or SVG for a name ending in .svg; false once the failure is told.
  bool Save(const QString& path);

 private:
  void ShowMenu(const QPoint& at);

  QWidget& window_;
  ImageView& view_;
  TForm1& form_;
  std::function<void(const QString&)> tell_;
};

}  // namespace roulettes
