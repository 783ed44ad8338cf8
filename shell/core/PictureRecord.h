#pragma once
// The surface's picture kept as the calls that made it, since the surface
// was last cleared, so that it can be drawn again at another resolution or
// written as vectors. It listens to the canvas and draws nothing itself.
//
// Memory stays bounded however long the timers run: a tick whose calls
// repeat its timer's previous tick is not kept again (a finished trace, a
// wheel at rest), and once more than `limit` calls are kept the picture so
// far is kept as the canvas' pixels instead, the base, and keeping starts
// afresh from there.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Canvas.h"

namespace roulettes {

class PictureRecord final : public CanvasListener {
 public:
  static constexpr std::size_t kDefaultLimit = 50000;

  explicit PictureRecord(const Canvas& canvas, std::size_t limit = kDefaultLimit);

  // The calls between these two belong to one tick of the named timer.
  void BeginTick(const std::string& timer);
  void EndTick();
  void CanvasCall(const DrawCall& call, const Rect& changed) override;

  // The picture: the base pixels (none while the picture began on a
  // cleared surface), the canvas state the first call starts from, and the
  // calls in order.
  const std::vector<std::uint32_t>& Base() const { return base_; }
  const CanvasState& StartState() const { return start_state_; }
  const std::vector<DrawCall>& Calls() const { return calls_; }
  // How many calls are held, pending ticks and previous ticks included.
  std::size_t Size() const;

 private:
  void Keep(const std::vector<DrawCall>& calls);

  const Canvas& canvas_;
  std::size_t limit_;
  std::vector<std::uint32_t> base_;
  CanvasState start_state_;
  std::vector<DrawCall> calls_;
  std::string tick_;  // the timer whose tick is under way, or empty
  std::vector<DrawCall> pending_;  // its calls so far
  bool tick_kept_ = false;  // the pending calls outgrew the limit and are kept already
  std::map<std::string, std::vector<DrawCall>> previous_;  // each timer's last tick
};

}  // namespace roulettes
