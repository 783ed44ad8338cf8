#pragma once
// The picture leaving the window: the commands "Kopírovat obrázek",
// "Uložit obrázek jako…", "Uložit animaci…" and "Tisknout…" of the
// window's menu and keys, once the live form has found that they can be
// chosen (LiveForm). It copies what the screen shows; it saves the exact
// pixels as PNG, the picture at the screen's resolution as PNG (where that
// differs) or at twice or four times the exact pixels, or the drawing as
// SVG vectors, always to the file the save dialog (SaveDialog) asked about
// and as its name says, whole or not at all, and says why when a save
// fails (SaveTelling). The animation is made from the figure's inputs at
// the zoom shown (AnimationSave), until the picture is complete or for the
// seconds chosen in its dialog; the page is printed as vectors with the
// figure's words (PaintPage). The dialogs open in the folder last saved to
// (PictureFolder). It never changes the surface, and the program's timers
// go on meanwhile.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "shell/core/Commands.h"
#include "shell/core/Form.h"
#include "shell/core/PictureFormats.h"
#include "shell/qt/AnimationSave.h"
#include "shell/qt/ImageView.h"

class QPrinter;

namespace roulettes {

class PictureActions : public QObject {
 public:
  // `show` shows a box the window's way; `form` names the figure on show
  // (its caption and inputs); `fresh` makes the program again for the
  // animation, which is not offered without it.
  PictureActions(QWidget& window, ImageView& view, const TForm1& form, ShowBoxCall show, ProgramMaker fresh = {});

  // Whether a command is offered here at all (the animation only with
  // `fresh`), and whether one is still under way (an animation being made).
  bool Offers(Command command) const;
  bool Busy(Command command) const;
  void Run(Command command);
  void Copy();
  // Asks for a file, then saves to it.
  void SaveAs();
  // The save dialog's file types, in its order: the exact pixels, the
  // picture at the screen's resolution (only where that is another), at
  // two and four times the exact pixels, SVG; and their labels.
  std::vector<SaveChoice> Choices() const;
  QStringList Filters() const;
  // False once the failure is told.
  bool Save(const QString& path, const SaveChoice& choice);

  // Asks for a GIF file, then saves the animation of the figure on show to
  // it, on a thread; nothing while one is being made or without inputs.
  void SaveAnimationAs();
  // The print dialog, then the page.
  void Print();
  // The page onto this printer; to a PDF file, through the one writer of
  // every file. False once the failure is told.
  bool Print(QPrinter& printer);

 private:
  QSize SurfaceSize() const;
  void Tell(const QString& text);
  friend struct TestSeam;

  QWidget& window_;
  ImageView& view_;
  const TForm1& form_;
  ShowBoxCall show_;
  AnimationSave* animation_;
};

}  // namespace roulettes
