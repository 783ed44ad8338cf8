#include "LauncherWindow.h"

#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QProxyStyle>
#include <QVBoxLayout>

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

}  // namespace

LauncherWindow::LauncherWindow(const std::vector<Tile>& tiles, QSize picture_box, Starter start)
    : tiles_(new QListWidget), start_(std::move(start)) {
  setWindowTitle(QStringLiteral("Roulettes"));
  // The programs' font, which the package brings along: where the desktop
  // has no other sans-serif, its default resolves to a monospaced face.
  QFont text = font();
  text.setFamilies({QStringLiteral("Liberation Sans")});
  setFont(text);
  auto* heading = new QLabel(QStringLiteral("Vyberte program; spustí se kliknutím nebo klávesou Enter."));
  heading->setBuddy(tiles_);

  auto* single_click = new SingleClickStyle;
  single_click->setParent(tiles_);
  tiles_->setStyle(single_click);
  tiles_->setAccessibleName(QStringLiteral("Programy"));
  tiles_->setViewMode(QListView::IconMode);
  tiles_->setMovement(QListView::Static);
  tiles_->setResizeMode(QListView::Adjust);
  tiles_->setWrapping(true);
  tiles_->setWordWrap(true);
  tiles_->setIconSize(picture_box);
  // Room for a caption of two lines under each picture, and for all the
  // tiles without scrolling.
  const QSize cell(picture_box.width() + 16, picture_box.height() + 2 * fontMetrics().lineSpacing() + 16);
  tiles_->setGridSize(cell + QSize(8, 8));
  // Three columns fit even beside a scroll bar, which a screen too low for
  // all the rows needs.
  const int rows = (int(tiles.size()) + kColumns - 1) / kColumns;
  const int frame = 2 * tiles_->frameWidth() + 8;
  const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  tiles_->setMinimumWidth(kColumns * tiles_->gridSize().width() + frame + scroll_bar);
  tiles_->setMinimumHeight(rows * tiles_->gridSize().height() + frame);

  for (const Tile& tile : tiles) {
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(tile.picture)), tile.caption, tiles_);
    item->setData(Qt::UserRole, tile.program);
    item->setData(Qt::AccessibleTextRole, tile.caption);
    item->setData(Qt::AccessibleDescriptionRole, QStringLiteral("Spustí program %1").arg(tile.program));
    item->setToolTip(tile.program);
    item->setSizeHint(cell);
  }
  tiles_->setCurrentRow(0);
  connect(tiles_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Start(*item); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(tiles_);
  tiles_->setFocus();
}

void LauncherWindow::Start(const QListWidgetItem& item) {
  const QString program = item.data(Qt::UserRole).toString();
  if (start_(program)) return;
  QMessageBox::warning(this, windowTitle(), QStringLiteral("Program %1 se nepodařilo spustit.").arg(program));
}

}  // namespace roulettes
