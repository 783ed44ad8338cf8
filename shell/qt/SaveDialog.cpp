#include "shell/qt/SaveDialog.h"

#include <QFileInfo>
#include <algorithm>

#include "shell/qt/PictureFolder.h"
#include "shell/qt/Suite.h"

namespace roulettes {

namespace {

QString Ending(const SaveChoice& choice) { return QString::fromUtf8(EntryOf(choice.format).ending); }

}  // namespace

SaveDialog::SaveDialog(QWidget* parent, const QString& title, std::vector<SaveChoice> choices)
    : QFileDialog(parent, title), choices_(std::move(choices)) {
  // Qt's own dialog: one behaviour on every desktop, in the program's
  // language.
  setOption(QFileDialog::DontUseNativeDialog);
  setAcceptMode(QFileDialog::AcceptSave);
  setFileMode(QFileDialog::AnyFile);
  QStringList filters;
  for (const SaveChoice& choice : choices_) filters << QTr(choice.label);
  setNameFilters(filters);
  setDefaultSuffix(Ending(choices_.front()));
  connect(this, &QFileDialog::filterSelected, this, [this] { setDefaultSuffix(Ending(choices_[Selected()])); });
  setDirectory(PictureFolder());
  selectFile(ProgramName() + "." + Ending(choices_.front()));
}

std::size_t SaveDialog::Selected() const {
  // Two types may share a label's pattern, never a label.
  const QString filter = selectedNameFilter();
  const auto chosen = std::find_if(choices_.begin(), choices_.end(),
                                   [&filter](const SaveChoice& c) { return QTr(c.label) == filter; });
  return chosen == choices_.end() ? 0 : std::size_t(chosen - choices_.begin());
}

void SaveDialog::accept() {
  const QStringList files = selectedFiles();
  // A folder typed is gone into, as Qt does.
  if (files.size() != 1 || QFileInfo(files.front()).isDir()) return QFileDialog::accept();
  chosen_ = NameAsTyped(files.front().toStdString(), choices_, Selected());
  const QString path = QString::fromStdString(chosen_.path);
  if (path != files.front()) selectFile(path);
  QFileDialog::accept();
}

}  // namespace roulettes
