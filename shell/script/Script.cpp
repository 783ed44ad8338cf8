#include "shell/script/Script.h"

#include <QImage>
#include <charconv>
#include <cstdio>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "shell/core/Form.h"
#include "shell/core/WaveFile.h"
#include "shell/headless/AnimationSound.h"
#include "shell/headless/TimerClock.h"
#include "shell/picture/Animation.h"
#include "shell/picture/PictureFiles.h"
#include "shell/script/ScriptHost.h"
#include "shell/script/ScriptReader.h"

namespace roulettes {

namespace {

// A command that cannot run in the session as it is.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string ShortestText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

class Session {
 public:
  Session(CurveProgram& program, const std::string& title, std::ostream& log, ProgramMaker fresh)
      : log_(log), host_(log), form_(program, host_, title), clock_(form_.Layout()), fresh_(std::move(fresh)) {
    log_ << "Activate\n";
    form_.FormActivate();
  }

  bool Ended() const { return host_.Ended(); }

  // Runs a command that ReadStep accepted; what can still fail here
  // depends on the session, and fails before it has any effect.
  void Run(const ScriptStep& command) {
    switch (command.kind) {
      case StepKind::Type:
        host_.Type(command.control, command.text);
        break;
      case StepKind::Click:
        if (!form_.Click(command.control)) log_ << "Ignored " << command.control << "\n";
        break;
      case StepKind::Tick:
        for (long long i = 0; i < command.count && !Ended(); ++i) form_.TimerTick(command.control);
        break;
      case StepKind::Wait:
        Wait(command.count);
        break;
      case StepKind::Answer:
        host_.SetAnswer(command.answer);
        break;
      case StepKind::Close:
        form_.Close();
        break;
      case StepKind::State:
        for (const auto& [name, value] : form_.Program().State()) log_ << name << " " << ShortestText(value) << "\n";
        break;
      case StepKind::Picture:
        if (command.format == PictureFormat::Gif) {
          bool cut = false;
          const Animation animation = MakeGif(command.count, cut);
          WriteFile(command.text, animation.gif);
          log_ << "gif " << animation.frames << " frames " << animation.ms << " ms" << (cut ? " cut" : "") << "\n";
        } else {
          // Encoded in memory first: the surface must exist before the
          // file is touched, and a failed write leaves what was there
          // before.
          Surface();
          WriteFile(command.text, EncodePicture(form_, command.format));
        }
        break;
      case StepKind::Wav: {
        bool cut = false;
        const long long ms = AnimationMs(command.count, cut);
        const auto sound = AnimationSound(fresh_, *form_.FigureInputs(), ms, kHoldMs, command.count < 0 && !cut);
        if (!sound) throw ScriptError("the animation could not be made");
        const std::string bytes = WaveBytes(*sound);
        WriteFile(command.text, QByteArray(bytes.data(), qsizetype(bytes.size())));
        log_ << "wav " << ms << " ms" << (cut ? " cut" : "") << "\n";
        break;
      }
      case StepKind::Record:
        log_ << "record " << (host_.Record() ? host_.Record()->Size() : 0) << "\n";
        break;
      case StepKind::Pixel: {
        const QImage image = SurfaceImage();
        if (command.x >= image.width() || command.y >= image.height()) throw ScriptError("pixel outside the surface");
        char hex[8];
        std::snprintf(hex, sizeof hex, "%06x", image.pixel(int(command.x), int(command.y)) & 0xffffffu);
        log_ << "pixel " << command.x << " " << command.y << " #" << hex << "\n";
        break;
      }
    }
  }

 private:
  void Wait(long long ms) { clock_.Advance(ms, form_, [this] { return Ended(); }); }

  const Canvas& Surface() {
    if (!host_.Surface()) throw ScriptError("the surface does not exist yet");
    return *host_.Surface();
  }

  QImage SurfaceImage() { return RasterImage(Surface(), false); }

  // How long the animation of the last "OK" or "Start" runs, with its
  // inputs, in a fresh program: until the picture is complete (`cut` where
  // that is not within ten minutes), or for `seconds`.
  long long AnimationMs(long long seconds, bool& cut) {
    const auto& inputs = form_.FigureInputs();
    if (!inputs) throw ScriptError("no figure to animate: Button1 has drawn none");
    if (!fresh_) throw ScriptError("this driver cannot run a second program for the animation");
    if (seconds >= 0) return seconds * 1000;
    const auto length = FindLength(fresh_, *inputs);
    if (!length) throw ScriptError("the figure's inputs fail in a fresh program");
    cut = length->cut;
    return length->ms;
  }

  Animation MakeGif(long long seconds, bool& cut) {
    const long long ms = AnimationMs(seconds, cut);
    const auto& inputs = form_.FigureInputs();
    Animation animation = MakeAnimation(fresh_, *inputs, ms);
    if (animation.gif.isEmpty()) throw ScriptError("the animation could not be made");
    return animation;
  }

  // Under exactly the bytes the script gave, whatever their encoding.
  static void WriteFile(const std::string& file, const QByteArray& bytes) {
    if (const auto failure = SaveFile(file, bytes)) throw ScriptError("cannot write " + file + ": " + Reason(*failure));
  }

  std::ostream& log_;
  ScriptHost host_;
  TForm1 form_;
  TimerClock clock_;
  ProgramMaker fresh_;
};

}  // namespace

int RunScript(CurveProgram& program, const std::string& title, std::istream& script, std::ostream& log,
              std::ostream& errors, const ProgramMaker& fresh, const std::string& example) {
  Session session(program, title, log, fresh);
  // False after a bad line, which is reported as "WHERE N: why".
  const auto run = [&](std::istream& source, const char* where) {
    ScriptLines lines(source);
    std::string line;
    while (!session.Ended() && lines.Next(line)) {
      LineRead read = lines.Error().empty() ? ReadStep(line, program.Layout()) : LineRead{{}, lines.Error()};
      try {
        if (read.step) session.Run(*read.step);
      } catch (const ScriptError& error) {
        read.error = error.what();
      }
      if (!read.error.empty()) {
        log.flush();
        errors << where << " " << lines.Number() << ": " << read.error << "\n";
        return false;
      }
    }
    return true;
  };
  std::istringstream example_lines(example);
  if (!run(example_lines, "example line") || !run(script, "line")) return 2;
  if (session.Ended()) log << "End\n";
  return 0;
}

}  // namespace roulettes
