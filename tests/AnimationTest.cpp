// The animation as a GIF and the picture on a page, headless: where an
// animation ends, its frames decoded again against the program's own
// pictures at the same moments, its timing, and the script driver's gif and
// pdf; the page rendered back against the raster.
#include <gtest/gtest.h>

#include <QFile>
#include <cstdlib>
#include <map>
#include <sstream>

#include "programs/Programs.h"
#include "shell/core/Sheet.h"
#include "shell/headless/QuietRun.h"
#include "shell/headless/TimerClock.h"
#include "shell/picture/Animation.h"
#include "shell/picture/DeviceImage.h"
#include "shell/picture/PictureFiles.h"
#include "shell/picture/PrintPage.h"
#include "shell/script/Script.h"
#include "shell/script/ScriptReader.h"
#include "tests/DecodedGif.h"
#include "tests/FullDisk.h"
#include "tests/Stray.h"

namespace roulettes::testing {
namespace {

ProgramMaker Maker(const std::string& name) {
  return [name] { return MakeProgram(name); };
}

long long Step(const std::string& name) { return ShortestInterval(MakeProgram(name)->Layout()); }

struct DriverRun {
  int status = 0;
  std::string log, errors;
  std::string Last() const {
    const auto end = log.find_last_not_of('\n');
    return log.substr(log.rfind('\n', end) + 1, end - log.rfind('\n', end));
  }
};

DriverRun Drive(const std::string& program, const std::string& script) {
  auto form = MakeProgram(program);
  std::istringstream in(script);
  std::ostringstream log, errors;
  DriverRun run;
  run.status = RunScript(*form, program, in, log, errors, Maker(program));
  run.log = log.str();
  run.errors = errors.str();
  return run;
}

std::string Typed(const std::vector<std::string>& inputs) {
  std::string script;
  for (std::size_t i = 0; i < inputs.size(); ++i) script += "type Edit" + std::to_string(i + 1) + " \"" + inputs[i] + "\"\n";
  return script + "click Button1\n";
}

// A program run quietly alongside, to be looked at after so many ms.
struct Alongside {
  Alongside(const std::string& name, const std::vector<std::string>& inputs, CanvasListener* listener = nullptr)
      : program(MakeProgram(name)), quiet(*program), step(Step(name)) {
    if (listener) quiet.Listen(*listener);
    quiet.Start(inputs);
  }
  const Canvas& At(long long ms) {
    quiet.Run(ms / step - ran);
    ran = ms / step;
    return *quiet.Surface();
  }
  std::unique_ptr<CurveProgram> program;
  QuietForm quiet;
  long long step, ran = 0;
};

struct Example {
  std::string program;
  std::vector<std::string> inputs;
};

void PrintTo(const Example& example, std::ostream* os);

std::string Name(const Example& example) {
  std::string name = example.program;
  for (const auto& input : example.inputs) name += " " + input;
  return name;
}

void PrintTo(const Example& example, std::ostream* os) { *os << Name(example); }

// The examples of the launcher's pictures end where their pictures are
// complete by their entries' counts: the same picture, and the last tick
// before the end still changed it.
TEST(AnimationLength, EndsWhereTheExamplesPicturesAreComplete) {
  for (const ProgramEntry& entry : Programs()) {
    const auto length = FindLength(Maker(entry.name), entry.inputs);
    ASSERT_TRUE(length) << entry.name;
    EXPECT_FALSE(length->cut) << entry.name;
    const long long step = Step(entry.name), ticks = length->ms / step;
    EXPECT_EQ(length->ms % step, 0) << entry.name;
    EXPECT_LE(ticks, entry.ticks) << entry.name;
    const auto at = [&](long long count) {
      return RasterImage(RunQuietly(*MakeProgram(entry.name), entry.inputs, count).surface);
    };
    const QImage end = at(ticks);
    EXPECT_TRUE(end == at(entry.ticks)) << entry.name << " ends at " << ticks << " ticks";
    ASSERT_GT(ticks, 0) << entry.name;
    EXPECT_FALSE(end == at(ticks - 1)) << entry.name << " did not change on its last tick " << ticks;
  }
}

TEST(AnimationLength, IsCutAtTenMinutesOnlyWhereThePictureStillChanges) {
  // 99 : 100 closes after about six minutes; 199 : 200 would take twelve.
  const auto six = FindLength(Maker("outer_tracer"), {"99", "100"});
  ASSERT_TRUE(six);
  EXPECT_FALSE(six->cut);
  EXPECT_GT(six->ms, 300'000);
  EXPECT_LT(six->ms, 400'000);
  const auto twelve = FindLength(Maker("outer_tracer"), {"199", "200"});
  ASSERT_TRUE(twelve);
  EXPECT_TRUE(twelve->cut);
  EXPECT_GT(twelve->ms, 590'000);
  EXPECT_LE(twelve->ms, kLongestAnimationMs);
  // 97 : 1000 closes after 349 seconds, and is traced over again until its
  // end angle an hour later: complete then, not cut.
  const auto retraced = FindLength(Maker("inner_tracer"), {"97", "1000"});
  ASSERT_TRUE(retraced);
  EXPECT_FALSE(retraced->cut);
  EXPECT_EQ(retraced->ms, 348'850);

  // An "OK" that fails has no animation; nor has one that is stopped.
  EXPECT_FALSE(FindLength(Maker("inner_tracer"), {"1", "0"}));
  EXPECT_FALSE(FindLength(Maker("inner_tracer"), {"x", "3"}));
  EXPECT_FALSE(FindLength(Maker("outer_tracer"), {"99", "100"}, [] { return false; }));
}

class Frames : public ::testing::TestWithParam<Example> {};

// The driver's GIF decoded again: every frame is the program's picture at
// the moment the frame begins, frames come at most 50 a second, the last at
// the end of the animation, and the loop lasts that plus the pause on the
// finished picture. Three of them are also the driver's own PNGs.
TEST_P(Frames, AreTheDriversPicturesAtTheirMoments) {
  const Example& example = GetParam();
  TemporaryFolder folder;
  const std::string gif = (folder / "x.gif").string();
  const DriverRun run = Drive(example.program, Typed(example.inputs) + "gif " + gif + "\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto length = FindLength(Maker(example.program), example.inputs);
  ASSERT_TRUE(length);

  // A frame that begins after the end shows the end.
  const auto moment = [&](long long start) { return std::min(start, length->ms); };
  Alongside alongside(example.program, example.inputs);
  std::map<long long, QImage> kept;  // the first, the middle and the last
  long long mismatch = -1;
  const Decoded decoded = Decode(gif, [&](std::size_t k, const QImage& frame, long long start) {
    if (k == 0) kept[0] = frame;
    if (start <= length->ms / 2) kept[1] = frame;
    if (mismatch < 0 && !(frame == RasterImage(alongside.At(moment(start))))) mismatch = start;
  });
  EXPECT_EQ(mismatch, -1) << "the frame at " << mismatch << " ms";
  ASSERT_GT(decoded.starts.size(), 1u);
  kept[2] = decoded.last;
  EXPECT_EQ(run.Last(), "gif " + std::to_string(decoded.starts.size()) + " frames " + std::to_string(length->ms) + " ms");
  EXPECT_EQ(decoded.loops, -1);  // for ever
  EXPECT_GE(decoded.starts.back(), length->ms);
  EXPECT_LT(decoded.starts.back(), length->ms + kFrameGapMs);
  EXPECT_EQ(decoded.total, length->ms + kHoldMs);
  for (std::size_t k = 1; k < decoded.starts.size(); ++k) {
    EXPECT_GE(decoded.starts[k] - decoded.starts[k - 1], kFrameGapMs) << k;
  }

  // The middle frame is the last that begins by half the length.
  const long long middle = *std::prev(std::upper_bound(decoded.starts.begin(), decoded.starts.end(), length->ms / 2));
  const long long moments[] = {0, moment(middle), moment(decoded.starts.back())};
  std::string script = Typed(example.inputs);
  for (int i = 0; i < 3; ++i) {
    script += "wait " + std::to_string(moments[i] - (i > 0 ? moments[i - 1] : 0)) + "\npng " +
              (folder / std::to_string(i)).string() + "\n";
  }
  ASSERT_EQ(Drive(example.program, script).status, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(kept[i] == QImage(QString::fromStdString((folder / std::to_string(i)).string()), "png")
                               .convertToFormat(QImage::Format_RGB32))
        << "at " << moments[i] << " ms";
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, Frames,
                         ::testing::Values(Example{"inner_tracer", {"1", "3"}}, Example{"line_roller", {"2", "1"}},
                                           Example{"wheel_animator", {}}, Example{"outer_roller", {"1", "2"}},
                                           Example{"outer_pen_tracer", {"1", "2", "3", "2"}}),
                         [](const auto& info) { return info.param.program; });

// At another resolution every frame is the drawing made again at that
// ratio, also where a stroke paints over pixels the raster already had in
// its colour, or in white over the wheel of the tick before.
TEST(FramesAtAnotherRatio, AreTheDrawingAtThatRatioAtTheirMoments) {
  for (const Example& example : {Example{"inner_roller", {"1", "4"}}, Example{"wheel_animator", {}},
                                 Example{"inner_tracer", {"1", "3"}}}) {
    for (const double ratio : {1.5, 2.0}) {
      const auto length = FindLength(Maker(example.program), example.inputs);
      ASSERT_TRUE(length);
      const Animation animation = MakeAnimation(Maker(example.program), example.inputs, length->ms, ratio);
      DeviceImage device;
      Alongside alongside(example.program, example.inputs, &device);
      device.Rebuild(*alongside.quiet.Surface(), *alongside.quiet.Form().Record(), ratio);
      long long mismatch = -1;
      const Decoded decoded = Decode(animation.gif, [&](std::size_t, const QImage& frame, long long start) {
        if (mismatch >= 0) return;
        alongside.At(std::min(start, length->ms));
        QImage expected = device.Image().convertToFormat(QImage::Format_RGB32);
        expected.setDevicePixelRatio(1);
        if (!(frame == expected)) mismatch = start;
      });
      EXPECT_EQ(int(decoded.starts.size()), animation.frames) << Name(example);
      EXPECT_EQ(decoded.last.size(), device.Image().size());
      EXPECT_EQ(mismatch, -1) << Name(example) << " at " << ratio << ", the frame at " << mismatch << " ms";
    }
  }
}

TEST(ScriptGif, RunsForTheSecondsAskedAndFromTheInputsOfTheLastOk) {
  TemporaryFolder folder;
  const std::string gif = (folder / "two seconds.gif").string();
  // Typing after "OK" changes nothing: the figure is still 1 : 3's.
  const DriverRun two = Drive("inner_tracer", Typed({"1", "3"}) + "type Edit1 \"2\"\ngif " + gif + "  2\n");
  ASSERT_EQ(two.status, 0) << two.errors;
  const Decoded decoded = Decode(gif);
  EXPECT_EQ(decoded.total, 2000 + kHoldMs);
  EXPECT_EQ(two.Last(), "gif " + std::to_string(decoded.starts.size()) + " frames 2000 ms");
  const Decoded shorter = Decode(MakeAnimation(Maker("inner_tracer"), {"1", "3"}, 2000).gif);
  EXPECT_EQ(shorter.starts, decoded.starts);
  EXPECT_TRUE(shorter.last == decoded.last);

  const DriverRun cut = Drive("outer_tracer", Typed({"199", "200"}) + "gif " + gif + "\n");
  EXPECT_EQ(cut.status, 0);
  EXPECT_NE(cut.Last().find(" ms cut"), std::string::npos) << cut.Last();
}

TEST(ScriptGifAndPdf, StopWithTheLineWhereTheyCannotBeMade) {
  struct Case {
    std::string script, error;
  };
  const std::string ok = Typed({"1", "3"});
  // Where a faulty driver would write, nothing is left behind.
  TemporaryFolder folder;
  const std::string x = (folder / "x").string();
  const std::vector<Case> cases = {
      {"gif " + x + ".gif\n", "line 1: no figure to animate: Button1 has drawn none"},
      {"type Edit1 \"x\"\nclick Button1\ngif " + x + ".gif\n",
       "line 3: no figure to animate: Button1 has drawn none"},
      {ok + "click Button3\ngif " + x + ".gif\n", "line 5: no figure to animate: Button1 has drawn none"},
      {ok + "gif " + x + ".gif 601\n", "line 4: seconds must be a whole number from 0 to 600, not '601'"},
      {ok + "gif\n", "line 4: gif needs a file name"},
      {ok + "gif /dev/full\n", "line 4: cannot write /dev/full: No space left on device"},
      {"pdf " + x + ".pdf\n", "line 1: the surface does not exist yet"},
      {ok + "pdf\n", "line 4: pdf needs a file name"},
      {ok + "pdf /dev/full\n", "line 4: cannot write /dev/full: No space left on device"},
  };
  for (const Case& c : cases) {
    const DriverRun run = Drive("inner_tracer", c.script + "state\n");
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_EQ(run.errors, c.error + "\n") << c.script;
    EXPECT_EQ(run.log.find("TraceAngle"), std::string::npos) << c.script;  // stopped there
  }
  // Without a way to make a second program the driver cannot animate.
  auto program = MakeProgram("inner_tracer");
  std::istringstream in(ok + "gif " + x + ".gif\n");
  std::ostringstream log, errors;
  EXPECT_EQ(RunScript(*program, "inner_tracer", in, log, errors), 2);
  EXPECT_EQ(errors.str(), "line 4: this driver cannot run a second program for the animation\n");
  EXPECT_TRUE(FilesIn(folder.Path()).empty());
}

// A disk that fills up while the file is written: the earlier file stays,
// and none appears where there was none.
TEST(ScriptGifAndPdf, AFileThatDoesNotFitLeavesTheEarlierOne) {
  for (const std::string command : {"gif", "pdf"}) {
    for (const bool earlier : {true, false}) {
      TemporaryFolder folder;
      const auto file = folder / ("x." + command);
      if (earlier) Put(file, "the earlier file");
      DriverRun run;
      {
        FullDisk disk(512);  // less than either file needs
        run = Drive("inner_tracer", Typed({"1", "3"}) + command + " " + file.string() + "\n");
      }
      EXPECT_EQ(run.status, 2) << command;
      EXPECT_EQ(run.errors, "line 4: cannot write " + file.string() + ": File too large\n") << command;
      EXPECT_EQ(FilesIn(folder.Path()), earlier ? std::set<std::string>{"x." + command} : std::set<std::string>{});
      if (earlier) {
        EXPECT_EQ(Contents(file), "the earlier file") << command;
      }
    }
  }
}

TEST(ScriptGif, ALastWordOfDigitsIsTheSeconds) {
  const FormLayout& layout = MakeProgram("inner_tracer")->Layout();
  struct Case {
    std::string line, file;
    long long seconds;
  };
  for (const Case& c : std::vector<Case>{{"gif x.gif", "x.gif", -1},
                                         {"gif x.gif 0", "x.gif", 0},
                                         {"gif a b.gif \t 600 # ten minutes", "a b.gif", 600},
                                         {"gif 12", "12", -1},
                                         {"gif x.gif 5s", "x.gif 5s", -1}}) {
    const LineRead read = ReadStep(c.line, layout);
    ASSERT_TRUE(read.step) << c.line << ": " << read.error;
    EXPECT_EQ(read.step->kind, StepKind::Picture);
    EXPECT_EQ(read.step->format, PictureFormat::Gif);
    EXPECT_EQ(read.step->text, c.file) << c.line;
    EXPECT_EQ(read.step->count, c.seconds) << c.line;
  }
}

TEST(PageLine, NamesTheFigureWithItsRatiosAsTyped) {
  struct Case {
    std::string program;
    std::vector<std::string> inputs;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"inner_tracer", {"1", "3"}, "Hypocykloida, r : a = 1 : 3"},
      {"line_tracer", {" 2 ", "01"}, "Cykloida, d : a = 2 : 01"},
      {"inner_pen_tracer", {"1", "4", "2", "1"}, "Hypotrochoida, r : a = 1 : 4, d : r = 2 : 1"},
      {"outer_pen_tracer", {"1", "2", "3", "2"}, "Epitrochoida, r : a = 1 : 2, d : r = 3 : 2"},
      {"wheel_animator", {}, "Cykloida - animace"},
  };
  for (const Case& c : cases) EXPECT_EQ(PageLine(MakeProgram(c.program)->Layout(), c.inputs), c.line);
}

std::string Output(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  pclose(pipe);
  return output;
}

// The image white inside `area`.
QImage Whitened(QImage image, const QRect& area) {
  for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y) {
    for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x) {
      image.setPixel(x, y, 0xffffffff);
    }
  }
  return image;
}

// The page's PDF rendered back without smoothing, at twice the resolution
// where a pixel of the picture is one of the surface, agrees within a
// pixel of the surface with the window at 200 %, both drawn through the
// program's real points, for the finished picture of every program's
// example; it holds vectors, not an image, and the figure's words above and
// under the picture, never beside or over it.
TEST(Page, RenderedBackAgreesWithTheWindowWithinAPixel) {
  // Two pixels of the page to one of the surface: a renderer that does not
  // smooth puts even the thinnest stroke on whole pixels of its own.
  constexpr int kPageScale = 2;
  for (const ProgramEntry& entry : Programs()) {
    const Example example{entry.name, entry.inputs};
    DeviceImage device;
    Alongside drawn(example.program, example.inputs, &device);
    device.Rebuild(*drawn.quiet.Surface(), *drawn.quiet.Form().Record(), kPageScale);
    const Canvas& canvas = drawn.At(entry.ticks * drawn.step);
    const QSize size(canvas.ClientWidth(), canvas.ClientHeight());
    const SheetWords words = WordsOnSheet(drawn.quiet.Form());
    const PdfPage page = MakePdf(*drawn.quiet.Form().Record(), size, words, SheetFor(size));
    ASSERT_FALSE(page.pdf.isEmpty());
    EXPECT_FALSE(page.pdf.contains("/Subtype /Image")) << Name(example);
    TemporaryFolder folder;
    Put(folder / "page.pdf", page.pdf.toStdString());

    const double dpi = kPageScale * 72.0 * size.width() / page.picture.width();
    const std::string render = "pdftoppm -r " + std::to_string(dpi) + " -aa no -aaVector no -png -singlefile '" +
                               (folder / "page.pdf").string() + "' '" + (folder / "page").string() + "'";
    ASSERT_EQ(std::system(render.c_str()), 0) << render;
    const QImage rendered =
        QImage(QString::fromStdString((folder / "page.png").string())).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(rendered.isNull());
    const QRect where(QPoint(int(std::lround(page.picture.left() * dpi / 72)), int(std::lround(page.picture.top() * dpi / 72))),
                      size * kPageScale);
    // Where a stroke meets the surface's edge nearly along it, a shift of
    // less than a pixel across moves the cut by more along the edge: the
    // outermost two pixels of the surface are looked for, not at.
    const QImage picture = rendered.copy(where);
    QImage window = device.Image();
    window.setDevicePixelRatio(1);
    EXPECT_EQ(Stray(window, picture, 1, 2 * kPageScale, {}, kPageScale), QPoint(-1, -1))
        << Name(example) << ", window to page";
    EXPECT_EQ(Stray(picture, window, 1, 2 * kPageScale, {}, kPageScale), QPoint(-1, -1))
        << Name(example) << ", page to window";
    // The words above the picture and under it, nothing beside it (the cut
    // at the surface's edge may fall a pixel further out).
    const QImage rest = Whitened(rendered, where.adjusted(-1, -1, 1, 1));
    int above = -1, below = rest.height(), beside = 0;
    for (int y = 0; y < rest.height(); ++y) {
      for (int x = 0; x < rest.width(); ++x) {
        if (!Drawn(rest.pixel(x, y))) continue;
        if (y < where.top() - 1) above = std::max(above, y);
        else if (y > where.bottom() + 1) below = std::min(below, y);
        else ++beside;
      }
    }
    EXPECT_EQ(beside, 0) << Name(example);
    // As large as the page allows between them: as wide as the page, or
    // within a line of the words above and of those under it (or the
    // page's foot).
    const QRectF printable = SheetFor(size).paintRect(QPageLayout::Point);
    const double text = 16;  // points, a line of 11 or 14 points
    const double top = page.picture.top(), bottom = page.picture.bottom();
    const double words_above = above < 0 ? printable.top() : (above + 1) * 72 / dpi;
    const double words_below = below == rest.height() ? printable.bottom() : below * 72 / dpi;
    EXPECT_TRUE(std::abs(page.picture.width() - printable.width()) < 0.5 ||
                (top - words_above < text && words_below - bottom < text))
        << Name(example);
    EXPECT_NEAR(page.picture.center().x(), printable.center().x(), 0.5) << Name(example);
    std::string said = words.heading;
    for (const std::string& line : words.equations) said += " " + line;
    if (!words.sentence.empty()) said += " " + words.sentence;
    EXPECT_EQ(Output("pdftotext '" + (folder / "page.pdf").string() + "' - | tr -s ' \\n\\f' ' ' | sed 's/ *$//'"),
              said)
        << Name(example);
  }
}

TEST(ScriptPdf, WritesThePageOfTheFigureOnTheSurface) {
  TemporaryFolder folder;
  const std::string pdf = (folder / "page.pdf").string();
  const DriverRun run = Drive("inner_pen_tracer", Typed({"1", "4", "2", "1"}) + "wait 14400\ntype Edit3 \"3\"\npdf " + pdf + "\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(Output("pdftotext '" + pdf + "' - | sed '/^\\s*$/d'"),
            "Hypotrochoida, r : a = 1 : 4, d : r = 2 : 1\n"
            "Rovnice popisující pohyb po prodloužené (zkrácené) hypocykloidě - hypotrochoidě je dána vztahy\n"
            "x = (a-r)*cos(r/a*t) + d*cos((a-r)/r*t),\ny = (a-r)*sin(r/a*t) - d*sin((a-r)/r*t),\n"
            "kde a je poloměr stojící kružnice, r je poloměr odvalující se kružnice.\n"
            "Hypotrochoida r : a = 1 : 4, d : r = 2 : 1: 13 smyček, uzavře se po 1 oběhu odvalující se kružnice.\n");
  EXPECT_NE(Output("pdfinfo '" + pdf + "'").find("595 x 842 pts (A4)"), std::string::npos);
}

}  // namespace
}  // namespace roulettes::testing
