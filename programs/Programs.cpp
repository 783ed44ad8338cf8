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
#include "shell/core/Translation.h"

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
      {"line_tracer", Make<LineTracer>, Marked("Prodloužená a zkrácená cykloida"), {"2", "1"}, 1200},
      {"line_roller", Make<LineRoller>, Marked("Cykloida s odvalující se kružnicí"), {"2", "1"}, 19},
      {"wheel_animator", Make<WheelAnimator>, Marked("Kolo valící se po přímce"), {}, 252},
      {"inner_tracer", Make<InnerTracer>, Marked("Hypocykloida"), {"1", "4"}, 360},
      {"inner_roller", Make<InnerRoller>, Marked("Hypocykloida s odvalující se kružnicí"), {"1", "3"}, 13},
      {"inner_pen_tracer", Make<InnerPenTracer>, Marked("Hypotrochoida"), {"1", "4", "2", "1"}, 1440},
      {"outer_tracer", Make<OuterTracer>, Marked("Epicykloida"), {"2", "3"}, 720},
      {"outer_roller", Make<OuterRoller>, Marked("Epicykloida s odvalující se kružnicí"), {"1", "1"}, 13},
      {"outer_pen_tracer", Make<OuterPenTracer>, Marked("Epitrochoida"), {"1", "2", "3", "2"}, 720},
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
