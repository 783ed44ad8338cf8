#include "launcher/LauncherWindow.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QAbstractItemView>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>
#include <cmath>

#include "shell/core/SuiteTexts.h"
#include "shell/qt/Dialogs.h"
#include "shell/qt/Zoom.h"

namespace roulettes {

namespace {

// "Velikost", a combo box of its own kind so that a screen reader hears it
// by that name: on Linux Qt names a combo box by the item it shows. The
// size shown is the selected item of its list, where a screen reader then
// looks for it.
class SizeBox : public QComboBox {
 public:
  SizeBox() {
    connect(this, &QComboBox::currentIndexChanged, this,
            [this](int index) { view()->setCurrentIndex(model()->index(index, modelColumn())); });
  }
};

// A combo box to a screen reader, named by its accessible name, its size as
// its value, and its list to choose from.
class SizeBoxAccessible : public QAccessibleWidget {
 public:
  explicit SizeBoxAccessible(SizeBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Value) return QAccessibleWidget::text(t);
    return Box().currentIndex() < 0 ? Box().placeholderText() : Box().currentText();
  }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(Box().view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == Box().view() ? 0 : -1;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Box().view()->isVisible();
    return state;
  }
  QStringList actionNames() const override { return QStringList{showMenuAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& action) override {
    if (action == showMenuAction()) {
      Box().showPopup();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  QComboBox& Box() const { return *static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* SizeBoxFactory(const QString&, QObject* object) {
  auto* box = dynamic_cast<SizeBox*>(object);
  return box ? new SizeBoxAccessible(box) : nullptr;
}

constexpr int kColumns = 3;
// "Velikost"'s entry for the whole screen, among the steps' percents.
constexpr int kFullScreenEntry = 0;

}  // namespace

LauncherWindow::LauncherWindow(std::vector<Tile> tiles, QSize picture_box, Starter start)
    : tile_runs_(std::move(tiles)),
      picture_box_(picture_box),
      heading_(new QLabel(QString::fromUtf8(texts::kChooseProgram))),
      tiles_(new QListWidget),
      size_(new SizeBox),
      start_(std::move(start)) {
  static const bool accessible = (QAccessible::installFactory(SizeBoxFactory), true);
  (void)accessible;
  setWindowTitle(QString::fromUtf8(texts::kSuiteName));
  // The programs' font, which the package brings along: where the desktop
  // has no other sans-serif, its default resolves to a monospaced face.
  QFont text = font();
  text.setFamilies({QStringLiteral("Liberation Sans")});
  setFont(text);
  text_pixels_ = QFontInfo(text).pixelSize();
  heading_->setBuddy(tiles_);

  tiles_->setAccessibleName(QString::fromUtf8(texts::kPrograms));
  tiles_->setViewMode(QListView::IconMode);
  tiles_->setMovement(QListView::Static);
  tiles_->setResizeMode(QListView::Adjust);
  tiles_->setWrapping(true);
  tiles_->setWordWrap(true);
  for (const Tile& tile : tile_runs_) {
    auto* item = new QListWidgetItem(tile.caption, tiles_);
    item->setData(Qt::UserRole, tile.program);
    item->setData(Qt::AccessibleTextRole, tile.caption);
    item->setData(Qt::AccessibleDescriptionRole, QString::fromUtf8(texts::kStartsProgram) + tile.caption);
    item->setToolTip(tile.program);
  }
  tiles_->setCurrentRow(0);
  // A tile starts its program on one click, as a menu entry does, whatever
  // the desktop's style says; a double click, or a click that the style
  // also takes for an activation, then starts it once, not twice.
  connect(tiles_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Start(*item); });
  connect(tiles_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Start(*item); });

  for (const int step : UserSteps()) size_->addItem(QStringLiteral("%1 %").arg(step), step);
  size_->addItem(QString::fromUtf8(texts::kFullScreen), kFullScreenEntry);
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
  // Named by its label, not by the size it shows.
  const QString size_name = QStringLiteral("Velikost");
  size_->setAccessibleName(size_name);
  auto* size_label = new QLabel("&" + size_name + ":");
  size_label->setBuddy(size_);

  auto* top = new QHBoxLayout;
  top->addWidget(heading_, 1);
  top->addWidget(size_label);
  top->addWidget(size_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(tiles_);
  zooming_ = new Zooming(*this, *this);
  SetZoom(100);
  tiles_->setFocus();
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
  Warn(QStringLiteral("Program %1 se nepodařilo spustit.").arg(program));
}

}  // namespace roulettes
