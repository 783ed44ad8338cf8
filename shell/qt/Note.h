#pragma once
// A short line laid over a window for a few seconds, where the user is
// looking, for what the window did not do ("Větší velikost se na obrazovku
// nevejde"): not a box, so that nothing waits for it and no key is needed
// to go on. Readers of the screen hear it as an alert. It shows one line at
// a time, at the size of the window's own text, and changes nothing else.

#include <QLabel>
#include <QTimer>

namespace roulettes {

class Note : public QLabel {
 public:
  explicit Note(QWidget& window);

  // Shows `text` over the middle of the window, in place of a note still
  // on show, for a few seconds.
  void Say(const QString& text);

 private:
  QTimer hide_;
};

// The note of a step larger than the screen holds.
QString ZoomTooLarge();

}  // namespace roulettes
