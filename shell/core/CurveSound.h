#pragma once
// A form's figure as sound, made from what its program computes. While a
// tracer draws, a soft tone follows the point that traces the curve: its
// pitch from the point's distance from the fixed circle's centre (for a
// cycloid, its height above the base line, the line itself halfway up the
// two octaves), the surface's half-width making the two octaves, on a log
// scale; panned from left to right by its x. A click as each cusp is drawn,
// each loop where it crosses itself, each bulge at its top, from the
// curve's features in its words (CurveDescription: where they lie along
// the program's angle, DrawingProgress); a brief chord as the curve
// closes; silence once it has closed or the drawing has ended, and
// wherever no tick goes on. A roller and the wheel: a short note at each
// tick of the rolling circle, pitched and panned by where its tracing
// point is. The point is read off the surface's pen after a tick of the
// program's tracing timer (CurveProgram::Tracing): nothing of the program,
// its arithmetic or its pixels changes.
//
// Time is the front end's to tell: each tick's moment on the sound's clock
// in milliseconds, which runs at the pace, so that the sound follows the
// pace as the ticks do. A tick's stretch of tone starts when it comes and
// lasts until its timer's next one is due; each passage's frames count
// from its own start, so that it sounds the same wherever it begins.

#include <optional>
#include <string>
#include <vector>

#include "shell/core/CurveDescription.h"
#include "shell/core/DrawingProgress.h"
#include "shell/core/Form.h"
#include "shell/core/SoundVoices.h"

namespace roulettes {

// A note at a tick of a rolling circle lasts this long, or less where the
// next tick comes sooner.
inline constexpr double kNoteMs = 150;

class CurveSound {
 public:
  // Follows `form` from now on: nothing drawn before sounds.
  explicit CurveSound(const TForm1& form);

  // After a tick of `timer` ran: the moment it came, `at`, and how far apart
  // that timer's ticks come, `every`.
  void Ticked(const std::string& timer, double at, double every);
  // The sound's clock has reached `at`: a tone that no tick went on with
  // fades out.
  void Until(double at);
  // Nothing goes on from here (a pause, the end of a step, the sound
  // turned off): the tone fades out.
  void Stop() { voices_.CloseTone(); }
  // What was made since the last call.
  std::vector<SoundChunk> Take() { return voices_.Take(); }

 private:
  // A surface point where it really lies, x right and y down, in pixels.
  struct Place {
    double x = 0, y = 0;
    bool operator==(const Place&) const = default;
  };
  // Where the features lie along the program's angle: one every `spacing`
  // degrees from 0, short of `last` (where the curve closes: the chord's).
  struct Grid {
    Features features = Features::kNone;
    double spacing = 0, last = 0;
    bool line = false;  // a cycloid's: pitch from the height above the line
  };

  Place PenPlace() const;
  void Follow();
  std::int64_t Frame(double at) const { return origin_frame_ + FramesIn(at - origin_ms_); }
  // How far from the centre, or how high above the line, in pixels.
  double Height(Place place) const;
  Voicing VoicingOf(Place place) const;
  void Drew(Place place, const DrawingProgress& now, double at, double every);
  void Rolled(Place place, double at, double every);
  // The clicks of the features passed between the last tick and this one,
  // whose stretch of tone runs from the frame `from` to `to`.
  void Features(Place place, const DrawingProgress& now, std::int64_t from, std::int64_t to);
  void Click(std::int64_t at, Place place);
  // How far `place` lies to one side of the line through the loop's middle.
  double Side(Place place) const;

  const TForm1& form_;
  std::optional<std::vector<std::string>> inputs_;
  Grid grid_;
  SoundVoices voices_;
  double origin_ms_ = 0;
  std::int64_t origin_frame_ = 0;
  // As the last tick of the tracing timer left them.
  Place place_;
  DrawingProgress progress_;
  bool fresh_ = false;          // the tone has just come in
  bool rising_ = false;         // the height, towards the place
  std::optional<Place> apex_;   // of a loop whose crossing is still to come
  int loop_side_ = 0;           // the side the loop went to after it
  std::int64_t last_click_ = -1;
};

}  // namespace roulettes
