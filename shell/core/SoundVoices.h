#pragma once
// The sound's voices, mixed into samples of 16 bits, left and right, 22,050
// frames a second: a soft tone that glides from place to place, coming in
// and fading out over kRampMs so that it never starts or stops with a
// click; a short click; a brief chord; a short note. Each is placed at a
// frame of the sound's own count; what is mixed is final and handed out in
// chunks, a gap between two of them being silence. A voice asked for before
// the end of what is mixed sounds from there. Every sample is made with
// additions and multiplications only (no library sine or power), so that
// the same voices give the same samples natively and in WebAssembly; none
// is louder than kLoudest. It knows no curve and no clock: CurveSound says
// what to play where.

#include <cstdint>
#include <vector>

namespace roulettes {

inline constexpr int kSampleRate = 22050;
// The loudest any sample may be: an eighth of full scale (-18 dB), so that
// where full scale is a voice speaking up, the sound is a quiet one.
inline constexpr int kLoudest = 4096;
// How long the tone takes to come in and to fade out.
inline constexpr double kRampMs = 20;
// How long a click and the closing chord sound.
inline constexpr double kClickMs = 12;
inline constexpr double kChordMs = 600;
// The frequencies that the click and the chord are made of; the tone stays
// within two octaves from 220 Hz.
inline constexpr double kClickHz = 3000;
inline constexpr double kChordHz[] = {523.25, 659.26, 783.99, 1046.5};

// The frames in `ms` milliseconds, to the nearest.
std::int64_t FramesIn(double ms);

// Where a voice is heard: its pitch from 0, 220 Hz, to 1, 880 Hz, the two
// octaves on a log scale; its place from -1, left, to 1, right.
struct Voicing {
  double pitch = 0;
  double pan = 0;
};

double Frequency(double pitch);

// Frames from the frame `at`, each a left and a right sample.
struct SoundChunk {
  std::int64_t at = 0;
  std::vector<std::int16_t> samples;
};

class SoundVoices {
 public:
  // Everything before this frame is mixed, final, and handed out by Take.
  std::int64_t End() const { return end_; }
  bool ToneOpen() const { return tone_open_; }

  // The tone comes in at `at`, at `where`.
  void OpenTone(std::int64_t at, Voicing where);
  // The open tone glides from where it is to `where`, which it reaches at
  // the frame `to`; mixed up to there.
  void GlideTone(std::int64_t to, Voicing where);
  // The open tone fades out from End(); what else still sounds is mixed to
  // its end.
  void CloseTone();
  void Click(std::int64_t at, double pan);
  void Chord(std::int64_t at);
  // A note of `frames`, coming in and dying away within them.
  void Note(std::int64_t at, std::int64_t frames, Voicing where);

  // What was mixed since the last call.
  std::vector<SoundChunk> Take();

 private:
  enum class Kind { Click, Chord, Note };
  struct Voice {
    Kind kind;
    std::int64_t start, frames;
    Voicing where;
  };

  void Add(Voice voice);
  // Mixes every frame before `to`: the tone and the voices that sound then.
  void MixTo(std::int64_t to);
  // With no tone open, everything still sounding, to its end.
  void RingOut();

  std::int64_t end_ = 0;
  std::vector<SoundChunk> chunks_;
  std::vector<Voice> voices_;
  bool tone_open_ = false;
  std::int64_t opened_ = 0, closing_ = -1;  // the fade's first frame, -1 before it
  std::int64_t glide_from_ = 0, glide_to_ = 0;
  Voicing from_, to_;
  double phase_ = 0;  // in turns
};

}  // namespace roulettes
