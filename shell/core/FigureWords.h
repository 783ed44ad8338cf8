#pragma once
// The figure on a form's surface in words, for a front end to show as the
// surface's text alternative and to announce: its description, made from the
// fields' texts it was drawn from, and how far its drawing has got. A front
// end keeps the progress it last saw and, after each event it forwards,
// announces ProgressAnnouncement(last, FigureProgress(form)) if that is not
// empty; it words nothing itself.

#include <string>

#include "shell/core/DrawingProgress.h"
#include "shell/core/Form.h"

namespace roulettes {

// The sentence for the figure on the surface; empty before the first "OK"
// that drew one, after "Nové zadání", and from a program that says nothing.
std::string FigureDescription(const TForm1& form);

DrawingProgress FigureProgress(const TForm1& form);

}  // namespace roulettes
