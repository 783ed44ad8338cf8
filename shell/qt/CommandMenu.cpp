#include "shell/qt/CommandMenu.h"

#include <QMenu>
#include <QShortcut>
#include <QWidget>

namespace roulettes {

namespace {

QKeySequence KeyOf(std::string_view key) {
  return QKeySequence::fromString(QString::fromUtf8(key.data(), qsizetype(key.size())), QKeySequence::PortableText);
}

}  // namespace

CommandMenu::CommandMenu(QWidget& window, QWidget& surface, Status status, Run run)
    : QObject(&window), window_(window), surface_(surface), status_(std::move(status)), run_(std::move(run)) {
  for (const CommandEntry& entry : Commands()) {
    const Command command = entry.command;
    connect(new QShortcut(KeyOf(entry.key), &window_), &QShortcut::activated, this, [this, command] { run_(command); });
  }
  for (const std::string_view key : kMenuKeys) {
    connect(new QShortcut(KeyOf(key), &window_), &QShortcut::activated, this, [this] { Show(KeyPoint(), true); });
  }
  surface_.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&surface_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { Show(surface_.mapToGlobal(at)); });
}

void CommandMenu::Fill(QMenu& menu) const {
  const LiveStatus status = status_();
  bool pace = false;
  for (const CommandEntry& entry : Commands()) {
    const CommandState state = status.Of(entry.command);
    if (!state.shown) continue;
    if (entry.pace && !pace) {
      pace = true;
      menu.addSeparator();
      menu.addAction(QString::fromStdString(status.pace))->setEnabled(false);
    }
    QAction* action = menu.addAction(QString::fromStdString(CommandLabel(entry)));
    action->setShortcut(KeyOf(entry.key));
    action->setEnabled(state.enabled);
    action->setCheckable(entry.checkable);
    action->setChecked(state.checked);
    const Command command = entry.command;
    // Run after the menu has gone, so that a dialog it opens is the only one.
    connect(action, &QAction::triggered, this, [this, command] { run_(command); }, Qt::QueuedConnection);
  }
}

namespace {

// Selects a menu's first item that can be chosen once it shows, so that a
// screen reader has an item to read and the arrows start from it.
class FirstItem : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* menu = static_cast<QMenu*>(watched);
    for (QAction* action : menu->actions()) {
      if (action->isEnabled() && !action->isSeparator()) {
        menu->setActiveAction(action);
        break;
      }
    }
    return false;
  }
};

}  // namespace

void CommandMenu::Show(const QPoint& global, bool by_key) {
  QMenu menu(&window_);
  Fill(menu);
  FirstItem first;
  if (by_key) menu.installEventFilter(&first);
  menu.exec(global);
}

QPoint CommandMenu::KeyPoint() const {
  const QWidget* focus = window_.focusWidget();
  if (focus && focus != &window_ && focus->isVisible()) return focus->mapToGlobal(focus->rect().bottomLeft());
  if (surface_.isVisible()) return surface_.mapToGlobal(surface_.rect().center());
  return window_.mapToGlobal(window_.rect().center());
}

}  // namespace roulettes
