#pragma once
// The sound of a figure's animation, as the driver's `wav` writes it beside
// the GIF of the same animation: a fresh program of the window's kind gets
// the figure's inputs typed and "OK" (or "Start") pressed, its timers run
// in simulated time up to `until_ms`, as the GIF's pictures are made, and
// the sound follows them at `tempo` (CurveSound), "OK" at its first frame.
// Then `hold_ms` more, as long as the GIF holds its finished picture. Where
// the picture is `complete` by then (FindLength's rule), the timers go on
// through the hold, as a window's would, so that what comes after the last
// changed pixel is heard: the closing of a curve whose last stretch
// retraces pixels already drawn (inner_tracer 1 : 3's last 15 degrees), or
// the tone fading as the drawing ends. Where it is not (a length asked for,
// an animation cut), the sound fades where the pictures stop. It never
// touches a window's own program, and writes no file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/core/CurveProgram.h"
#include "shell/core/Tempo.h"

namespace roulettes {

// The samples, two a frame, left first; none where "OK" showed a box or
// drew nothing.
std::optional<std::vector<std::int16_t>> AnimationSound(const ProgramMaker& make,
                                                        const std::vector<std::string>& inputs, long long until_ms,
                                                        long long hold_ms, bool complete, Tempo tempo = {});

}  // namespace roulettes
