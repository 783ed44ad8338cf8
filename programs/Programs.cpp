#include "programs/Programs.h"

#include "programs/inner/inner_pen_tracer/InnerPenTracer.h"
#include "programs/inner/inner_roller/InnerRoller.h"
#include "programs/inner/inner_tracer/InnerTracer.h"
#include "programs/line/line_roller/LineRoller.h"
#include "programs/line/line_tracer/LineTracer.h"
#include "programs/line/wheel_animator/WheelAnimator.h"
#include "programs/outer/outer_pen_tracer/OuterPenTracer.h"
#include "programs/outer/outer_roller/OuterRoller.h"
#include "programs/outer/outer_tracer/OuterTracer.h"

namespace roulettes {

namespace {

template <typename Program>
std::unique_ptr<CurveProgram> Make() {
  return std::make_unique<Program>();
}

}  // namespace

// Each count is where the picture stops changing, as the examples' test
// checks. A tracer draws a degree a tick: a cycloid up to its end angle of
// 1200, a closed curve until it has closed (or closed twice, where rounding
// sets a pixel or two more on the second round), however many more rounds
// MaxAngle allows. A roller of r : a up to 1 steps its 30 degrees 12 times
// and draws its last circle once more on the 13th tick, a pixel off the
// first.
const std::vector<ProgramEntry>& Programs() {
  static const std::vector<ProgramEntry> programs{
      {"line_tracer", Make<LineTracer>, "Prodloužená a zkrácená cykloida", "Prolate and curtate cycloid", {"2", "1"},
       1200},
      {"line_roller", Make<LineRoller>, "Cykloida s odvalující se kružnicí", "Cycloid with its rolling circle",
       {"2", "1"}, 19},
      {"wheel_animator", Make<WheelAnimator>, "Kolo valící se po přímce", "Wheel rolling along a line", {}, 252},
      {"inner_tracer", Make<InnerTracer>, "Hypocykloida", "Hypocycloid", {"1", "4"}, 360},
      {"inner_roller", Make<InnerRoller>, "Hypocykloida s odvalující se kružnicí",
       "Hypocycloid with its rolling circle", {"1", "3"}, 13},
      {"inner_pen_tracer", Make<InnerPenTracer>, "Hypotrochoida", "Hypotrochoid", {"1", "4", "2", "1"}, 1440},
      {"outer_tracer", Make<OuterTracer>, "Epicykloida", "Epicycloid", {"2", "3"}, 720},
      {"outer_roller", Make<OuterRoller>, "Epicykloida s odvalující se kružnicí", "Epicycloid with its rolling circle",
       {"1", "1"}, 13},
      {"outer_pen_tracer", Make<OuterPenTracer>, "Epitrochoida", "Epitrochoid", {"1", "2", "3", "2"}, 720},
  };
  return programs;
}

const ProgramEntry* FindProgram(std::string_view name) {
  for (const ProgramEntry& entry : Programs()) {
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

std::unique_ptr<CurveProgram> MakeProgram(std::string_view name) {
  const ProgramEntry* entry = FindProgram(name);
  return entry ? entry->make() : nullptr;
}

}  // namespace roulettes
