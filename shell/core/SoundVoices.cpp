#include "shell/core/SoundVoices.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace roulettes {

namespace {

// Each voice's loudest, as a share of kLoudest. The tone and a click may
// sound together, and the fading tone with the chord, each pair within the
// whole; two notes never overlap.
constexpr double kToneLevel = 0.4, kClickLevel = 0.5, kChordLevel = 0.5, kNoteLevel = 0.5;
// The tone's second harmonic, which makes it softer than a bare sine.
constexpr double kToneHarmonic = 0.15;

// sin(2 pi t) for t in turns, a polynomial on a quarter turn.
double SinTurns(double t) {
  double x = t - std::floor(t);
  if (x >= 0.5) x -= 1;
  if (x > 0.25) x = 0.5 - x;
  else if (x < -0.25) x = -0.5 - x;
  const double y = x * 6.283185307179586, y2 = y * y;
  const double high = 1 / 362880.0 + y2 * (-1 / 39916800.0);
  return y * (1 + y2 * (-1 / 6.0 + y2 * (1 / 120.0 + y2 * (-1 / 5040.0 + y2 * high))));
}

// 2^e for e in [0, 3), by the series of e^z, z = r ln 2, r the fraction.
double TwoTo(double e) {
  const double whole = std::floor(e), z = (e - whole) * 0.6931471805599453;
  double term = 1, sum = 1;
  for (int n = 1; n <= 12; ++n) {
    term = term * z / n;
    sum += term;
  }
  return sum * (whole >= 2 ? 4 : whole >= 1 ? 2 : 1);
}

// From 0 to 1 as x goes from 0 to 1, without a corner at either end.
double Smooth(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

// The share of each side for a place from -1 to 1, the power the same
// everywhere.
double LeftShare(double pan) { return std::sqrt((1 - std::clamp(pan, -1.0, 1.0)) / 2); }
double RightShare(double pan) { return std::sqrt((1 + std::clamp(pan, -1.0, 1.0)) / 2); }

}  // namespace

std::int64_t FramesIn(double ms) { return std::llround(ms * kSampleRate / 1000); }

double Frequency(double pitch) { return 220 * TwoTo(2 * std::clamp(pitch, 0.0, 1.0)); }

void SoundVoices::OpenTone(std::int64_t at, Voicing where) {
  CloseTone();
  // A silence before it is no frame of any chunk.
  end_ = std::max(at, end_);
  at = end_;
  tone_open_ = true;
  opened_ = glide_from_ = glide_to_ = at;
  closing_ = -1;
  from_ = to_ = where;
  phase_ = 0;
}

void SoundVoices::GlideTone(std::int64_t to, Voicing where) {
  if (!tone_open_) return;
  if (to <= end_) {
    from_ = to_ = where;
    return;
  }
  glide_from_ = end_;
  glide_to_ = to;
  from_ = to_;
  to_ = where;
  MixTo(to);
  from_ = to_;
}

void SoundVoices::CloseTone() {
  if (!tone_open_) return;
  closing_ = end_;
  MixTo(end_ + FramesIn(kRampMs));
  tone_open_ = false;
  RingOut();
}

void SoundVoices::Click(std::int64_t at, double pan) { Add({Kind::Click, at, FramesIn(kClickMs), {0, pan}}); }

void SoundVoices::Chord(std::int64_t at) { Add({Kind::Chord, at, FramesIn(kChordMs), {}}); }

void SoundVoices::Note(std::int64_t at, std::int64_t frames, Voicing where) {
  if (frames > 0) Add({Kind::Note, at, frames, where});
}

void SoundVoices::Add(Voice voice) {
  voice.start = std::max(voice.start, end_);
  voices_.push_back(voice);
  if (!tone_open_) RingOut();
}

void SoundVoices::RingOut() {
  std::int64_t last = end_;
  for (const Voice& voice : voices_) last = std::max(last, voice.start + voice.frames);
  // A silence before the first voice is no frame of any chunk.
  if (!voices_.empty()) {
    std::int64_t first = last;
    for (const Voice& voice : voices_) first = std::min(first, voice.start);
    end_ = std::max(end_, first);
  }
  MixTo(last);
}

std::vector<SoundChunk> SoundVoices::Take() { return std::exchange(chunks_, {}); }

void SoundVoices::MixTo(std::int64_t to) {
  if (to <= end_) return;
  if (chunks_.empty() || chunks_.back().at + std::int64_t(chunks_.back().samples.size() / 2) != end_) {
    chunks_.push_back({end_, {}});
  }
  std::vector<std::int16_t>& samples = chunks_.back().samples;
  const double ramp = double(FramesIn(kRampMs));
  for (std::int64_t frame = end_; frame < to; ++frame) {
    double left = 0, right = 0;
    if (tone_open_ && (closing_ < 0 || frame < closing_ + FramesIn(kRampMs))) {
      const double along =
          glide_to_ > glide_from_ ? std::min(1.0, double(frame - glide_from_) / double(glide_to_ - glide_from_)) : 1;
      const double pitch = from_.pitch + (to_.pitch - from_.pitch) * along;
      const double pan = from_.pan + (to_.pan - from_.pan) * along;
      double level = kToneLevel * Smooth(double(frame - opened_) / ramp);
      if (closing_ >= 0) level *= 1 - Smooth(double(frame - closing_) / ramp);
      const double wave = (SinTurns(phase_) + kToneHarmonic * SinTurns(2 * phase_)) / (1 + kToneHarmonic);
      left += level * wave * LeftShare(pan);
      right += level * wave * RightShare(pan);
      phase_ += Frequency(pitch) / kSampleRate;
      phase_ -= std::floor(phase_);
    }
    for (const Voice& voice : voices_) {
      if (frame < voice.start || frame >= voice.start + voice.frames) continue;
      const double t = double(frame - voice.start) / kSampleRate;  // in seconds
      const double x = double(frame - voice.start) / double(voice.frames);
      double value = 0;
      switch (voice.kind) {
        case Kind::Click: {
          // In within half a millisecond, then dying away.
          const double in = std::min(1.0, t / 0.0005), out = (1 - x) * (1 - x) * (1 - x);
          value = kClickLevel * in * out * SinTurns(kClickHz * t);
          break;
        }
        case Kind::Chord: {
          double sum = 0;
          for (const double hz : kChordHz) sum += (hz > 1000 ? 0.5 : 1) * SinTurns(hz * t);
          value = kChordLevel / 3.5 * Smooth(t / 0.010) * (1 - x) * (1 - x) * sum;
          break;
        }
        case Kind::Note: {
          const double hz = Frequency(voice.where.pitch);
          const double attack = std::min(0.005, double(voice.frames) / kSampleRate / 4);
          const double wave = (SinTurns(hz * t) + 0.3 * SinTurns(2 * hz * t)) / 1.3;
          value = kNoteLevel * Smooth(t / attack) * (1 - x) * (1 - x) * wave;
          break;
        }
      }
      left += value * LeftShare(voice.where.pan);
      right += value * RightShare(voice.where.pan);
    }
    // Within 16 bits whatever the mix, but not held to kLoudest: the
    // voices' levels keep it there, and a mix too loud is heard as one.
    for (const double side : {left, right}) {
      samples.push_back(std::int16_t(std::clamp(std::lround(side * kLoudest), -32768L, 32767L)));
    }
  }
  end_ = to;
  std::erase_if(voices_, [this](const Voice& voice) { return voice.start + voice.frames <= end_; });
}

}  // namespace roulettes
