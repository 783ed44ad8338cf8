#include "Script.h"

#include <QBuffer>
#include <QImage>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

#include "ScriptHost.h"
#include "ScriptReader.h"
#include "Unit1.h"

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
      : log_(log), host_(log, title), form_(program, host_) {
    host_.SetCloseQuery([this] { return form_.FormCloseQuery(); });
    form_.SetCanvasListener(&host_);
    for (const Control* timer : form_.Layout().Timers()) {
      timers_.push_back({timer->name, timer->interval, timer->interval});
    }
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
        host_.Close();
        break;
      case CommandKind::State:
        for (const auto& [name, value] : form_.Program().State()) log_ << name << " " << ShortestText(value) << "\n";
        break;
      case CommandKind::Png:
        WritePng(command.text);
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
  struct TimerClock {
    std::string name;
    long long interval, due;
  };

  // Delivers every tick due by now + ms, in time order; at one moment, the
  // lower timer number first.
  void Wait(long long ms) {
    // Far beyond any script's reach at kMaxWaitMs a line, but then the clock
    // and the timers' due times can never wrap.
    constexpr long long kClockEnd = std::numeric_limits<long long>::max() / 2;
    if (ms > kClockEnd - now_) throw ScriptError("the simulated clock would pass " + std::to_string(kClockEnd) + " ms");
    const long long until = now_ + ms;
    while (!Ended()) {
      std::size_t next = timers_.size();
      for (std::size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].due <= until && (next == timers_.size() || timers_[i].due < timers_[next].due)) next = i;
      }
      if (next == timers_.size()) break;
      now_ = timers_[next].due;
      timers_[next].due += timers_[next].interval;
      form_.TimerTick(timers_[next].name);
    }
    now_ = until;
  }

  QImage SurfaceImage() {
    if (!form_.HasCanvas()) throw ScriptError("the surface does not exist yet");
    const Canvas& canvas = form_.GetCanvas();
    return QImage(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.ClientWidth(), canvas.ClientHeight(),
                  canvas.ClientWidth() * 4, QImage::Format_RGB32);
  }

  // Encoded in memory first: the surface must exist before the file is
  // touched, and a write that fails, also only when flushed, is an error.
  void WritePng(const std::string& file) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    SurfaceImage().save(&buffer, "PNG");
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) throw ScriptError("cannot write " + file + ": " + std::strerror(errno));
    const bool written = std::fwrite(png.constData(), 1, std::size_t(png.size()), out) == std::size_t(png.size());
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) throw ScriptError("cannot write " + file + ": " + std::strerror(errno));
  }

  std::ostream& log_;
  ScriptHost host_;
  TForm1 form_;
  std::vector<TimerClock> timers_;
  long long now_ = 0;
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
