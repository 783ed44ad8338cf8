// The figure's sound as a listener hears it, from the samples alone: the
// tone coming in and fading out without a click; the script driver's wav of
// a figure as long as its GIF, a click as each cusp is drawn (a loop where
// it crosses itself, a bulge at its top), one chord as the curve closes,
// the pitch falling and rising with the point's distance from the centre;
// the same sound ten times as fast at 10×; no sample above the stated
// level in any program's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "programs/Programs.h"
#include "shell/core/SoundVoices.h"
#include "shell/headless/AnimationSound.h"
#include "shell/headless/TimerClock.h"
#include "shell/picture/Animation.h"
#include "shell/script/Script.h"
#include "shell/script/ScriptReader.h"
#include "tests/FullDisk.h"

namespace roulettes::testing {
namespace {

ProgramMaker Maker(const std::string& name) {
  return [name] { return MakeProgram(name); };
}

// A WAV file's format and samples, read as any player reads them.
struct Wav {
  int channels = 0, rate = 0, bits = 0;
  std::vector<std::int16_t> samples;
};

Wav ReadWav(const std::string& bytes) {
  const auto number = [&](std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | std::uint8_t(bytes.at(at + i));
    return value;
  };
  Wav wav;
  if (bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 8) != "WAVEfmt " || number(4, 4) + 8 != bytes.size()) return wav;
  if (number(20, 2) != 1 || bytes.substr(36, 4) != "data" || number(40, 4) + 44 != bytes.size()) return wav;
  wav.channels = int(number(22, 2));
  wav.rate = int(number(24, 4));
  wav.bits = int(number(34, 2));
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) wav.samples.push_back(std::int16_t(number(at, 2)));
  return wav;
}

// The script driver's wav of a figure, and its log's last line.
struct Written {
  Wav wav;
  std::string log;
};

Written DriverWav(const std::string& program, const std::vector<std::string>& inputs, const std::string& length = "") {
  TemporaryFolder folder;
  const std::string file = (folder / "figure.wav").string();
  std::string script;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    script += "type Edit" + std::to_string(i + 1) + " \"" + inputs[i] + "\"\n";
  }
  script += "click Button1\nwav " + file + length + "\n";
  auto form = MakeProgram(program);
  std::istringstream in(script);
  std::ostringstream log, errors;
  EXPECT_EQ(RunScript(*form, program, in, log, errors, Maker(program)), 0) << errors.str();
  std::ifstream read(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(read)), std::istreambuf_iterator<char>());
  std::string last = log.str();
  last.pop_back();
  return {ReadWav(bytes), last.substr(last.rfind('\n') + 1)};
}

double Ms(double frame) { return frame * 1000 / kSampleRate; }

// How strong `hz` is over n frames of `x` from `from`, Hann-windowed: the
// amplitude of a sine of that frequency.
double Strength(const std::vector<double>& x, std::size_t from, std::size_t n, double hz) {
  const double w = 2 * std::numbers::pi * hz / kSampleRate, c = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n - 1));
    const double s = x[from + i] * hann + c * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  return 4 * std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - c * s1 * s2)) / double(n);
}

// The moments, in ms, of each run of windows where `present` holds: the
// middle of its strongest window.
template <typename Present>
std::vector<double> Runs(std::size_t frames, std::size_t window, std::size_t hop, Present present) {
  std::vector<double> moments;
  bool in_run = false;
  double best = 0;
  for (std::size_t from = 0; from + window <= frames; from += hop) {
    const double strength = present(from);
    if (strength > 0 && !in_run) moments.push_back(0), best = 0;
    if (strength > best) best = strength, moments.back() = Ms(double(from + window / 2));
    in_run = strength > 0;
  }
  return moments;
}

// What a listener makes out: the clicks and the chords, and the tone's
// pitch, period by period, where neither sounds.
struct Heard {
  std::vector<double> clicks, chords;           // their moments in ms
  std::vector<std::pair<double, double>> tone;  // ms, Hz
};

Heard Listen(const std::vector<std::int16_t>& samples) {
  std::vector<double> mono(samples.size() / 2);
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (samples[2 * i] + samples[2 * i + 1]) / 2.0;
  Heard heard;
  heard.clicks = Runs(mono.size(), 128, 32, [&](std::size_t from) {
    const double strength = Strength(mono, from, 128, kClickHz);
    return strength > 100 ? strength : 0;
  });
  heard.chords = Runs(mono.size(), 1024, 256, [&](std::size_t from) {
    double weakest = HUGE_VAL;
    for (const double hz : kChordHz) weakest = std::min(weakest, Strength(mono, from, 1024, hz));
    return weakest > 40 ? weakest : 0;
  });
  const double chord = heard.chords.empty() ? HUGE_VAL : heard.chords.front() - 60;
  double last_up = -1;
  for (std::size_t i = 1; i < mono.size(); ++i) {
    if (!(mono[i - 1] < 0 && mono[i] >= 0)) continue;
    const double up = double(i - 1) + mono[i - 1] / (mono[i - 1] - mono[i]);
    const double at = Ms((last_up + up) / 2);
    const bool clear =
        std::none_of(heard.clicks.begin(), heard.clicks.end(), [&](double c) { return std::abs(at - c) < 20; });
    if (last_up >= 0 && clear && at < chord && up - last_up < kSampleRate / 200.0) {
      heard.tone.emplace_back(at, kSampleRate / (up - last_up));
    }
    last_up = up;
  }
  return heard;
}

// The tone's lowest between two moments: when, and how high.
std::pair<double, double> Lowest(const Heard& heard, double from, double to) {
  std::pair<double, double> lowest{0, HUGE_VAL};
  for (const auto& [at, hz] : heard.tone) {
    if (at > from && at < to && hz < lowest.second) lowest = {at, hz};
  }
  return lowest;
}

// The tone near a moment.
double PitchAt(const Heard& heard, double at) {
  double hz = 0, nearest = HUGE_VAL;
  for (const auto& [when, pitch] : heard.tone) {
    if (std::abs(when - at) < nearest) nearest = std::abs(when - at), hz = pitch;
  }
  return hz;
}

TEST(Sound, TheToneComesInAndFadesOutWithoutAClick) {
  SoundVoices voices;
  voices.OpenTone(FramesIn(100), {0.5, 0});
  voices.GlideTone(FramesIn(600), {0.5, 0});
  voices.CloseTone();
  const std::vector<SoundChunk> chunks = voices.Take();
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_EQ(chunks[0].at, FramesIn(100));  // the silence before is no frame
  const std::vector<std::int16_t>& samples = chunks[0].samples;
  ASSERT_EQ(samples.size(), std::size_t(2 * (FramesIn(500) + FramesIn(kRampMs))));
  // The loudest over `ms` milliseconds from `from`.
  const auto peak = [&](double from, double ms) {
    int most = 0;
    for (std::int64_t frame = FramesIn(from); frame < FramesIn(from + ms); ++frame) {
      most = std::max({most, std::abs(int(samples[2 * frame])), std::abs(int(samples[2 * frame + 1]))});
    }
    return most;
  };
  const int full = peak(200, 100);
  EXPECT_GT(full, kLoudest / 4);
  EXPECT_EQ(samples[0], 0);
  EXPECT_LT(peak(0, 3), full / 10) << "it comes in";
  EXPECT_LT(peak(7, 3), full * 3 / 4) << "over 10 ms at least";
  EXPECT_GT(peak(30, 10), full * 95 / 100) << "within 30 ms";
  EXPECT_LT(peak(500 + kRampMs - 3, 3), full / 10) << "it fades out";
  EXPECT_GT(peak(500, 5), full * 3 / 4);
}

TEST(DriverWav, InnerTracerOneToThreeIsHeardAsItsDeltoidIsDrawn) {
  const Written written = DriverWav("inner_tracer", {"1", "3"});
  EXPECT_EQ(written.wav.channels, 2);
  EXPECT_EQ(written.wav.rate, 22050);
  EXPECT_EQ(written.wav.bits, 16);
  // As long as its GIF: the drawing's 3.45 s, then the finished picture's hold.
  const auto length = FindLength(Maker("inner_tracer"), {"1", "3"});
  ASSERT_TRUE(length);
  EXPECT_EQ(length->ms, 3450);
  EXPECT_EQ(written.log, "wav 3450 ms");
  EXPECT_EQ(written.wav.samples.size(), std::size_t(2 * FramesIn(3450 + kHoldMs)));

  const Heard heard = Listen(written.wav.samples);
  // A cusp at 0, 120 and 240 degrees, a degree a 10 ms tick: each heard as
  // the tick that draws on from it comes, (angle + 1) × 10 ms.
  ASSERT_EQ(heard.clicks.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(heard.clicks[k], (120 * k + 1) * 10, 4) << k;
  // The curve closes at 360 degrees, once.
  ASSERT_EQ(heard.chords.size(), 1u);
  EXPECT_NEAR(heard.chords[0], 3610, 40);
  // Each cusp is on the fixed circle, the highest; between two, at 60
  // degrees on, the point comes nearest the centre, the lowest.
  const std::vector<double> cusps = {heard.clicks[0], heard.clicks[1], heard.clicks[2], heard.chords[0]};
  for (std::size_t k = 0; k < 3; ++k) {
    const auto [at, low] = Lowest(heard, cusps[k], cusps[k + 1]);
    EXPECT_NEAR(at, (120 * k + 61) * 10, 30) << k;
    EXPECT_LT(low, PitchAt(heard, cusps[k] + 25) - 150) << k << ": it falls";
    EXPECT_LT(low, PitchAt(heard, cusps[k + 1] - 25) - 150) << k << ": and rises";
  }
  // Nothing after the chord has died away: the hold is silent.
  EXPECT_TRUE(std::all_of(written.wav.samples.begin() + 2 * FramesIn(3610 + kChordMs + kRampMs),
                          written.wav.samples.end(), [](std::int16_t s) { return s == 0; }));
}

// Each figure's features, heard where its point draws them: a cusp as it
// is drawn, a loop where it crosses itself, a wave at its top.
TEST(DriverWav, AClickForEachFeatureAndAChordWhereTheCurveCloses) {
  // The prolate cycloid's loop crosses itself where the wheel has turned
  // on from the loop's lowest point by the angle t with t = 2 sin t.
  double t = 2;
  for (int i = 0; i < 50; ++i) t = 2 * std::sin(t);
  const double crossing = t * 180 / std::numbers::pi;
  struct Case {
    std::string program;
    std::vector<std::string> inputs;
    std::vector<double> angles;  // of the program's each feature
    double closes;               // 0: it never does
  };
  const std::vector<Case> cases = {
      {"outer_tracer", {"1", "2"}, {0, 180}, 360},
      {"inner_tracer", {"2", "5"}, {0, 144, 288, 432, 576}, 720},  // five cusps over two turns
      {"line_tracer", {"1", "1"}, {0, 360, 720, 1080}, 0},         // a cusp a turn
      {"line_tracer", {"2", "1"}, {crossing, 360 + crossing, 720 + crossing, 1080 + crossing}, 0},
      {"line_tracer", {"1", "2"}, {180, 540, 900}, 0},  // the top of each wave
  };
  for (const Case& c : cases) {
    const std::string name = c.program + " " + c.inputs[0] + ":" + c.inputs[1];
    const Heard heard = Listen(DriverWav(c.program, c.inputs, " 13").wav.samples);
    ASSERT_EQ(heard.clicks.size(), c.angles.size()) << name;
    for (std::size_t k = 0; k < c.angles.size(); ++k) {
      // Within a tick: the top of a wave is known as the height falls,
      // which the pen's fine steps may leave level for a tick.
      EXPECT_NEAR(heard.clicks[k], (c.angles[k] + 1) * 10, 14) << name << " #" << k;
    }
    EXPECT_EQ(heard.chords.size(), c.closes > 0 ? 1u : 0u) << name;
    if (c.closes > 0 && !heard.chords.empty()) {
      EXPECT_NEAR(heard.chords[0], (c.closes + 1) * 10, 40) << name;
    }
  }
}

TEST(Sound, AtTenTimesTheTempoIsTheSameSoundTenTimesAsFast) {
  const auto at_one = AnimationSound(Maker("inner_tracer"), {"1", "3"}, 3450, 1000, true);
  const Tempo ten_times = Tempo().Faster().Faster().Faster();
  const auto at_ten = AnimationSound(Maker("inner_tracer"), {"1", "3"}, 3450, 1000, true, ten_times);
  ASSERT_TRUE(at_one && at_ten);
  EXPECT_EQ(at_ten->size(), std::size_t(2 * FramesIn(345 + 1000)));
  const Heard one = Listen(*at_one), ten = Listen(*at_ten);
  ASSERT_EQ(one.clicks.size(), 3u);
  ASSERT_EQ(ten.clicks.size(), one.clicks.size());
  for (std::size_t k = 0; k < one.clicks.size(); ++k) EXPECT_NEAR(ten.clicks[k], one.clicks[k] / 10, 3) << k;
  ASSERT_EQ(one.chords.size(), 1u);
  ASSERT_EQ(ten.chords.size(), 1u);
  // The chord is a chord at any pace: it starts ten times as soon.
  EXPECT_NEAR(ten.chords[0] - Ms(512), (one.chords[0] - Ms(512)) / 10, 25);
  // The tone the same, a tenth as long: its lows at a tenth of the time,
  // as low; as high at a tenth of the moment.
  const std::vector<double> cusps = {one.clicks[0], one.clicks[1], one.clicks[2], one.chords[0]};
  for (std::size_t k = 0; k < 3; ++k) {
    const auto [at, low] = Lowest(one, cusps[k], cusps[k + 1]);
    const auto [at10, low10] = Lowest(ten, cusps[k] / 10, cusps[k + 1] / 10);
    EXPECT_NEAR(at10, at / 10, 3) << k;
    EXPECT_NEAR(low10, low, 6) << k;
    EXPECT_NEAR(PitchAt(ten, cusps[k] / 10 + 30), PitchAt(one, cusps[k] + 300), 15) << k;
  }
}

// Every program's example, rollers and wheel too: never above the stated
// level, and heard at all.
TEST(Sound, NoSampleIsLouderThanAQuietVoice) {
  for (const ProgramEntry& entry : Programs()) {
    const long long ms = entry.ticks * ShortestInterval(MakeProgram(entry.name)->Layout());
    const auto samples = AnimationSound(Maker(std::string(entry.name)), entry.inputs, std::min(ms, 20'000LL), 0, false);
    ASSERT_TRUE(samples) << entry.name;
    int loudest = 0;
    for (const std::int16_t sample : *samples) loudest = std::max(loudest, std::abs(int(sample)));
    EXPECT_LE(loudest, kLoudest) << entry.name;
    EXPECT_GT(loudest, kLoudest / 4) << entry.name;
  }
}

TEST(DriverWav, ReadsAsGifDoesAndNeedsAFigure) {
  const FormLayout& layout = MakeProgram("inner_tracer")->Layout();
  const LineRead read = ReadStep("wav a b.wav 12", layout);
  ASSERT_TRUE(read.step) << read.error;
  EXPECT_EQ(read.step->kind, StepKind::Wav);
  EXPECT_EQ(read.step->text, "a b.wav");
  EXPECT_EQ(read.step->count, 12);
  EXPECT_EQ(ReadStep("wav", layout).error, "wav needs a file name");
  EXPECT_EQ(ReadStep("wav x.wav 601", layout).error, "seconds must be a whole number from 0 to 600, not '601'");
  auto program = MakeProgram("inner_tracer");
  std::istringstream in("wav /dev/null\n");
  std::ostringstream log, errors;
  EXPECT_EQ(RunScript(*program, "inner_tracer", in, log, errors, Maker("inner_tracer")), 2);
  EXPECT_EQ(errors.str(), "line 1: no figure to animate: Button1 has drawn none\n");
  // For so many seconds, as gif, with the hold after them.
  const Written two = DriverWav("inner_tracer", {"1", "3"}, " 2");
  EXPECT_EQ(two.log, "wav 2000 ms");
  EXPECT_EQ(two.wav.samples.size(), std::size_t(2 * FramesIn(2000 + kHoldMs)));
}

}  // namespace
}  // namespace roulettes::testing
