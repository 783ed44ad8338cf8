#pragma once
// The script driver's grammar: a script's lines, and each line read into one
// command checked against the program's controls. Everything that can be
// wrong with a line is found here, before any of it runs. A bad line is an
// answer, not an exception: the fuzz target reads millions of them.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "shell/core/FormHost.h"
#include "shell/core/Layout.h"
#include "shell/core/PictureFormats.h"

namespace roulettes {

// The most one line may ask for, so that every script ends in reasonable
// time, also while the program is idle: ten million ticks, or a wait of
// 100,000,000 simulated ms (27 h 46 min 40 s), in which a 10 ms timer ticks
// as often.
inline constexpr long long kMaxTickCount = 10'000'000;
inline constexpr long long kMaxWaitMs = 100'000'000;
// The longest animation a gif command makes, and the sound a wav command
// makes of it: ten minutes.
inline constexpr long long kMaxGifSeconds = 600;

// Picture: a file of one of the formats the driver offers (PictureFormats),
// whose command is its ending: png, svg, gif, pdf.
// Wav: the sound of the figure's animation (AnimationSound).
enum class StepKind { Type, Click, Tick, Wait, Answer, Close, State, Picture, Pixel, Record, Wav };

// One line's command, as read. Not the window's `Command`: a step of a
// script also types, ticks, waits and writes files.
struct ScriptStep {
  StepKind kind = StepKind::State;
  std::string control;  // type, click, tick
  std::string text;     // type: the field's new text; a picture, wav: the file name
  PictureFormat format = PictureFormat::Png;  // a picture
  long long count = 0;  // tick: ticks; wait: milliseconds; gif, wav: seconds, -1 until the picture is complete
  long long x = 0, y = 0;  // pixel
  Answer answer = Answer::No;

  bool operator==(const ScriptStep&) const = default;
};

// What one line holds: a command; nothing, for a blank or comment line; or
// why it is not a whole command of a program with this layout.
struct LineRead {
  std::optional<ScriptStep> step;
  std::string error;  // empty for a good line
};

LineRead ReadStep(std::string_view line, const FormLayout& layout);

// The longest line a script may have, without its line end.
inline constexpr std::size_t kMaxLineBytes = 1 << 20;

// A script's lines one at a time, without their LF or CRLF, and the first
// without a UTF-8 byte-order mark. A line longer than kMaxLineBytes is
// read no further than that: it comes back empty, with Error() saying why
// it is bad.
class ScriptLines {
 public:
  explicit ScriptLines(std::istream& script) : script_(script) {}
  bool Next(std::string& line);
  long long Number() const { return number_; }
  // Empty unless the last line is bad before it is read as a command.
  const std::string& Error() const { return error_; }

 private:
  // Drops what was read of the line and says why; true, as Next.
  bool TooLong(std::string& line);

  std::istream& script_;
  long long number_ = 0;
  std::string error_;
};

}  // namespace roulettes
