#pragma once
// A figure's animation as a GIF, made headless: a fresh program of the
// window's kind gets the figure's inputs typed and its "OK" (or "Start")
// pressed, and its timers run in simulated time, so that ten minutes of
// animation take only as long as their drawing. The first frame is the
// surface right after "OK"; then a frame wherever ticks changed pixels, at
// most 50 a second, each lasting until the next, as the window would show
// it. It never touches the window's own program or surface, and writes no
// file.

#include <QByteArray>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/core/CurveProgram.h"

namespace roulettes {

// No animation runs longer than this: ten minutes.
inline constexpr long long kLongestAnimationMs = 600'000;
// Frames come at most this often: 50 a second.
inline constexpr long long kFrameGapMs = 20;
// The finished picture stays this long before the loop starts over.
inline constexpr long long kHoldMs = 2000;

struct AnimationLength {
  // From "OK" to the last tick that changed a pixel.
  long long ms = 0;
  // The picture still changes after ten minutes: the animation stops at
  // its last change before then.
  bool cut = false;
};

// Where the animation of these inputs ends: the last tick that changed a
// pixel once the picture is complete. Complete means that a whole round of
// the timers changes no pixel and leaves the program's variables and the
// pen as they were (nothing will change again), or that the picture has
// stayed unchanged for as long as it took to draw, and at least a second (a
// curve that has closed and is only retraced until its end angle). The
// timers run on past ten minutes only to see whether the picture changes
// there: it is cut at the first change after them, and complete, not cut,
// where nothing changes before one of the rules above holds. Nothing when
// "OK" shows a box or `go_on` says stop.
std::optional<AnimationLength> FindLength(const ProgramMaker& make, const std::vector<std::string>& inputs,
                                          const std::function<bool()>& go_on = {});

struct Animation {
  QByteArray gif;   // empty when stopped, or when "OK" showed a box
  int frames = 0;
  long long ms = 0;  // its length; the finished picture then stays kHoldMs
};

// The GIF of the animation from "OK" to `until_ms` (at most ten minutes),
// `ratio` pixels a side for each of the surface's, the exact raster at 1.
// A frame shows the picture at the moment it begins; a change on the last
// tick, too close behind the frame before, comes up to a frame gap after
// the end, as on the screen.
// `progress` hears the share done now and then, and stops the work by
// answering false.
Animation MakeAnimation(const ProgramMaker& make, const std::vector<std::string>& inputs, long long until_ms,
                        double ratio = 1, const std::function<bool(double)>& progress = {});

}  // namespace roulettes
