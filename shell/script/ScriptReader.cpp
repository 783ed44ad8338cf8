#include "shell/script/ScriptReader.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <limits>

namespace roulettes {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The words of one line, left to right, split at spaces and tabs. A word
// that begins with '#' begins a comment, which runs to the end of the line.
// The first error is kept and ends the line: what is read after it is empty.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}

  void Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    rest_ = {};
  }
  const std::string& Error() const { return error_; }

  bool AtEnd() {
    while (!rest_.empty() && IsBlank(rest_.front())) rest_.remove_prefix(1);
    return rest_.empty() || rest_.front() == '#';
  }

  // The next word, or "" at the end of the line.
  std::string_view Next() {
    if (AtEnd()) return {};
    std::size_t end = 0;
    while (end < rest_.size() && !IsBlank(rest_[end])) ++end;
    const std::string_view word = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return word;
  }

  // "TEXT" with the escapes \", \\ and \t, as one word.
  std::string Quoted() {
    if (AtEnd() || rest_.front() != '"') {
      Fail("expected a double-quoted text");
      return {};
    }
    std::string text;
    std::size_t i = 1;
    for (; i < rest_.size() && rest_[i] != '"'; ++i) {
      if (rest_[i] != '\\') {
        text += rest_[i];
        continue;
      }
      if (++i == rest_.size()) break;
      switch (rest_[i]) {
        case '"': text += '"'; break;
        case '\\': text += '\\'; break;
        case 't': text += '\t'; break;
        default: Fail(std::string("unknown escape \\") + rest_[i]); return {};
      }
    }
    if (i >= rest_.size()) Fail("unterminated text");
    else rest_.remove_prefix(i + 1);
    if (!rest_.empty() && !IsBlank(rest_.front())) Fail("text after the closing quote");
    return text;
  }

  // The rest of the line up to a comment, without the blanks around it.
  std::string_view Rest() {
    if (AtEnd()) return {};
    std::size_t end = 1;
    while (end < rest_.size() && !(rest_[end] == '#' && IsBlank(rest_[end - 1]))) ++end;
    while (end > 0 && IsBlank(rest_[end - 1])) --end;
    const std::string_view rest = rest_.substr(0, end);
    rest_ = {};
    return rest;
  }

  long long Number(const char* what, long long most) {
    const std::string_view word = Next();
    long long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || value < 0 || value > most) {
      Fail(std::string(what) + " must be a whole number from 0 to " + std::to_string(most) + ", not '" +
           std::string(word) + "'");
    }
    return value;
  }

  std::string ControlName(const FormLayout& layout, ControlKind kind) {
    const char* what = kind == ControlKind::Edit ? "an edit field" : kind == ControlKind::Button ? "a button" : "a timer";
    std::string name(Next());
    const Control* control = layout.Find(name);
    if (name.empty()) Fail(std::string("missing ") + what);
    else if (!control || control->kind != kind) Fail("'" + name + "' is not " + what + " of this program");
    return name;
  }

  void End() {
    if (!AtEnd()) Fail("unexpected '" + std::string(Next()) + "' after the command");
  }

 private:
  std::string_view rest_;
  std::string error_;
};

// gif's and wav's length: a last word of digits after the file name is
// seconds, cut off the name; -1 without one.
long long GifSeconds(std::string& rest, Words& words) {
  const std::size_t blank = rest.find_last_of(" \t");
  if (blank == std::string::npos) return -1;
  const std::string_view last = std::string_view(rest).substr(blank + 1);
  if (!std::all_of(last.begin(), last.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
  Words seconds(last);
  const long long value = seconds.Number("seconds", kMaxGifSeconds);
  if (!seconds.Error().empty()) words.Fail(seconds.Error());
  rest.erase(rest.find_last_not_of(" \t", blank) + 1);
  return value;
}

// The picture format whose command this is.
std::optional<PictureFormat> FormatCommand(std::string_view name) {
  for (const auto& entry : PictureFormats()) {
    if ((entry.offered & kDriver) && entry.ending == name) return entry.format;
  }
  return std::nullopt;
}

// A file name ends at its first NUL; the rest would be lost. A name ending
// as a picture format's would hold what it does not say, where `writes` is
// another format or none (a sound).
void FileName(std::string_view name, const std::string& text, std::optional<PictureFormat> writes, Words& words) {
  const auto named = FormatOfName(text);
  if (text.empty()) {
    words.Fail(std::string(name) + " needs a file name");
  } else if (text.find('\0') != std::string::npos) {
    words.Fail("a file name cannot hold a NUL byte");
  } else if (named && named != writes) {
    const auto& other = EntryOf(*named);
    const std::string what = writes ? std::string(EntryOf(*writes).name) : std::string("a sound");
    words.Fail(std::string(name) + " writes " + what + ", but the name ends in ." + std::string(EndingOf(text)) +
               " as " + std::string(other.name) + " files do: " +
               (writes ? "write it with " + std::string(other.ending) + ", or name it otherwise" : "name it otherwise"));
  }
}

}  // namespace

LineRead ReadStep(std::string_view line, const FormLayout& layout) {
  Words words(line);
  if (words.AtEnd()) return {};
  const std::string_view name = words.Next();
  ScriptStep command;
  if (name == "type") {
    command.kind = StepKind::Type;
    command.control = words.ControlName(layout, ControlKind::Edit);
    command.text = words.Quoted();
  } else if (name == "click") {
    command.kind = StepKind::Click;
    command.control = words.ControlName(layout, ControlKind::Button);
  } else if (name == "tick") {
    command.kind = StepKind::Tick;
    command.control = words.ControlName(layout, ControlKind::Timer);
    command.count = words.AtEnd() ? 1 : words.Number("count", kMaxTickCount);
  } else if (name == "wait") {
    command.kind = StepKind::Wait;
    command.count = words.Number("milliseconds", kMaxWaitMs);
  } else if (name == "answer") {
    command.kind = StepKind::Answer;
    const std::string_view answer = words.Next();
    if (answer == "yes") command.answer = Answer::Yes;
    else if (answer == "no") command.answer = Answer::No;
    else if (answer == "escape") command.answer = Answer::Neither;
    else words.Fail("answer takes yes, no or escape");
  } else if (name == "close") {
    command.kind = StepKind::Close;
  } else if (name == "state") {
    command.kind = StepKind::State;
  } else if (const auto format = FormatCommand(name)) {
    command.kind = StepKind::Picture;
    command.format = *format;
    command.text = words.Rest();
    if (command.format == PictureFormat::Gif) command.count = GifSeconds(command.text, words);
    FileName(name, command.text, format, words);
  } else if (name == "wav") {
    command.kind = StepKind::Wav;
    command.text = words.Rest();
    command.count = GifSeconds(command.text, words);
    FileName(name, command.text, std::nullopt, words);
  } else if (name == "record") {
    command.kind = StepKind::Record;
  } else if (name == "pixel") {
    command.kind = StepKind::Pixel;
    constexpr long long most = std::numeric_limits<int>::max();
    command.x = words.Number("x", most);
    command.y = words.Number("y", most);
  } else {
    return {std::nullopt, "unknown command '" + std::string(name) + "'"};
  }
  words.End();
  if (!words.Error().empty()) return {std::nullopt, words.Error()};
  return {command, {}};
}

bool ScriptLines::Next(std::string& line) {
  line.clear();
  error_.clear();
  std::streambuf& in = *script_.rdbuf();
  using Traits = std::streambuf::traits_type;
  if (Traits::eq_int_type(in.sgetc(), Traits::eof())) {
    script_.setstate(std::ios::eofbit);
    return false;
  }
  ++number_;
  // Room for a byte-order mark and a CR besides the longest line.
  const std::size_t most = kMaxLineBytes + 4;
  for (auto c = in.sbumpc(); !Traits::eq_int_type(c, Traits::eof()) && c != '\n'; c = in.sbumpc()) {
    if (line.size() == most) return TooLong(line);
    line += Traits::to_char_type(c);
  }
  if (number_ == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > kMaxLineBytes) return TooLong(line);
  return true;
}

bool ScriptLines::TooLong(std::string& line) {
  line.clear();
  error_ = "line longer than " + std::to_string(kMaxLineBytes) + " bytes";
  return true;
}

}  // namespace roulettes
