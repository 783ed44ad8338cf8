#pragma once
// The window's commands as the core's table has them (Commands): a
// shortcut for each key, working wherever the focus is in the window, and
// the picture menu listing every command with its key, opened by a right
// click on the surface, or by Shift+F10 and the Menu key under the focused
// control (on the surface when none has the focus), its first item that can
// be chosen selected where a key opened it. How the commands stand
// (and the pace in words over its own) it asks the live form in one answer,
// and what each does, the window; it decides neither.
// A field's own menu of a right click stays the field's.

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

#include "shell/core/Commands.h"
#include "shell/headless/LiveForm.h"

class QMenu;
class QWidget;

namespace roulettes {

class CommandMenu : public QObject {
 public:
  using Status = std::function<LiveStatus()>;
  using Run = std::function<void(Command)>;

  CommandMenu(QWidget& window, QWidget& surface, Status status, Run run);

  // Opens the menu at a point on the screen, and returns once it closed;
  // `by_key`, with its first item that can be chosen selected.
  void Show(const QPoint& global, bool by_key = false);
  // Where a key opens it: under the focused control, or on the surface.
  QPoint KeyPoint() const;

 private:
  void Fill(QMenu& menu) const;

  QWidget& window_;
  QWidget& surface_;
  Status status_;
  Run run_;
};

}  // namespace roulettes
