// Fuzz target: a whole script through the driver's reader, against the
// controls of a registered program chosen by the first byte. Nothing runs,
// so no file is written. Every line the reader accepts must be a command the
// driver can run within its bounds, and must read back the same from the
// text that states it plainly; a line it refuses ends the script, as in the
// driver.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "programs/Programs.h"
#include "shell/script/ScriptReader.h"

namespace roulettes {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& line) {
  std::fprintf(stderr, "%s: '%s'\n", what, line.c_str());
  std::abort();
}

std::string Plainly(const ScriptStep& command) {
  switch (command.kind) {
    case StepKind::Type: {
      std::string text;
      for (char c : command.text) {
        if (c == '"' || c == '\\') text += '\\';
        text += c;
      }
      return "type " + command.control + " \"" + text + "\"";
    }
    case StepKind::Click: return "click " + command.control;
    case StepKind::Tick: return "tick " + command.control + " " + std::to_string(command.count);
    case StepKind::Wait: return "wait " + std::to_string(command.count);
    case StepKind::Answer:
      return command.answer == Answer::Yes ? "answer yes" : command.answer == Answer::No ? "answer no" : "answer escape";
    case StepKind::Close: return "close";
    case StepKind::State: return "state";
    case StepKind::Wav: {
      std::string line = "wav " + command.text;
      if (command.count >= 0) line.append(" ").append(std::to_string(command.count));
      return line;
    }
    case StepKind::Picture: {
      std::string line = std::string(EntryOf(command.format).ending) + " " + command.text;
      if (command.format == PictureFormat::Gif && command.count >= 0) line.append(" ").append(std::to_string(command.count));
      return line;
    }
    case StepKind::Record: return "record";
    case StepKind::Pixel: return "pixel " + std::to_string(command.x) + " " + std::to_string(command.y);
  }
  return {};
}

bool Names(const FormLayout& layout, const std::string& name, ControlKind kind) {
  const Control* control = layout.Find(name);
  return control && control->kind == kind;
}

bool Bounded(const ScriptStep& command, const FormLayout& layout) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  switch (command.kind) {
    case StepKind::Type: return Names(layout, command.control, ControlKind::Edit);
    case StepKind::Click: return Names(layout, command.control, ControlKind::Button);
    case StepKind::Tick:
      return Names(layout, command.control, ControlKind::Timer) && command.count >= 0 &&
             command.count <= kMaxTickCount;
    case StepKind::Wait: return command.count >= 0 && command.count <= kMaxWaitMs;
    case StepKind::Wav:
      if (command.count < -1 || command.count > kMaxGifSeconds) return false;
      if (FormatOfName(command.text)) return false;
      [[fallthrough]];
    case StepKind::Picture:
      if (command.format == PictureFormat::Gif && (command.count < -1 || command.count > kMaxGifSeconds)) return false;
      if (FormatOfName(command.text).value_or(command.format) != command.format) return false;
      return !command.text.empty() && command.text.find('\0') == std::string::npos && !blank(command.text.front()) &&
             !blank(command.text.back());
    case StepKind::Pixel:
      return command.x >= 0 && command.y >= 0 && command.x <= std::numeric_limits<int>::max() &&
             command.y <= std::numeric_limits<int>::max();
    default: return true;
  }
}

}  // namespace
}  // namespace roulettes

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace roulettes;
  static const auto programs = [] {
    std::vector<std::unique_ptr<CurveProgram>> made;
    for (const auto& entry : Programs()) made.push_back(entry.make());
    return made;
  }();
  if (size == 0) return 0;
  const FormLayout& layout = programs[data[0] % programs.size()]->Layout();
  static std::istringstream script;  // made once: a stream's locale costs more than reading it
  script.clear();
  script.str(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  ScriptLines lines(script);
  for (std::string line; lines.Next(line);) {
    if (!lines.Error().empty()) break;
    const LineRead read = ReadStep(line, layout);
    if (!read.error.empty()) break;
    if (!read.step) continue;
    if (!Bounded(*read.step, layout)) Fail("accepted out of bounds", line);
    const LineRead again = ReadStep(Plainly(*read.step), layout);
    if (!again.error.empty()) Fail("refused when stated plainly", line);
    if (again.step != read.step) Fail("reads back otherwise", line);
  }
  return 0;
}
