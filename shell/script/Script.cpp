#include "Script.h"

#include <QImage>
#include <charconv>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "PictureFiles.h"
#include "ScriptHost.h"
#include "ScriptReader.h"
#include "TimerClock.h"
#include "Form.h"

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
  Session(CurveProgram& program, const std::string& title, std::ostream& log)
      : log_(log), host_(log, title), form_(program, host_), clock_(form_.Layout()) {
    log_ << "Activate\n";
    form_.FormActivate();
  }

  bool Ended() const { return host_.Ended(); }

  // Runs a command that ReadCommand accepted; what can still fail here
  // depends on the session, and fails before it has any effect.
  void Run(const Command& command) {
    switch (command.kind) {
      case CommandKind::Type:
        host_.Type(command.control, command.text);
        break;
      case CommandKind::Click:
        if (!form_.Click(command.control)) log_ << "Ignored " << command.control << "\n";
        break;
      case CommandKind::Tick:
        for (long long i = 0; i < command.count && !Ended(); ++i) form_.TimerTick(command.control);
        break;
      case CommandKind::Wait:
        Wait(command.count);
        break;
      case CommandKind::Answer:
        host_.SetAnswer(command.answer);
        break;
      case CommandKind::Close:
        form_.Close();
        break;
      case CommandKind::State:
        for (const auto& [name, value] : form_.Program().State()) log_ << name << " " << ShortestText(value) << "\n";
        break;
      case CommandKind::Png:
        WriteFile(command.text, PngBytes());
        break;
      case CommandKind::Svg:
        WriteFile(command.text, SvgBytes());
        break;
      case CommandKind::Record:
        log_ << "record " << (host_.Record() ? host_.Record()->Size() : 0) << "\n";
        break;
      case CommandKind::Pixel: {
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

  // Encoded in memory first: the surface must exist before the file is
  // touched, and a failed write leaves what was there before.
  QByteArray PngBytes() { return roulettes::PngBytes(SurfaceImage()); }

  QByteArray SvgBytes() {
    const Canvas& canvas = Surface();
    return roulettes::SvgBytes(*host_.Record(), QSize(canvas.ClientWidth(), canvas.ClientHeight()));
  }

  static void WriteFile(const std::string& file, const QByteArray& bytes) {
    const QString why = SaveFile(QString::fromStdString(file), bytes);
    if (!why.isEmpty()) throw ScriptError("cannot write " + file + ": " + why.toStdString());
  }

  std::ostream& log_;
  ScriptHost host_;
  TForm1 form_;
  TimerClock clock_;
};

}  // namespace

int RunScript(CurveProgram& program, const std::string& title, std::istream& script, std::ostream& log,
              std::ostream& errors) {
  Session session(program, title, log);
  ScriptLines lines(script);
  std::string line;
  while (!session.Ended() && lines.Next(line)) {
    LineRead read = ReadCommand(line, program.Layout());
    try {
      if (read.command) session.Run(*read.command);
    } catch (const ScriptError& error) {
      read.error = error.what();
    }
    if (!read.error.empty()) {
      log.flush();
      errors << "line " << lines.Number() << ": " << read.error << "\n";
      return 2;
    }
  }
  if (session.Ended()) log << "End\n";
  return 0;
}

}  // namespace roulettes
