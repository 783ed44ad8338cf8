#pragma once
// How each program is shown outside its own window: a caption for the
// launcher's tile and the desktop menu, and a telling example: the inputs
// that bring out its curve, and the ticks its picture needs. The
// table also holds programs that are not built yet; only those in the
// registry are ever shown, so a program joins the launcher, the menu and
// the screenshots by being registered.

#include <string>
#include <vector>

namespace roulettes {

struct Showcase {
  const char* program;
  const char* caption;     // Czech, like the windows
  const char* caption_en;  // the menu's text where Czech is not the language
  std::vector<std::string> inputs;  // Edit1, Edit2, ..., typed before Button1 is pressed
  // Ticks of the program's fastest timer from Button1 until the picture is
  // complete: the animation has ended, or the curve has closed and further
  // ticks only retrace it (a hypotrochoid's end angle is a hundred turns).
  long long ticks;
};

// The showcases of the registered programs, in the order the suite presents
// them: along a line, inside a circle, outside a circle.
std::vector<const Showcase*> RegisteredShowcases();
// The showcase of a registered program, or null.
const Showcase* FindShowcase(const std::string& program);

}  // namespace roulettes
