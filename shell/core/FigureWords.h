#pragma once
// The figure on a form's surface in words, for a front end to show as the
// surface's text alternative and to announce: its description, made from the
// fields' texts it was drawn from, and how far its drawing has got. The
// live form (LiveForm) keeps the progress it last told and, after each
// event, tells ProgressAnnouncement(last, FigureProgress(form)) if that is
// not empty; a front end words nothing itself.

#include <optional>
#include <string>
#include <vector>

#include "shell/core/ControlWords.h"
#include "shell/core/CurveDescription.h"
#include "shell/core/DrawingProgress.h"
#include "shell/core/Form.h"

namespace roulettes {

// The figure on the surface as its program describes it, and its sentence;
// none, or empty, before the first "OK" that drew one, after "Nové
// zadání", and from a program that says nothing.
std::optional<CurveDescription> FigureCurve(const TForm1& form);
std::string FigureDescription(const TForm1& form);

DrawingProgress FigureProgress(const TForm1& form);

// The surface's accessible name, description and tooltip: the figure's
// sentence and how far its drawing has got, or, with no figure, the empty
// surface's name. The live form calls Follow() after every event, ticks
// included, and hands on Words() when it returns true: the sentence is
// made anew only when the figure's inputs change, and the words change only
// with the figure and the progress text, never at every tick.
class SurfaceWords {
 public:
  explicit SurfaceWords(const TForm1& form);

  // Whether the words changed since the last call; `paused`, whether the
  // clock of the drawing is.
  bool Follow(bool paused = false);
  const ControlWords& Words() const { return words_; }

 private:
  const TForm1& form_;
  std::optional<std::vector<std::string>> inputs_;
  std::string sentence_;
  std::string progress_;
  ControlWords words_;
};

}  // namespace roulettes
