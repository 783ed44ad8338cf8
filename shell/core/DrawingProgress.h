#pragma once
// How far the figure on the surface has got, from a program's own counters:
// the degrees of its angle done against those after which the picture stops
// changing, and whether the curve has then closed. Its text follows each
// whole percent; its announcement changes only with its stage (a drawing
// starts, the curve closes, an animation ends), so a front end that says
// the announcement when it changes says nothing at every tick.

#include <string>

namespace roulettes {

struct DrawingProgress {
  double done = 0;
  // 0 while nothing is being drawn: no figure, or its timers stay idle.
  double whole = 0;
  // When complete, the curve has closed; otherwise an animation has ended.
  bool closes = false;

  bool Running() const { return whole > 0 && done < whole; }
  bool Complete() const { return whole > 0 && done >= whole; }
  // Whole percent done, rounded down: 100 only once complete.
  int Percent() const;
};

// "Kreslí se, hotovo 40 %." ("Pozastaveno, hotovo 40 %." while its clock is
// paused), "Křivka je uzavřená.", "Kreslení skončilo.", or nothing while
// nothing is drawn.
std::string ProgressText(const DrawingProgress& progress, bool paused = false);

// What to announce as the progress went from `before` to `now`: that a
// drawing began, that the curve closed or the drawing ended; otherwise
// nothing.
std::string ProgressAnnouncement(const DrawingProgress& before, const DrawingProgress& now);

}  // namespace roulettes
