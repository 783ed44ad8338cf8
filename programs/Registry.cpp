#include "Registry.h"

#include "inner/inner_roller/InnerRoller.h"
#include "inner/inner_tracer/InnerTracer.h"
#include "inner/inner_pen_tracer/InnerPenTracer.h"
#include "outer/outer_pen_tracer/OuterPenTracer.h"
#include "outer/outer_roller/OuterRoller.h"
#include "outer/outer_tracer/OuterTracer.h"
#include "line/line_roller/LineRoller.h"
#include "line/line_tracer/LineTracer.h"
#include "line/wheel_animator/WheelAnimator.h"
// Further program headers here.

namespace roulettes {

namespace {

template <typename Program>
std::unique_ptr<CurveProgram> Make() {
  return std::make_unique<Program>();
}

}  // namespace

const std::vector<ProgramEntry>& Programs() {
  static const std::vector<ProgramEntry> programs{
      {"inner_tracer", Make<InnerTracer>},
      {"inner_roller", Make<InnerRoller>},
      {"inner_pen_tracer", Make<InnerPenTracer>},
      {"outer_tracer", Make<OuterTracer>},
      {"outer_roller", Make<OuterRoller>},
      {"outer_pen_tracer", Make<OuterPenTracer>},
      {"line_tracer", Make<LineTracer>},
      {"line_roller", Make<LineRoller>},
      {"wheel_animator", Make<WheelAnimator>},
      // Further programs: one line each here.
  };
  return programs;
}

std::unique_ptr<CurveProgram> MakeProgram(std::string_view name) {
  for (const auto& entry : Programs()) {
    if (name == entry.name) return entry.make();
  }
  return nullptr;
}

}  // namespace roulettes
