// The record of the surface's picture: replayed, it gives the raster again,
// and it stays small however long the timers run.
#include <gtest/gtest.h>

#include <map>

#include "PictureRecord.h"
#include "Registry.h"
#include "Unit1.h"

namespace roulettes {
namespace {

// Types fixed texts into the fields and answers nothing.
class QuietHost : public FormHost {
 public:
  explicit QuietHost(std::map<std::string, std::string> fields) : fields_(std::move(fields)) {}
  std::string FieldText(const std::string& field) override { return fields_[field]; }
  void SetFieldText(const std::string& field, const std::string& text) override { fields_[field] = text; }
  void SetFocus(const std::string&) override {}
  void SetImageVisible(bool) override {}
  void RepaintImage() override {}
  void SetButtonEnabled(const std::string&, bool) override {}
  void Close() override {}
  void ShowMessage(const std::string&) override {}
  Answer Confirm(const std::string&) override { return Answer::No; }
  void ShowError(const std::string&) override {}

 private:
  std::map<std::string, std::string> fields_;
};

struct ProgramRun {
  const char* program;
  std::map<std::string, std::string> fields;
  int rounds;  // of every timer, each round one tick of each
};

// The canvas that the record's base, start state and calls make.
Canvas Replay(const PictureRecord& record, int width, int height) {
  Canvas canvas(width, height);
  canvas.Load(record.Base(), record.StartState());
  for (const DrawCall& call : record.Calls()) canvas.Apply(call);
  return canvas;
}

bool SamePixels(const Canvas& a, const Canvas& b) {
  const std::size_t n = std::size_t(a.ClientWidth()) * a.ClientHeight();
  return std::equal(a.Bits(), a.Bits() + n, b.Bits());
}

void RunRounds(TForm1& form, int rounds) {
  for (int i = 0; i < rounds; ++i) {
    for (const Control* timer : form.Layout().Timers()) form.TimerTick(timer->name);
  }
}

TEST(PictureRecord, ReplayedItGivesEachProgramsRasterAgain) {
  const std::vector<ProgramRun> runs = {
      {"inner_tracer", {{"Edit1", "1"}, {"Edit2", "3"}}, 1200},
      {"inner_roller", {{"Edit1", "1"}, {"Edit2", "4"}}, 20},
      {"inner_pen_tracer", {{"Edit1", "1"}, {"Edit2", "3"}, {"Edit3", "2"}, {"Edit4", "1"}}, 900},
      {"outer_tracer", {{"Edit1", "1"}, {"Edit2", "2"}}, 800},
      {"outer_roller", {{"Edit1", "2"}, {"Edit2", "1"}}, 60},
      {"outer_pen_tracer", {{"Edit1", "1"}, {"Edit2", "1"}, {"Edit3", "2"}, {"Edit4", "1"}}, 500},
      {"line_tracer", {{"Edit1", "3"}, {"Edit2", "2"}}, 1300},
      {"line_roller", {{"Edit1", "2"}, {"Edit2", "1"}}, 25},
      {"wheel_animator", {}, 300},
  };
  for (const ProgramRun& run : runs) {
    auto program = MakeProgram(run.program);
    QuietHost host(run.fields);
    TForm1 form(*program, host);
    form.FormActivate();
    form.Button1Click();
    RunRounds(form, run.rounds);
    const Canvas& canvas = form.GetCanvas();
    EXPECT_TRUE(SamePixels(Replay(*form.Record(), canvas.ClientWidth(), canvas.ClientHeight()), canvas))
        << run.program;
  }
}

TEST(PictureRecord, RepeatedTicksAreKeptOnceAndNewInputStartsAfresh) {
  for (const ProgramRun& run : {ProgramRun{"inner_tracer", {{"Edit1", "1"}, {"Edit2", "3"}}, 1100},
                         ProgramRun{"wheel_animator", {}, 260}, ProgramRun{"outer_roller", {{"Edit1", "1"}, {"Edit2", "1"}}, 14}}) {
    auto program = MakeProgram(run.program);
    QuietHost host(run.fields);
    TForm1 form(*program, host);
    form.FormActivate();
    form.Button1Click();
    RunRounds(form, run.rounds);
    const std::size_t finished = form.Record()->Size();
    RunRounds(form, 5000);
    EXPECT_EQ(form.Record()->Size(), finished) << run.program;
    if (form.Layout().Find("Button3")) {
      form.Button3Click();
      EXPECT_TRUE(form.Record()->Base().empty());
      ASSERT_EQ(form.Record()->Calls().size(), 1u) << run.program;
      EXPECT_EQ(form.Record()->Calls()[0].kind, Call::FillRect);
    }
  }
}

TEST(PictureRecord, PastItsLimitThePictureSoFarBecomesTheBase) {
  Canvas canvas(40, 30);
  PictureRecord record(canvas, 10);
  canvas.AddListener(&record);
  canvas.SetPenWidth(3);
  for (int i = 0; i < 7; ++i) {
    canvas.SetPenColor(i % 2 ? clRed : clBlue);
    canvas.LineTo(5 * i, 29 - 4 * i);
  }
  canvas.SetBrushStyle(bsClear);
  canvas.Ellipse(3, 3, 30, 20);
  EXPECT_FALSE(record.Base().empty());
  EXPECT_LE(record.Size(), 10u);
  EXPECT_TRUE(SamePixels(Replay(record, 40, 30), canvas));
  EXPECT_EQ(Replay(record, 40, 30).State(), canvas.State());
}

}  // namespace
}  // namespace roulettes
