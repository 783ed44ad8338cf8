#include "shell/qt/PictureActions.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>

#include "shell/core/Sheet.h"
#include "shell/core/SuiteTexts.h"
#include "shell/picture/Animation.h"
#include "shell/picture/PictureFiles.h"
#include "shell/picture/PrintPage.h"
#include "shell/qt/PictureFolder.h"
#include "shell/qt/SaveDialog.h"
#include "shell/qt/Suite.h"

namespace roulettes {

namespace {

// The animation dialog's own row, under the file's: how long the animation
// runs. Until the picture is complete, as at first, or for a number of
// seconds, which typing one chooses.
class LengthRow {
 public:
  explicit LengthRow(QFileDialog& dialog)
      : whole_(new QRadioButton(QTr("do dokončení obrázku"))),
        timed_(new QRadioButton(QTr("počet sekund:"))),
        seconds_(new QSpinBox) {
    whole_->setObjectName(QStringLiteral("UntilComplete"));
    timed_->setObjectName(QStringLiteral("ForSeconds"));
    seconds_->setObjectName(QStringLiteral("Seconds"));
    seconds_->setRange(1, int(kLongestAnimationMs / 1000));
    seconds_->setValue(10);
    seconds_->setAccessibleName(QTr("Délka animace v sekundách"));
    whole_->setChecked(true);
    auto* group = new QButtonGroup(&dialog);
    group->addButton(whole_);
    group->addButton(timed_);
    QObject::connect(seconds_, &QSpinBox::valueChanged, timed_, [this] { timed_->setChecked(true); });
    auto* row = new QWidget;
    auto* boxes = new QHBoxLayout(row);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->addWidget(whole_);
    boxes->addWidget(timed_);
    boxes->addWidget(seconds_);
    boxes->addStretch();
    auto* label = new QLabel(QTr("Délka animace:"));
    label->setBuddy(whole_);
    // Qt's own dialog lays its rows out in a grid: one more row below them.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
      const int last = grid->rowCount();
      grid->addWidget(label, last, 0);
      grid->addWidget(row, last, 1, 1, grid->columnCount() - 1);
    }
  }
  // Nothing until the picture is complete.
  std::optional<int> Seconds() const {
    if (!timed_->isChecked()) return std::nullopt;
    return seconds_->value();
  }

 private:
  QRadioButton* whole_;
  QRadioButton* timed_;
  QSpinBox* seconds_;
};

}  // namespace

PictureActions::PictureActions(QWidget& window, ImageView& view, const TForm1& form, ShowBoxCall show,
                               ProgramMaker fresh)
    : QObject(&window),
      window_(window),
      view_(view),
      form_(form),
      show_(show),
      animation_(new AnimationSave(window, std::move(fresh), form.Layout().caption, std::move(show))) {}

bool PictureActions::Offers(Command command) const { return command != Command::Animation || animation_->Possible(); }

bool PictureActions::Busy(Command command) const { return command == Command::Animation && animation_->Running(); }

void PictureActions::Run(Command command) {
  switch (command) {
    case Command::Copy: Copy(); break;
    case Command::Save: SaveAs(); break;
    case Command::Animation: SaveAnimationAs(); break;
    case Command::Print: Print(); break;
    default: break;
  }
}

void PictureActions::Tell(const QString& text) { show_(MessageBox(form_.Layout().caption, text.toStdString())); }

void PictureActions::Copy() { QGuiApplication::clipboard()->setImage(view_.Shown()); }

std::vector<SaveChoice> PictureActions::Choices() const { return DialogChoices(kPictureDialog, view_.Scale() != 1); }

QStringList PictureActions::Filters() const {
  QStringList filters;
  for (const SaveChoice& choice : Choices()) filters << QTr(choice.label);
  return filters;
}

void PictureActions::SaveAs() {
  SaveDialog dialog(&window_, QTr(texts::kSaveAs), Choices());
  if (dialog.exec() != QDialog::Accepted) return;
  const NamedSave& chosen = dialog.Chosen();
  const QString path = QString::fromStdString(chosen.path);
  KeepPictureFolder(path);
  Save(path, dialog.Choices()[chosen.choice]);
}

QSize PictureActions::SurfaceSize() const {
  const Canvas& canvas = view_.Surface();
  return {canvas.ClientWidth(), canvas.ClientHeight()};
}

void PictureActions::SaveAnimationAs() {
  if (animation_->Running() || !form_.FigureInputs()) return;
  SaveDialog dialog(&window_, QTr("Uložit animaci"), DialogChoices(kAnimationDialog, false));
  const LengthRow length(dialog);
  if (dialog.exec() != QDialog::Accepted || !form_.FigureInputs()) return;
  const QString path = QString::fromStdString(dialog.Chosen().path);
  KeepPictureFolder(path);
  animation_->Start(path, *form_.FigureInputs(), view_.Scale(), length.Seconds());
}

void PictureActions::Print() {
  QPrinter printer(QPrinter::HighResolution);
  const QSize surface = SurfaceSize();
  printer.setPageOrientation(surface.width() > surface.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDocName(QString::fromStdString(form_.Layout().caption));
  // The file offered, should the page go to one, is in the folder last
  // saved to; a printer stays the one chosen first.
  const QPrinter::OutputFormat format = printer.outputFormat();
  printer.setOutputFileName(
      QDir(PictureFolder()).filePath(ProgramName() + "." + QString::fromUtf8(EntryOf(PictureFormat::Pdf).ending)));
  printer.setOutputFormat(format);
  QPrintDialog dialog(&printer, &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    KeepPictureFolder(printer.outputFileName());
  }
  Print(printer);
}

bool PictureActions::Print(QPrinter& printer) {
  const QSize surface = SurfaceSize();
  const SheetWords words = WordsOnSheet(form_);
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    // Named as a save dialog names its file: a PDF's name ends so.
    const std::vector<SaveChoice> pdf = DialogChoices(kPrintDialog, false);
    const QString path = QString::fromStdString(NameAsTyped(printer.outputFileName().toStdString(), pdf, 0).path);
    return SaveTelling(path, MakePdf(view_.Record(), surface, words, printer.pageLayout()).pdf,
                       Saved::Page, [this](const QString& text) { Tell(text); });
  }
  QPainter painter;
  bool printed = painter.begin(&printer);
  if (printed) {
    PaintPage(painter, QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()), view_.Record(),
              surface, words);
    printed = painter.end();
  }
  if (!printed) Tell(QTr("Obrázek se nepodařilo vytisknout."));
  return printed;
}

bool PictureActions::Save(const QString& path, const SaveChoice& choice) {
  // The screen's resolution is the picture as the view shows it.
  const QByteArray bytes =
      choice.times == 0 ? PngBytes(view_.Shown()) : EncodePicture(form_, choice.format, choice.times);
  return SaveTelling(path, bytes, Saved::Picture, [this](const QString& text) { Tell(text); });
}

}  // namespace roulettes
