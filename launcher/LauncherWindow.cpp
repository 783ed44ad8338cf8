#include "launcher/LauncherWindow.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QPixmap>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <cmath>

#include "launcher/ChoiceBox.h"
#include "shell/core/SuiteTexts.h"
#include "shell/qt/Dialogs.h"
#include "shell/qt/Placing.h"
#include "shell/qt/Suite.h"
#include "shell/qt/Zoom.h"

namespace roulettes {

namespace {

// A tile starts its program on one click, as a menu entry does, whatever the
// desktop's style says; a double click then starts it once, not twice.
class SingleClickStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    if (hint == SH_ItemView_ActivateItemOnSingleClick) return 1;
    return QProxyStyle::styleHint(hint, option, widget, answer);
  }
};

constexpr int kColumns = 3;
constexpr int kUserSteps[] = {100, 125, 150, 175, 200, 250, 300};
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

  auto* single_click = new SingleClickStyle;
  single_click->setParent(tiles_);
  tiles_->setStyle(single_click);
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
  connect(tiles_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Start(*item); });

  for (const int step : kUserSteps) size_->addItem(QStringLiteral("%1 %").arg(step), step);
  size_->addItem(QString(), kFullScreenEntry);
  chosen_ = StoredZoom();
  full_screen_ = StoredFullScreen();
  ShowChoice();
  connect(size_, &QComboBox::activated, this, [this](int index) {
    const int entry = size_->itemData(index).toInt();
    if (entry == kFullScreenEntry) {
      ChooseFullScreen();
    } else {
      ChooseZoom(entry);
    }
  });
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
  note_ = new Note(*this);
  ShowTexts();
  SetZoom(100);
  AddZoomKeys();
  tiles_->setFocus();
}

void LauncherWindow::ShowTexts() {
  setWindowTitle(QString::fromUtf8(texts::kSuiteName));
  heading_->setText(QTr(texts::kChooseProgram));
  tiles_->setAccessibleName(QTr(texts::kPrograms));
  for (int i = 0; i < tiles_->count(); ++i) {
    QListWidgetItem& item = *tiles_->item(i);
    const QString program = item.data(Qt::UserRole).toString();
    const QString caption = QTr(tile_runs_[std::size_t(i)].caption.toStdString());
    item.setText(caption);
    item.setData(Qt::AccessibleTextRole, caption);
    item.setData(Qt::AccessibleDescriptionRole, QTr("Spustí program {program}", {{"program", program.toStdString()}}));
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
  if (isFullScreen()) {
    filled_ = {};
    Fill(screen()->geometry().size());
  } else {
    FitZoom(chosen_);
    KeepOnDesktop(*this);
  }
  if (kept || told_language_not_kept_) return;
  told_language_not_kept_ = true;
  Warn(QTr("Jazyk se nepodařilo uložit do nastavení, programy se otevřou v dřívějším jazyce."));
}

void LauncherWindow::SetZoom(double percent) {
  zoom_ = percent;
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
  for (int i = 0; i < tiles_->count(); ++i) {
    tiles_->item(i)->setIcon(QIcon(QPixmap::fromImage(TilePicture(tile_runs_[std::size_t(i)], box, devicePixelRatioF()))));
    tiles_->item(i)->setSizeHint(cell);
  }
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
  if (layout()) {
    layout()->setAlignment(tiles_, isFullScreen() ? Qt::AlignHCenter : Qt::Alignment());
    // Full screen, the layout must not set the window's least size: larger
    // than the window before the screen's window system has resized it, it
    // would resize the window, and so end its full screen.
    layout()->setSizeConstraint(isFullScreen() ? QLayout::SetNoConstraint : QLayout::SetDefaultConstraint);
    layout()->activate();
  }
  if (!isFullScreen()) resize(sizeHint());
}

int LauncherWindow::FitZoom(int wanted) {
  // Text, margins and the size box do not scale in proportion: each step is
  // tried at its real size.
  const QSize room = FreeArea(*this);
  for (const int percent : StepsDownFrom(wanted)) {
    SetZoom(percent);
    if (sizeHint().width() <= room.width() && sizeHint().height() <= room.height()) return percent;
  }
  return int(zoom_);  // the smallest, with the tiles scrolling
}

void LauncherWindow::ChooseZoom(int percent) {
  const bool kept = StoreZoom(percent) && StoreFullScreen(false);
  chosen_ = percent;
  full_screen_ = false;
  ShowChoice();
  if (isFullScreen()) {
    SetFullScreen(false);
  } else {
    FitZoom(percent);
    KeepOnDesktop(*this);
  }
  Kept(kept);
}

void LauncherWindow::ChooseFullScreen() {
  const bool kept = StoreFullScreen(true);
  full_screen_ = true;
  ShowChoice();
  SetFullScreen(true);
  Kept(kept);
}

void LauncherWindow::Kept(bool kept) {
  if (kept || told_zoom_not_kept_) return;
  told_zoom_not_kept_ = true;
  Warn(ZoomNotKept());
}

void LauncherWindow::ShowChoice() {
  size_->setCurrentIndex(size_->findData(full_screen_ ? kFullScreenEntry : chosen_));
}

void LauncherWindow::FollowStoredChoice() {
  const int stored = StoredZoom();
  const bool full = StoredFullScreen();
  if (stored == chosen_ && full == full_screen_) return;
  chosen_ = stored;
  full_screen_ = full;
  ShowChoice();
  if (full != isFullScreen()) {
    SetFullScreen(full);
  } else if (!full) {
    FitZoom(stored);
    KeepOnDesktop(*this);
  }
}

void LauncherWindow::SetFullScreen(bool full) {
  if (full == isFullScreen()) return;
  if (full) {
    windowed_at_ = geometry().topLeft();
    showFullScreen();
    Fill(screen()->geometry().size());
  } else {
    showNormal();
    filled_ = {};
    FitZoom(chosen_);
    setGeometry(QRect(windowed_at_, size()));
    KeepOnDesktop(*this);
  }
}

void LauncherWindow::Fill(QSize room) {
  if (room == filled_) return;
  filled_ = room;
  // Text, margins and the size box do not scale in proportion: from the
  // proportion at 100 %, a few tries make it fit.
  SetZoom(100);
  double percent = FillingZoom(sizeHint(), room);
  for (int tries = 0; tries < 4; ++tries) {
    SetZoom(percent);
    const QSize hint = sizeHint();
    if (hint.width() <= room.width() && hint.height() <= room.height()) return;
    percent *= std::min(double(room.width()) / hint.width(), double(room.height()) / hint.height()) * 0.99;
  }
}

void LauncherWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FollowStoredChoice();
  // Out of full screen by the window manager's hand: back to the step.
  if (event->type() == QEvent::WindowStateChange && !filled_.isEmpty() && !isFullScreen()) {
    filled_ = {};
    FitZoom(chosen_);
  }
  QWidget::changeEvent(event);
}

void LauncherWindow::resizeEvent(QResizeEvent* event) {
  // The window's size may lag behind the screen's for a while; the screen
  // is what it will fill.
  if (isFullScreen()) Fill(screen()->geometry().size());
  QWidget::resizeEvent(event);
}

void LauncherWindow::Warn(const QString& text) {
  RunBox(*this, WarningBox(windowTitle().toStdString(), text.toStdString()), zoom_);
}

void LauncherWindow::AddZoomKeys() {
  // As in the programs: a step up only where the screen holds it, else a
  // note says so; full screen is larger than any step.
  const auto step_to = [this](int percent, bool up) {
    const double before = zoom_;
    if (up && (isFullScreen() || FitZoom(percent) != percent)) {
      if (!isFullScreen()) SetZoom(before);
      note_->Say(ZoomTooLarge());
      return;
    }
    ChooseZoom(percent);
  };
  for (const QKeySequence& key : {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}) {
    connect(new QShortcut(key, this), &QShortcut::activated, this,
            [this, step_to] { step_to(NextZoom(int(std::floor(zoom_))), true); });
  }
  connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, this,
          [this, step_to] { step_to(PreviousZoom(int(std::ceil(zoom_))), false); });
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, this,
          [step_to] { step_to(100, false); });
  connect(new QShortcut(QKeySequence(Qt::Key_F11), this), &QShortcut::activated, this, [this] {
    if (isFullScreen()) {
      ChooseZoom(chosen_);
    } else {
      ChooseFullScreen();
    }
  });
  // Nothing else in the launcher answers Escape.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] {
    if (isFullScreen()) ChooseZoom(chosen_);
  });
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
