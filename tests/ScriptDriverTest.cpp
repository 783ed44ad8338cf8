// The script driver's grammar and log, with inner_tracer as the program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "programs/Programs.h"
#include "programs/inner/inner_tracer/InnerTracer.h"
#include "shell/script/ScriptReader.h"
#include "tests/FullDisk.h"
#include "tests/ScriptRun.h"

namespace roulettes::testing {
namespace {

ScriptResult RunInnerTracer(const std::string& script) {
  InnerTracer program;
  return RunProgram(program, "inner_tracer", script);
}

// Each bad line stops the script at once: its message names the line, and
// the log is the log of the lines before it, so nothing of it has run.
TEST(ScriptDriver, BadLinesStopWithStatusTwoBeforeTheyDoAnything) {
  struct Case {
    std::string line, error;
  };
  TemporaryFolder folder;
  const std::string pipe = (folder / "pipe").string();  // no reader: opening it would wait
  ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
  const std::string count = "count must be a whole number from 0 to 10000000, not ";
  const std::string ms = "milliseconds must be a whole number from 0 to 100000000, not ";
  const std::vector<Case> cases = {
      {"jump", "unknown command 'jump'"},
      {"Click Button1", "unknown command 'Click'"},
      {"type Edit3 \"1\"", "'Edit3' is not an edit field of this program"},
      {"type Button1 \"1\"", "'Button1' is not an edit field of this program"},
      {"click Button9", "'Button9' is not a button of this program"},
      {"click Edit1", "'Edit1' is not a button of this program"},
      {"click", "missing a button"},
      {"tick Timer7", "'Timer7' is not a timer of this program"},
      {"tick", "missing a timer"},
      {"type Edit1 1", "expected a double-quoted text"},
      {"type Edit1", "expected a double-quoted text"},
      {"type Edit1 # \"1\"", "expected a double-quoted text"},
      {"type Edit1 \"1", "unterminated text"},
      {"type Edit1 \"1\\\"", "unterminated text"},
      {"type Edit1 \"\\q\"", "unknown escape \\q"},
      {"type Edit1 \"1\"2", "text after the closing quote"},
      {"type Edit1 \"1\" \"2\"", "unexpected '\"2\"' after the command"},
      {"tick Timer2 1 2", "unexpected '2' after the command"},
      {"tick Timer2 -1", count + "'-1'"},
      {"tick Timer2 +1", count + "'+1'"},
      {"tick Timer2 1#", count + "'1#'"},
      {"tick Timer2 10000001", count + "'10000001'"},
      {"tick Timer2 9223372036854775807", count + "'9223372036854775807'"},
      {"tick Timer2 99999999999999999999", count + "'99999999999999999999'"},
      {"wait", ms + "''"},
      {"wait soon", ms + "'soon'"},
      {"wait 100000001", ms + "'100000001'"},
      {"wait 1000000000000", ms + "'1000000000000'"},
      {"wait 9223372036854775807", ms + "'9223372036854775807'"},
      {"wait 5 5", "unexpected '5' after the command"},
      {"answer maybe", "answer takes yes, no or escape"},
      {"answer", "answer takes yes, no or escape"},
      {"answer yes no", "unexpected 'no' after the command"},
      {"click Button1 please", "unexpected 'please' after the command"},
      {"state now", "unexpected 'now' after the command"},
      {"close now", "unexpected 'now' after the command"},
      {"png", "png needs a file name"},
      {"png   # no name", "png needs a file name"},
      {std::string("png a\0b.png", 11), "a file name cannot hold a NUL byte"},
      {"png /dev/full", "cannot write /dev/full: No space left on device"},
      {"png /no such folder/x.png", "cannot write /no such folder/x.png: No such file or directory"},
      {"svg", "svg needs a file name"},
      {"svg /dev/full", "cannot write /dev/full: No space left on device"},
      {"png " + pipe, "cannot write " + pipe + ": a pipe or a socket, not a file"},
      {"svg " + pipe, "cannot write " + pipe + ": a pipe or a socket, not a file"},
      {"#" + std::string(kMaxLineBytes, 'x'), "line longer than 1048576 bytes"},
      {"record now", "unexpected 'now' after the command"},
      {"pixel 1", "y must be a whole number from 0 to 2147483647, not ''"},
      {"pixel -1 1", "x must be a whole number from 0 to 2147483647, not '-1'"},
      {"pixel 1 1 1", "unexpected '1' after the command"},
      {"pixel 1 100000", "pixel outside the surface"},
  };
  // The trace runs, so a tick or a wait that slipped through would draw.
  const std::string before = "# comment\n\n" + Ok("1", "3") + "tick Timer2\nwait 5\n";
  const auto untouched = RunInnerTracer(before);
  ASSERT_GT(untouched.log.size(), 10u);
  for (const Case& c : cases) {
    const auto run = RunInnerTracer(before + c.line + "\ntick Timer2\nclose\n");
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_EQ(run.errors, "line 8: " + c.error + "\n") << c.line;
    EXPECT_EQ(run.log, untouched.log) << c.line;
  }
}

// A script that goes on past the first line, one byte at a time, for as
// long as it is read: a line of `length` bytes, then "state".
class LongLine : public std::streambuf {
 public:
  explicit LongLine(std::string first, std::size_t length) : first_(std::move(first)), length_(length) {}
  std::size_t Served() const { return served_; }

 protected:
  int_type underflow() override {
    const std::string rest = "\nstate\n";
    if (served_ < first_.size()) {
      byte_ = first_[served_];
    } else if (served_ < first_.size() + length_) {
      byte_ = '#';
    } else if (served_ < first_.size() + length_ + rest.size()) {
      byte_ = rest[served_ - first_.size() - length_];
    } else {
      return traits_type::eof();
    }
    ++served_;
    setg(&byte_, &byte_, &byte_ + 1);
    return traits_type::to_int_type(byte_);
  }

 private:
  std::string first_;
  std::size_t length_, served_ = 0;
  char byte_ = 0;
};

// A line longer than a mebibyte is a bad line, read no further than that;
// one of a mebibyte, its line end aside, is a line.
TEST(ScriptDriver, ALineLongerThanAMebibyteIsBadAndNotHeld) {
  const std::string first = "\xEF\xBB\xBF" + Ok("1", "3") + "tick Timer2\n";
  struct Case {
    std::size_t length;
    int status;
    std::string errors;
  };
  const std::size_t most = kMaxLineBytes;
  for (const Case& c : {Case{most, 0, ""}, Case{most + 1, 2, "line 5: line longer than 1048576 bytes\n"},
                        Case{64 * most, 2, "line 5: line longer than 1048576 bytes\n"}}) {
    LongLine script(first, c.length);
    std::istream in(&script);
    std::ostringstream log, errors;
    InnerTracer program;
    EXPECT_EQ(RunScript(program, "inner_tracer", in, log, errors), c.status) << c.length;
    EXPECT_EQ(errors.str(), c.errors) << c.length;
    EXPECT_EQ(log.str().find("TraceAngle 1\n") != std::string::npos, c.status == 0) << c.length;
    if (c.status != 0) {
      EXPECT_LE(script.Served(), first.size() + most + 8) << c.length;  // read no further
    }
  }
}

// The bytes of a name are the file's name, whatever their encoding: names
// that are not UTF-8 stay apart, and an earlier file of that name is the
// one replaced.
TEST(ScriptDriver, AFileIsWrittenUnderTheBytesOfItsName) {
  TemporaryFolder folder;
  const std::string e_acute = "x\xe9.png", e_grave = "x\xe8.png", earlier = "orig\xe9.svg";
  Put(folder / earlier, "the earlier picture");
  const auto run = RunInnerTracer(Ok("1", "3") + "png " + (folder / e_acute).string() + "\npng " +
                                  (folder / e_grave).string() + "\nsvg " + (folder / earlier).string() + "\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(FilesIn(folder.Path()), (std::set<std::string>{e_acute, e_grave, earlier}));
  EXPECT_NE(Contents(folder / earlier).find("<svg"), std::string::npos);
}

TEST(ScriptDriver, SurfaceCommandsNeedTheSurface) {
  for (const char* line : {"png out.png", "svg out.svg", "pixel 1 1"}) {
    const auto run = RunInnerTracer(std::string("tick Timer1\n") + line + "\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, "line 2: the surface does not exist yet\n");
    EXPECT_EQ(run.log, (std::vector<std::string>{"Activate", "Focus Edit1"}));
  }
}

TEST(ScriptDriver, CountsAreReadUpToTheirBounds) {
  InnerTracer program;
  struct Case {
    const char* line;
    long long count, x;
  };
  for (const Case c : {Case{"tick Timer2 10000000", kMaxTickCount, 0}, Case{"tick Timer2", 1, 0},
                       Case{"tick Timer2 0", 0, 0}, Case{"wait 100000000", kMaxWaitMs, 0},
                       Case{"pixel 2147483647 0", 0, 2147483647}}) {
    const LineRead read = ReadStep(c.line, program.Layout());
    ASSERT_TRUE(read.step.has_value()) << c.line << ": " << read.error;
    EXPECT_EQ(read.step->count, c.count) << c.line;
    EXPECT_EQ(read.step->x, c.x) << c.line;
  }
}

// Tabs separate words as blanks do, '#' begins a comment after any command,
// and a byte-order mark or CRLF line ends change nothing.
TEST(ScriptDriver, TabsCommentsAndAByteOrderMarkReadAsThePlainScript) {
  const auto plain = RunInnerTracer(Ok("1", "3") + "tick Timer2 2\nstate\nanswer yes\nclose\n");
  const auto decorated = RunInnerTracer(
      "\xEF\xBB\xBFtype\tEdit1\t\"1\"\t# r\r\n"
      "  type Edit2 \"3\" # a\n"
      "\t# a comment only\n"
      "click\tButton1 #OK\n"
      "tick\tTimer2\t2\t#\n"
      "state # all of it\n"
      "answer yes # and end\n"
      "close\t\t# now\n");
  EXPECT_EQ(decorated.status, 0) << decorated.errors;
  EXPECT_EQ(decorated.log, plain.log);
  EXPECT_EQ(plain.log.back(), "End");
}

// A program's example runs before the user's script, which still begins at
// line 1, byte-order mark and all; a fault in the example says so.
TEST(ScriptDriver, AnExampleRunsFirstAndTheScriptCountsItsOwnLines) {
  struct Case {
    std::string example, script, errors;
    int status;
  };
  const std::vector<Case> cases = {
      {Ok("1", "3"), "\xEF\xBB\xBFtick Timer2\nstate\n", "", 0},
      {Ok("1", "3"), "\xEF\xBB\xBFtick Timer2\nsvg /dev/full\n", "line 2: cannot write /dev/full: No space left on device\n", 2},
      {Ok("1", "3") + "jump\n", "tick Timer2\n", "example line 4: unknown command 'jump'\n", 2},
  };
  for (const Case& c : cases) {
    InnerTracer program;
    std::istringstream script(c.script);
    std::ostringstream log, errors;
    EXPECT_EQ(RunScript(program, "inner_tracer", script, log, errors, {}, c.example), c.status) << c.script;
    EXPECT_EQ(errors.str(), c.errors) << c.script;
    if (c.status != 0) continue;
    std::string plain;
    for (const std::string& line : RunInnerTracer(c.example + "tick Timer2\nstate\n").log) plain += line + "\n";
    EXPECT_EQ(log.str(), plain);
  }
}

TEST(ScriptDriver, TypedTextKeepsItsEscapes) {
  // A tab is not a blank, so "\t1" is not a whole number; "\"" and "\\" reach
  // the field as single characters.
  for (const char* text : {"\\t1", "\\\"1\\\"", "1\\\\"}) {
    const auto run = RunInnerTracer(std::string("type Edit1 \"") + text + "\"\ntype Edit2 \"3\"\nclick Button1\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.log.back().rfind("Message \"inner_tracer\" \"r musí", 0), 0u) << text;
  }
}

TEST(ScriptDriver, WaitDeliversDueTicksInTimeOrder) {
  InnerTracer program;
  const auto run = RunProgram(program, "inner_tracer",
                              "type Edit1 \"1\"\ntype Edit2 \"3\"\nclick Button1\nwait 95\nstate\nwait 5\nwait 0\n");
  EXPECT_EQ(program.TraceAngle, 10);  // Timer2 every 10 ms; Timer1 is idle in this program
  EXPECT_TRUE(run.Has("TraceAngle 9"));
}

TEST(ScriptDriver, StatePrintsShortestRoundTripValues) {
  const auto run = RunInnerTracer("type Edit1 \"1\"\ntype Edit2 \"3\"\nclick Button1\nstate\n");
  const std::vector<std::string> state = {"BaseRadius 180", "Ratio 0.3333333333333333", "RollRadius 60",
                                          "MaxAngle 1080", "TraceAngle 0"};
  EXPECT_EQ(std::vector<std::string>(run.log.end() - 5, run.log.end()), state);
}

TEST(ScriptDriver, SurfaceCanBeReadAsPixelsAndPng) {
  // '#' inside a word is part of it; the blanks after the name are not.
  TemporaryFolder folder;
  const auto file = folder / "roulettes#test.png";
  const auto run = RunInnerTracer(
      "click Button3\npixel 0 0\ntype Edit1 \"1\"\ntype Edit2 \"3\"\nclick Button1\n"
      "pixel 459 287\npixel 460 287\npixel 280 11\npixel 280 10\npng " + file.string() + " \t # the picture\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(run.Has("pixel 0 0 #ffffff"));  // created white by "Nové zadání"
  EXPECT_TRUE(run.Has("pixel 459 287 #ff0000"));  // the rim's outermost pixel
  EXPECT_TRUE(run.Has("pixel 460 287 #ffffff"));
  EXPECT_TRUE(run.Has("pixel 280 11 #ffff00"));  // the axis stops short of its end point
  EXPECT_TRUE(run.Has("pixel 280 10 #ffffff"));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

TEST(ScriptDriver, SvgIsTheDrawingAsVectors) {
  TemporaryFolder folder;
  const auto file = folder / "roulettes.svg";
  const auto run = RunInnerTracer(Ok("1", "3") + Ticks(30) + "svg " + file.string() + "\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  const std::string svg = Contents(file);
  EXPECT_NE(svg.find("viewBox=\"0 0 561 577\""), std::string::npos);
  EXPECT_NE(svg.find("<ellipse cx=\"280\" cy=\"288\" rx=\"179\" ry=\"179\""), std::string::npos);  // the fixed circle
  // The first chord, from the cusp to the real point one degree on,
  // 280 + 120 cos 1° + 60 cos 2° = 459.945, in 127ths of a pixel.
  // The chords run on as one polyline of the real points.
  EXPECT_NE(svg.find("<polyline points=\"460,288 459.9448819,288 "), std::string::npos);
  EXPECT_EQ(svg.find("<image"), std::string::npos);
}

// A disk that fills up while the picture is written: the earlier file of
// that name stays as it was, no file appears where there was none, and the
// script stops there with the reason.
TEST(ScriptDriver, APictureThatDoesNotFitLeavesTheEarlierFile) {
  for (const std::string command : {"png", "svg"}) {
    for (const bool earlier : {true, false}) {
      TemporaryFolder folder;
      const auto file = folder / ("x." + command);
      if (earlier) Put(file, "the earlier picture");
      ScriptResult run;
      {
        FullDisk disk(512);  // less than either file needs
        run = RunInnerTracer(Ok("1", "3") + Ticks(30) + command + " " + file.string() + "\nstate\n");
      }
      EXPECT_EQ(run.status, 2) << command;
      EXPECT_EQ(run.errors, "line 5: cannot write " + file.string() + ": File too large\n") << command;
      EXPECT_FALSE(run.Has("TraceAngle 30")) << command;  // the script stopped there
      if (earlier) {
        EXPECT_EQ(Contents(file), "the earlier picture") << command;
        EXPECT_EQ(FilesIn(folder.Path()), std::set<std::string>{file.filename()}) << command;
      } else {
        EXPECT_TRUE(FilesIn(folder.Path()).empty()) << command;
      }
    }
  }
}

// A picture's file is what its name says. A name ending as another
// format's is refused before anything runs, with the reason; one ending as
// its own format in any case, or as no format of the table, is written
// (a GIF needs a second program, which this driver has not: AnimationTest).
TEST(ScriptDriver, AFileIsWhatItsNameSays) {
  struct Case {
    std::string line, file, error, begins;
  };
  const auto refused = [](const char* command, const char* format, const char* ending, const char* other,
                          const char* other_command) {
    return std::string(command) + " writes " + format + ", but the name ends in ." + ending + " as " + other +
           " files do: write it with " + other_command + ", or name it otherwise";
  };
  const std::vector<Case> cases = {
      {"png x.svg", "", refused("png", "PNG", "svg", "SVG", "svg"), ""},
      {"svg x.png", "", refused("svg", "SVG", "png", "PNG", "png"), ""},
      {"pdf x.PNG", "", refused("pdf", "PDF", "PNG", "PNG", "png"), ""},
      {"gif x.svg 1", "", refused("gif", "GIF", "svg", "SVG", "svg"), ""},
      {"png x.gif", "", refused("png", "PNG", "gif", "GIF", "gif"), ""},
      {"png x.PNG", "x.PNG", "", "\x89PNG"},
      {"png x", "x", "", "\x89PNG"},
      {"png x.txt", "x.txt", "", "\x89PNG"},
      {"svg x.svg", "x.svg", "", "<?xml"},
      {"pdf x.pdf", "x.pdf", "", "%PDF"},
      {"wav x.png 1", "", "wav writes a sound, but the name ends in .png as PNG files do: name it otherwise", ""},
  };
  for (const Case& c : cases) {
    TemporaryFolder folder;
    const std::string line = c.line.substr(0, c.line.find(' ') + 1) + (folder / c.line.substr(c.line.find(' ') + 1)).string();
    const auto run = RunInnerTracer(Ok("1", "3") + Ticks(30) + line + "\n");
    if (!c.error.empty()) {
      EXPECT_EQ(run.status, 2) << c.line;
      EXPECT_EQ(run.errors, "line 5: " + c.error + "\n") << c.line;
      EXPECT_TRUE(FilesIn(folder.Path()).empty()) << c.line;
      continue;
    }
    EXPECT_EQ(run.status, 0) << c.line << ": " << run.errors;
    EXPECT_EQ(FilesIn(folder.Path()), std::set<std::string>{c.file}) << c.line;
    EXPECT_EQ(Contents(folder / c.file).substr(0, c.begins.size()), c.begins) << c.line;
  }
}

// An hour of ticks once the picture is complete: a finished trace redraws
// its end point every 10 ms, the wheel at rest is painted over and anew
// every 50 ms, and the record of the picture keeps none of it.
TEST(ScriptDriver, AnHourOfTicksAfterTheEndLeavesTheRecordAsItWas) {
  for (const auto& [name, start] : std::vector<std::pair<std::string, std::string>>{
           {"inner_tracer", Ok("1", "3") + "wait 12000\n"}, {"wheel_animator", "click Button1\nwait 13000\n"}}) {
    auto program = MakeProgram(name);
    std::vector<std::string> sizes;
    const int status = StreamProgram(*program, name, start + "record\nwait 3600000\nrecord\n",
                                     [&sizes](const std::string& line) {
                                       if (line.rfind("record ", 0) == 0) sizes.push_back(line);
                                     });
    EXPECT_EQ(status, 0);
    ASSERT_EQ(sizes.size(), 2u) << name;
    EXPECT_EQ(sizes[1], sizes[0]) << name;
    EXPECT_NE(sizes[0], "record 0") << name;
  }
}

TEST(ScriptDriver, EndStopsTheScript) {
  const auto run = RunInnerTracer("answer yes\nclick Button2\nstate\njump\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.After("Confirm \"Confirm\" \"Opravdu chcete skončit?\" yes"), std::vector<std::string>{"End"});
}

}  // namespace
}  // namespace roulettes::testing
