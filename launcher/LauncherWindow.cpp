#include "launcher/LauncherWindow.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>
#include <cmath>

#include "launcher/ChoiceBox.h"
#include "shell/core/Language.h"
#include "shell/core/SuiteTexts.h"
#include "shell/qt/Dialogs.h"
#include "shell/qt/Placing.h"
#include "shell/qt/Suite.h"
#include "shell/qt/Zoom.h"

namespace roulettes {

namespace {

constexpr int kColumns = 3;
// "Velikost"'s entry for the whole screen, among the steps' percents.
constexpr int kFullScreenEntry = 0;

}  // namespace

LauncherWindow::LauncherWindow(std::vector<Tile> tiles, QSize picture_box, Starter start)
    : tile_runs_(std::move(tiles)),
      picture_box_(picture_box),
      heading_(new QLabel),
      tiles_(new QListWidget),
      size_(new ChoiceBox),
      size_label_(new QLabel),
      language_(new ChoiceBox),
      language_label_(new QLabel),
      start_(std::move(start)) {
  // The programs' font, which the package brings along: where the desktop
  // has no other sans-serif, its default resolves to a monospaced face.
  QFont text = font();
  text.setFamilies({QStringLiteral("Liberation Sans")});
  setFont(text);
  text_pixels_ = QFontInfo(text).pixelSize();
  heading_->setBuddy(tiles_);

  tiles_->setViewMode(QListView::IconMode);
  tiles_->setMovement(QListView::Static);
  tiles_->setResizeMode(QListView::Adjust);
  tiles_->setWrapping(true);
  tiles_->setWordWrap(true);
  for (const Tile& tile : tile_runs_) {
    auto* item = new QListWidgetItem(tiles_);
    item->setData(Qt::UserRole, tile.program);
    item->setToolTip(tile.program);
  }
  tiles_->setCurrentRow(0);
  // A tile starts its program on one click, as a menu entry does, whatever
  // the desktop's style says; a double click, or a click that the style
  // also takes for an activation, then starts it once, not twice.
  connect(tiles_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Start(*item); });
  connect(tiles_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Start(*item); });

  for (const int step : UserSteps()) size_->addItem(QStringLiteral("%1 %").arg(step), step);
  size_->addItem(QString(), kFullScreenEntry);
  connect(size_, &QComboBox::activated, this, [this](int index) {
    const int entry = size_->itemData(index).toInt();
    if (entry == kFullScreenEntry) {
      ChooseFullScreen();
    } else {
      ChooseZoom(entry);
    }
  });
  // A size that is no step shows as the box's placeholder: in the colour
  // of any size it shows, not the pale one of an empty box, which would
  // read as disabled.
  QPalette size_colours = size_->palette();
  size_colours.setColor(QPalette::PlaceholderText, size_colours.color(QPalette::ButtonText));
  size_->setPalette(size_colours);
  size_label_->setBuddy(size_);
  // Each language in its own words, whatever the one in use.
  for (const roulettes::Language& language : Languages()) {
    language_->addItem(QString::fromUtf8(language.own_name), QString::fromUtf8(language.code));
  }
  connect(language_, &QComboBox::activated, this,
          [this](int index) { ChooseLanguage(language_->itemData(index).toString().toStdString()); });
  language_label_->setBuddy(language_);

  auto* top = new QHBoxLayout;
  top->addWidget(heading_, 1);
  top->addWidget(size_label_);
  top->addWidget(size_);
  top->addWidget(language_label_);
  top->addWidget(language_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(tiles_);
  ShowTexts();
  zooming_ = new Zooming(*this, *this);
  SetZoom(100);
  tiles_->setFocus();
}

void LauncherWindow::ShowTexts() {
  setWindowTitle(QString::fromUtf8(texts::kSuiteName));
  heading_->setText(QTr(texts::kChooseProgram));
  tiles_->setAccessibleName(QTr(texts::kPrograms));
  for (int i = 0; i < tiles_->count(); ++i) {
    QListWidgetItem& item = *tiles_->item(i);
    const QString caption = QTr(tile_runs_[std::size_t(i)].caption.toStdString());
    item.setText(caption);
    item.setData(Qt::AccessibleTextRole, caption);
    // Started by the caption a reader hears, not by the file's name.
    item.setData(Qt::AccessibleDescriptionRole, QTr("Spustí program {program}", {{"program", caption.toStdString()}}));
  }
  size_->setItemText(size_->findData(kFullScreenEntry), QTr(texts::kFullScreen));
  // Each box named by its label, not by what it shows.
  size_->setAccessibleName(QTr("Velikost"));
  size_label_->setText(QTr("&Velikost:"));
  language_->setAccessibleName(QTr("Jazyk"));
  language_label_->setText(QTr("&Jazyk:"));
  language_->setCurrentIndex(language_->findData(QString::fromUtf8(LanguageInUse().code)));
}

void LauncherWindow::ChooseLanguage(std::string_view code) {
  const bool kept = StoreLanguage(code);
  SpeakLanguage(code);
  ShowTexts();
  // Texts of other lengths: the size measured again.
  if (isFullScreen()) {
    LayOut(zooming_->Shown(), size());
  } else {
    zooming_->Show(zooming_->Fitting(zooming_->Kept()));
    KeepOnDesktop(*this);
  }
  if (kept || told_language_not_kept_) return;
  told_language_not_kept_ = true;
  Warn(QTr("Jazyk se nepodařilo uložit do nastavení, programy se otevřou v dřívějším jazyce."));
}

void LauncherWindow::Measure(double percent, bool measuring) {
  QFont text = font();
  text.setPixelSize(std::max(1, Zoomed(text_pixels_, percent)));
  setFont(text);
  const QSize box(Zoomed(picture_box_.width(), percent), Zoomed(picture_box_.height(), percent));
  tiles_->setIconSize(box);
  // Room for a caption of two lines under each picture, and for all the
  // tiles without scrolling.
  const int line = QFontMetrics(text).lineSpacing();
  const QSize cell(box.width() + Zoomed(16, percent), box.height() + 2 * line + Zoomed(16, percent));
  tiles_->setGridSize(cell + QSize(Zoomed(8, percent), Zoomed(8, percent)));
  for (int i = 0; i < tiles_->count(); ++i) tiles_->item(i)->setSizeHint(cell);
  // Three columns fit even beside a scroll bar, which a screen too low for
  // all the rows needs.
  const int rows = (tiles_->count() + kColumns - 1) / kColumns;
  const int frame = 2 * tiles_->frameWidth() + 8;
  const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  tiles_->setMinimumWidth(kColumns * tiles_->gridSize().width() + frame + scroll_bar);
  tiles_->setMinimumHeight(rows * tiles_->gridSize().height() + frame);
  // Full screen, the tiles stay three a row, in the middle; a window the
  // user widened may show more.
  tiles_->setMaximumWidth(isFullScreen() ? tiles_->minimumWidth() : QWIDGETSIZE_MAX);
  layout()->setAlignment(tiles_, isFullScreen() ? Qt::AlignHCenter : Qt::Alignment());
  // Full screen, the layout must not set the window's least size: larger
  // than the window before the screen's window system has resized it, it
  // would resize the window, and so end its full screen. Nor must a size
  // only measured resize the window.
  layout()->setSizeConstraint(isFullScreen() || measuring ? QLayout::SetNoConstraint : QLayout::SetDefaultConstraint);
  layout()->activate();
}

QSize LauncherWindow::SizeAt(double percent) {
  Measure(percent, true);
  return sizeHint();
}

void LauncherWindow::LayOut(double percent, QSize room) {
  Measure(percent, false);
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(tiles_->iconSize()) * ratio).toSize();
  if (pixels != pictures_) {
    pictures_ = pixels;
    for (int i = 0; i < tiles_->count(); ++i) {
      tiles_->item(i)->setIcon(
          QIcon(QPixmap::fromImage(TilePicture(tile_runs_[std::size_t(i)], tiles_->iconSize(), ratio))));
    }
  }
  if (room.isEmpty()) resize(sizeHint());
}

void LauncherWindow::ZoomChanged() {
  if (zooming_->Filling()) {
    size_->setCurrentIndex(size_->findData(kFullScreenEntry));
    return;
  }
  // The step where the window has it; else the size it has, which is no
  // step of the list.
  const int step = size_->findData(zooming_->Kept());
  const bool at_step = step >= 0 && zooming_->Windowed() == zooming_->Kept();
  size_->setPlaceholderText(QStringLiteral("%1 %").arg(std::lround(zooming_->Windowed())));
  size_->setCurrentIndex(at_step ? step : -1);
}

void LauncherWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) zooming_->FollowStored();
  QWidget::changeEvent(event);
}

void LauncherWindow::Warn(const QString& text) {
  RunBox(*this, WarningBox(windowTitle().toStdString(), text.toStdString()), Zoom());
}

void LauncherWindow::Start(const QListWidgetItem& item) {
  const QString program = item.data(Qt::UserRole).toString();
  // Enter pressed twice, or a double click seen as two: one start.
  if (program == last_started_ && since_start_.isValid() &&
      since_start_.elapsed() < QApplication::doubleClickInterval()) {
    return;
  }
  last_started_ = program;
  since_start_.start();
  if (start_(program)) return;
  Warn(QTr("Program {program} se nepodařilo spustit.", {{"program", program.toStdString()}}));
}

}  // namespace roulettes
