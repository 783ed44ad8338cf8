#include "PictureRecord.h"

namespace roulettes {

PictureRecord::PictureRecord(const Canvas& canvas, std::size_t limit)
    : canvas_(canvas), limit_(limit), start_state_(canvas.State()) {}

void PictureRecord::BeginTick(const std::string& timer) {
  tick_ = timer;
  pending_.clear();
  tick_kept_ = false;
}

void PictureRecord::EndTick() {
  if (tick_.empty()) return;
  std::vector<DrawCall>& previous = previous_[tick_];
  tick_.clear();
  if (tick_kept_) {
    previous.clear();
  } else if (pending_ != previous) {
    Keep(pending_);
    previous = std::move(pending_);
  }
  pending_.clear();
}

void PictureRecord::CanvasCall(const DrawCall& call, const Rect&) {
  // Painting the whole surface with a solid brush is a clean slate.
  if (call.kind == Call::FillRect && canvas_.State().brush_style == bsSolid && call.a <= 0 && call.b <= 0 &&
      call.c >= canvas_.ClientWidth() && call.d >= canvas_.ClientHeight()) {
    base_.clear();
    calls_.clear();
    previous_.clear();
    pending_.clear();
    start_state_ = canvas_.State();  // a fill changes no state
    if (!tick_.empty()) tick_kept_ = true;
  }
  if (tick_.empty() || tick_kept_) {
    Keep({call});
    return;
  }
  pending_.push_back(call);
  if (pending_.size() > limit_) {
    Keep(pending_);
    pending_.clear();
    tick_kept_ = true;
  }
}

void PictureRecord::Keep(const std::vector<DrawCall>& calls) {
  calls_.insert(calls_.end(), calls.begin(), calls.end());
  if (calls_.size() <= limit_) return;
  // Every call so far is on the canvas already: its pixels and its state
  // are the new start.
  base_.assign(canvas_.Bits(), canvas_.Bits() + std::size_t(canvas_.ClientWidth()) * canvas_.ClientHeight());
  start_state_ = canvas_.State();
  calls_.clear();
}

std::size_t PictureRecord::Size() const {
  std::size_t size = calls_.size() + pending_.size();
  for (const auto& [timer, calls] : previous_) size += calls.size();
  return size;
}

}  // namespace roulettes
