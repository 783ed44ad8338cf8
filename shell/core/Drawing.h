#pragma once
// A figure that may take too long to draw inside one handler: a drawing loop
// of "OK" whose length grows with the input. TForm1 runs it in small pieces
// until it is finished or cancelled; a front end with a window spreads the
// pieces over time slices so that the window keeps answering, the script
// driver runs them all at once. A Drawing never decides when it runs.

#include "shell/core/Canvas.h"

namespace roulettes {

class Drawing {
 public:
  virtual ~Drawing() = default;
  // Draws the next piece, bounded to well under a millisecond of work; false
  // once nothing is left to draw. A failed arithmetic operation throws as a
  // handler would, and ends the drawing.
  virtual bool DrawSome(Canvas& canvas) = 0;
};

}  // namespace roulettes
