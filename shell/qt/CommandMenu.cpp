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
    connect(new QShortcut(KeyOf(key), &window_), &QShortcut::activated, this, [this] { Show(KeyPoint()); });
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

void CommandMenu::Show(const QPoint& global) {
  QMenu menu(&window_);
  Fill(menu);
  menu.exec(global);
}

QPoint CommandMenu::KeyPoint() const {
  const QWidget* focus = window_.focusWidget();
  if (focus && focus != &window_ && focus->isVisible()) return focus->mapToGlobal(focus->rect().bottomLeft());
  if (surface_.isVisible()) return surface_.mapToGlobal(surface_.rect().center());
  return window_.mapToGlobal(window_.rect().center());
}

}  // namespace roulettes
