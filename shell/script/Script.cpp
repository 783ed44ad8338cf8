#include "Script.h"

#include <QImage>
#include <charconv>
#include <cstdio>
#include <istream>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "ScriptHost.h"
#include "TimerClock.h"
#include "Unit1.h"

namespace roulettes {

namespace {

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads "TEXT" with the escapes \", \\ and \t, and nothing after it.
std::string ReadQuoted(std::string_view rest) {
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (rest.empty() || rest.front() != '"') throw ScriptError("expected a double-quoted text");
  std::string text;
  std::size_t i = 1;
  for (; i < rest.size() && rest[i] != '"'; ++i) {
    if (rest[i] != '\\') {
      text += rest[i];
      continue;
    }
    if (++i == rest.size()) break;
    switch (rest[i]) {
      case '"': text += '"'; break;
      case '\\': text += '\\'; break;
      case 't': text += '\t'; break;
      default: throw ScriptError(std::string("unknown escape \\") + rest[i]);
    }
  }
  if (i >= rest.size()) throw ScriptError("unterminated text");
  if (rest.find_first_not_of(' ', i + 1) != std::string_view::npos) throw ScriptError("text after the closing quote");
  return text;
}

long long ReadNumber(std::istringstream& words, const char* what, long long least) {
  std::string word;
  long long value = 0;
  if (!(words >> word)) throw ScriptError(std::string("missing ") + what);
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < least) {
    throw ScriptError(std::string("bad ") + what + " '" + word + "'");
  }
  return value;
}

std::string ShortestText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

class Session {
 public:
  Session(CurveProgram& program, const std::string& title, std::ostream& log)
      : log_(log), host_(log, title), form_(program, host_), clock_(form_.Layout()) {
    host_.SetCloseQuery([this] { return form_.FormCloseQuery(); });
    form_.AddCanvasListener(&host_);
    log_ << "Activate\n";
    form_.FormActivate();
  }

  bool Ended() const { return host_.Ended(); }

  void Run(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "type") {
      const std::string field = ControlName(words, ControlKind::Edit);
      const std::streamoff at = words.tellg();
      host_.Type(field, ReadQuoted(at < 0 ? std::string_view() : std::string_view(line).substr(std::size_t(at))));
    } else if (command == "click") {
      const std::string button = ControlName(words, ControlKind::Button);
      if (!form_.Click(button)) log_ << "Ignored " << button << "\n";
    } else if (command == "tick") {
      const std::string timer = ControlName(words, ControlKind::Timer);
      words >> std::ws;
      const long long count = words.eof() ? 1 : ReadNumber(words, "count", 0);
      for (long long i = 0; i < count && !Ended(); ++i) form_.TimerTick(timer);
    } else if (command == "wait") {
      clock_.Advance(ReadNumber(words, "milliseconds", 0), form_, [this] { return Ended(); });
    } else if (command == "answer") {
      std::string answer;
      words >> answer;
      if (answer == "yes") host_.SetAnswer(Answer::Yes);
      else if (answer == "no") host_.SetAnswer(Answer::No);
      else if (answer == "escape") host_.SetAnswer(Answer::Neither);
      else throw ScriptError("answer takes yes, no or escape");
    } else if (command == "close") {
      host_.Close();
    } else if (command == "state") {
      for (const auto& [name, value] : form_.Program().State()) log_ << name << " " << ShortestText(value) << "\n";
    } else if (command == "png") {
      std::string file;
      std::getline(words >> std::ws, file);
      if (file.empty()) throw ScriptError("png needs a file name");
      if (!SurfaceImage().save(QString::fromStdString(file), "PNG")) throw ScriptError("cannot write " + file);
    } else if (command == "pixel") {
      const long long x = ReadNumber(words, "x", 0), y = ReadNumber(words, "y", 0);
      const QImage image = SurfaceImage();
      if (x >= image.width() || y >= image.height()) throw ScriptError("pixel outside the surface");
      char hex[8];
      std::snprintf(hex, sizeof hex, "%06x", image.pixel(int(x), int(y)) & 0xffffffu);
      log_ << "pixel " << x << " " << y << " #" << hex << "\n";
    } else {
      throw ScriptError("unknown command '" + command + "'");
    }
  }

 private:
  std::string ControlName(std::istringstream& words, ControlKind kind) {
    std::string name;
    words >> name;
    const Control* control = form_.Layout().Find(name);
    if (!control || control->kind != kind) throw ScriptError("no such control '" + name + "'");
    return name;
  }

  QImage SurfaceImage() {
    if (!form_.HasCanvas()) throw ScriptError("the surface does not exist yet");
    const Canvas& canvas = form_.GetCanvas();
    return QImage(reinterpret_cast<const uchar*>(canvas.Bits()), canvas.ClientWidth(), canvas.ClientHeight(),
                  canvas.ClientWidth() * 4, QImage::Format_RGB32);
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
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#') continue;
    try {
      session.Run(line);
    } catch (const ScriptError& error) {
      log.flush();
      errors << "line " << number << ": " << error.what() << "\n";
      return 2;
    }
    if (session.Ended()) break;
  }
  if (session.Ended()) log << "End\n";
  return 0;
}

}  // namespace roulettes
