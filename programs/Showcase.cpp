#include "Showcase.h"

#include "Registry.h"

namespace roulettes {

namespace {

bool Registered(const std::string& program) {
  for (const ProgramEntry& entry : Programs()) {
    if (program == entry.name) return true;
  }
  return false;
}

// Each count is where the picture stops changing, as the showcase test
// checks. A tracer draws a degree a tick: a cycloid up to its end angle of
// 1200, a closed curve until it has closed (or closed twice, where rounding
// sets a pixel or two more on the second round), however many more rounds
// MaxAngle allows. A roller of r : a up to 1 steps its 30 degrees 12 times
// and draws its last circle once more on the 13th tick, a pixel off the
// first.
const std::vector<Showcase>& Table() {
  static const std::vector<Showcase> table{
      {"line_tracer", "Prodloužená a zkrácená cykloida", "Prolate and curtate cycloid", {"2", "1"}, 1200},
      {"line_roller", "Cykloida s odvalující se kružnicí", "Cycloid with its rolling circle", {"2", "1"}, 19},
      {"wheel_animator", "Kolo valící se po přímce", "Wheel rolling along a line", {}, 252},
      {"inner_tracer", "Hypocykloida", "Hypocycloid", {"1", "4"}, 360},
      {"inner_roller", "Hypocykloida s odvalující se kružnicí", "Hypocycloid with its rolling circle", {"1", "3"}, 13},
      {"inner_pen_tracer", "Hypotrochoida", "Hypotrochoid", {"1", "4", "2", "1"}, 1440},
      {"outer_tracer", "Epicykloida", "Epicycloid", {"2", "3"}, 720},
      {"outer_roller", "Epicykloida s odvalující se kružnicí", "Epicycloid with its rolling circle", {"1", "1"}, 13},
      {"outer_pen_tracer", "Epitrochoida", "Epitrochoid", {"1", "2", "3", "2"}, 720},
  };
  return table;
}

}  // namespace

std::vector<const Showcase*> RegisteredShowcases() {
  std::vector<const Showcase*> shown;
  for (const Showcase& showcase : Table()) {
    if (Registered(showcase.program)) shown.push_back(&showcase);
  }
  return shown;
}

const Showcase* FindShowcase(const std::string& program) {
  for (const Showcase* showcase : RegisteredShowcases()) {
    if (program == showcase->program) return showcase;
  }
  return nullptr;
}

}  // namespace roulettes
