#pragma once
// The surface's picture kept as the calls that made it, since the surface
// was last cleared, so that it can be drawn again at another resolution or
// written as vectors. It listens to the canvas and draws nothing itself.
//
// Memory stays bounded however long the timers run. Ticks that repeat, call
// for call and from the same pen, brush and position, the whole cycle of
// ticks since their timer's previous one (a finished trace, the wheel at
// rest) change no pixel, so once such a cycle is complete it is not kept.
// And once more than `limit` calls are kept, the picture so far is kept as
// the canvas' pixels instead, the base, and keeping starts afresh.

#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/Canvas.h"

namespace roulettes {

class PictureRecord final : public CanvasListener {
 public:
  // Calls of 24 bytes each, their real points included: 1.2 MB at most,
  // besides the ticks kept for comparing.
  static constexpr std::size_t kDefaultLimit = 50000;

  explicit PictureRecord(const Canvas& canvas, std::size_t limit = kDefaultLimit);

  // The calls between these two belong to one tick of the named timer.
  void BeginTick(const std::string& timer);
  void EndTick();
  void CanvasCall(const DrawCall& call, const Rect& changed) override;

  // The picture: the base pixels (none while the picture began on a
  // cleared surface), the canvas state the first call starts from, and the
  // calls in order.
  const std::vector<std::uint32_t>& Base() const;
  const CanvasState& StartState() const { return start_state_; }
  const std::vector<DrawCall>& Calls() const { return calls_; }
  // How many calls are held, those kept for comparing ticks included.
  std::size_t Size() const;

 private:
  struct Tick {
    std::string timer;
    CanvasState start;
    std::vector<DrawCall> calls;
    bool operator==(const Tick&) const = default;
  };

  void Keep(const DrawCall& call);
  void Forget();  // the ticks compared so far
  void Remember(Tick tick);

  const Canvas& canvas_;
  std::size_t limit_;
  static constexpr std::size_t kPixelsAPage = 4096 / sizeof(std::uint32_t);

  // The base's pixels where has_base_, else memory being readied for one.
  std::vector<std::uint32_t> base_;
  bool has_base_ = false;
  CanvasState start_state_;
  std::vector<DrawCall> calls_;

  Tick tick_;           // the tick under way; no timer outside a tick
  bool whole_ = false;  // all of the tick under way is still among the calls
  // The last tick of each timer, and those after it: one cycle at most.
  std::vector<Tick> recent_;
  // A cycle being repeated: its ticks, how many have come again so far, and
  // where among the calls the repetition began.
  std::vector<Tick> cycle_;
  std::size_t repeated_ = 0, repeat_from_ = 0;
};

}  // namespace roulettes
