#pragma once
// The picture leaving the window: the commands "Kopírovat obrázek",
// "Uložit obrázek jako…", "Uložit animaci…" and "Tisknout…" of the
// window's menu and keys (CommandMenu). It copies what the screen shows; it saves
// the exact pixels as PNG, the picture at the screen's resolution as PNG
// (where that differs), or the drawing as SVG vectors, always to the file
// the save dialog asked about, whole or not at all, and says why when a
// save fails (FailedSaveText). The animation is made from the figure's inputs at the zoom shown
// (AnimationSave), until the picture is complete or for the seconds chosen
// in its dialog; the page is printed as vectors with the figure's name
// (PaintPage). The dialogs open in the folder last saved to
// (PictureFolder). It never changes the surface, and the program's timers
// go on meanwhile.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "shell/core/Commands.h"
#include "shell/core/Form.h"
#include "shell/qt/AnimationSave.h"
#include "shell/qt/ImageView.h"

class QFileDialog;
class QPrinter;

namespace roulettes {

class PictureActions : public QObject {
 public:
  enum class Format { Png, ShownPng, Svg };

  // `tell` shows a message the way the window shows its own, and `run` a
  // box; `form` names the figure on show (its caption and inputs); `fresh`
  // makes the program again for the animation, which is not offered
  // without it.
  PictureActions(QWidget& window, ImageView& view, const TForm1& form, std::function<void(const QString&)> tell,
                 RunDialog run, ProgramMaker fresh = {});

  // While there is a picture on show.
  bool Available() const;
  // How each of the picture's commands shows now; the animation only with
  // `fresh`, one at a time, and only of a figure drawn from inputs.
  CommandState StateOf(Command command) const;
  // The command, if it can be chosen now.
  void Run(Command command);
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

  // Asks for a GIF file, then saves the animation of the figure on show to
  // it, on a thread.
  void SaveAnimationAs();
  AnimationSave& Animations() { return *animation_; }
  // The print dialog, then the page.
  void Print();
  // The page onto this printer; to a PDF file, through the one writer of
  // every file. False once the failure is told.
  bool Print(QPrinter& printer);

 private:
  // The dialog of SaveAs, set up for the file types and their endings.
  void Prepare(QFileDialog& dialog) const;
  QSize SurfaceSize() const;

  QWidget& window_;
  ImageView& view_;
  const TForm1& form_;
  std::function<void(const QString&)> tell_;
  AnimationSave* animation_;
};

}  // namespace roulettes
