#include "shell/core/PictureRecord.h"

#include <algorithm>

namespace roulettes {

// The real points cost a byte a coordinate: 24 bytes a call, 20 without
// them.
static_assert(sizeof(DrawCall) == 24, "the record's bound counts 24 bytes a call");

PictureRecord::PictureRecord(const Canvas& canvas, std::size_t limit)
    : canvas_(canvas), limit_(limit), start_state_(canvas.State()) {}

const std::vector<std::uint32_t>& PictureRecord::Base() const {
  static const std::vector<std::uint32_t> none;
  return has_base_ ? base_ : none;
}

void PictureRecord::BeginTick(const std::string& timer) {
  tick_ = {timer, canvas_.State(), {}};
  whole_ = true;
}

void PictureRecord::EndTick() {
  Tick tick = std::move(tick_);
  tick_ = {};
  if (tick.calls.empty()) return;  // an idle tick changes nothing
  if (!whole_) {
    Forget();
    return;
  }
  if (!cycle_.empty()) {
    if (tick == cycle_[repeated_]) {
      if (++repeated_ == cycle_.size()) {
        // The cycle came round again unchanged: from the same state the same
        // calls paint the same pixels over themselves.
        calls_.resize(repeat_from_);
        cycle_.clear();
      }
      return;
    }
    // Not a repetition after all: what came again is kept as it is.
    std::vector<Tick> came_again(cycle_.begin(), cycle_.begin() + std::ptrdiff_t(repeated_));
    cycle_.clear();
    for (Tick& again : came_again) Remember(std::move(again));
  }
  const auto previous = std::find_if(recent_.rbegin(), recent_.rend(),
                                     [&tick](const Tick& earlier) { return earlier.timer == tick.timer; });
  if (previous != recent_.rend() && *previous == tick) {
    cycle_.assign(previous.base() - 1, recent_.end());
    repeated_ = 1;
    repeat_from_ = calls_.size() - tick.calls.size();
    if (cycle_.size() == 1) {
      calls_.resize(repeat_from_);
      cycle_.clear();
    }
    return;
  }
  Remember(std::move(tick));
}

void PictureRecord::CanvasCall(const DrawCall& call, const Rect&) {
  // Painting the whole surface with a solid brush is a clean slate.
  if (call.kind == Call::FillRect && canvas_.State().brush_style == bsSolid && call.a <= 0 && call.b <= 0 &&
      call.c >= canvas_.ClientWidth() && call.d >= canvas_.ClientHeight()) {
    has_base_ = false;
    calls_.clear();
    start_state_ = canvas_.State();  // a fill changes no state
    Forget();
    whole_ = false;
  }
  if (tick_.timer.empty()) {
    Forget();  // a button's drawing breaks any cycle of ticks
  } else if (whole_) {
    tick_.calls.push_back(call);
  }
  Keep(call);
}

void PictureRecord::Keep(const DrawCall& call) {
  calls_.push_back(call);
  const std::size_t pixels = std::size_t(canvas_.ClientWidth()) * canvas_.ClientHeight();
  if (calls_.size() <= limit_) {
    // The memory of a base is taken a page a call as the limit nears: a
    // picture that stays far below it never takes it, and the copy at the
    // limit meets no page faults, which would stall a drawing's slice.
    if (calls_.size() > limit_ / 2 && !has_base_ && base_.size() < pixels) {
      base_.reserve(pixels);
      base_.resize(std::min(pixels, base_.size() + kPixelsAPage));
    }
    return;
  }
  // Every call so far is on the canvas already: its pixels and its state
  // are the new start.
  base_.assign(canvas_.Bits(), canvas_.Bits() + pixels);
  has_base_ = true;
  start_state_ = canvas_.State();
  calls_.clear();
  Forget();
  whole_ = false;
}

void PictureRecord::Forget() {
  recent_.clear();
  cycle_.clear();
}

void PictureRecord::Remember(Tick tick) {
  recent_.push_back(std::move(tick));
  // Only the last tick of each timer and those after it can start a cycle.
  while (std::any_of(recent_.begin() + 1, recent_.end(),
                     [this](const Tick& later) { return later.timer == recent_.front().timer; })) {
    recent_.erase(recent_.begin());
  }
}

std::size_t PictureRecord::Size() const {
  std::size_t size = calls_.size() + tick_.calls.size();
  for (const auto* ticks : {&recent_, &cycle_}) {
    for (const Tick& tick : *ticks) size += tick.calls.size();
  }
  return size;
}

}  // namespace roulettes
