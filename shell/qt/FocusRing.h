#pragma once
// The keyboard's focus as a projector shows it: a ring at least 2 device
// pixels wide, in the window's text colour (3 : 1 and more against a
// button's face, a tile's highlight and the window's ground), around the
// focused button or "Velikost", and around the current tile only while the
// list of tiles has the focus. Everything else the desktop's style draws as
// it would.

class QApplication;

namespace roulettes {

// For every window of the application, from now on.
void InstallFocusRing(QApplication& app);

}  // namespace roulettes
