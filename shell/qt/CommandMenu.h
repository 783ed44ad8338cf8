#pragma once
// The window's commands as the core's table has them (Commands): a
// shortcut for each key, working wherever the focus is in the window, and
// the picture menu listing every command with its key, opened by a right
// click on the surface, or by Shift+F10 and the Menu key under the focused
// control (on the surface when none has the focus). Which commands can be
// chosen, and what each does, it asks the window; it decides neither.
// A field's own menu of a right click stays the field's.

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

#include "shell/core/Commands.h"

class QMenu;
class QWidget;

namespace roulettes {

class CommandMenu : public QObject {
 public:
  using StateOf = std::function<CommandState(Command)>;
  using Run = std::function<void(Command)>;

  // `heading` words the pace above its commands.
  CommandMenu(QWidget& window, QWidget& surface, StateOf state, Run run, std::function<QString()> heading);

  // Opens the menu at a point on the screen, and returns once it closed.
  void Show(const QPoint& global);
  // Where a key opens it: under the focused control, or on the surface.
  QPoint KeyPoint() const;

 private:
  void Fill(QMenu& menu) const;

  QWidget& window_;
  QWidget& surface_;
  StateOf state_;
  Run run_;
  std::function<QString()> heading_;
};

}  // namespace roulettes
