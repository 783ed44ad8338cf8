#pragma once
// The desktop's dialog for saving a picture or an animation: Qt's own, in
// the program's language and alike on every desktop, offering the file
// types of the table (DialogChoices), opening in the folder last saved to
// (PictureFolder) with the program's name. The name as typed decides
// (NameAsTyped): one ending as a type the dialog offers is of that type,
// any other gets the chosen type's ending added, and the question about
// replacing a file asks about the one that will be written. It writes
// nothing.

#include <QFileDialog>
#include <vector>

#include "shell/core/PictureFormats.h"

namespace roulettes {

class SaveDialog : public QFileDialog {
 public:
  SaveDialog(QWidget* parent, const QString& title, std::vector<SaveChoice> choices);

  const std::vector<SaveChoice>& Choices() const { return choices_; }
  // Once accepted: the file, and which of the choices it is written as.
  const NamedSave& Chosen() const { return chosen_; }

  // The typed name made the file it will be, before Qt's own checks.
  void accept() override;

 private:
  std::size_t Selected() const;

  std::vector<SaveChoice> choices_;
  NamedSave chosen_;
};

}  // namespace roulettes
