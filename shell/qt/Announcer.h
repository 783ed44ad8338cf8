#pragma once
// What a window says to a screen reader without moving the focus: the
// drawing's progress, each change of pace, the window's notes. Qt 6.4's
// AT-SPI bridge passes no alert on, but it does pass on an object's
// becoming shown, and a screen reader speaks a notification that shows up:
// each thing said is such an object of its own, named by the words, below
// the window but outside its tree of controls, so that no tab stop and
// nothing on the screen changes. Platforms whose bridges speak alerts get
// one as well.

#include <QString>

class QWidget;

namespace roulettes {

void Announce(QWidget& window, const QString& text);

}  // namespace roulettes
