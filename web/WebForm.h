#pragma once
// The front end of one program on a web page: a FormHost whose controls,
// dialogs and slices are the page's, reached through the page's `host`
// object, and the surface as the RGBA rectangles the page puts into its
// <canvas>. The page keeps the fields' texts here as they are typed, tells
// how much time has passed, shows the boxes and forwards every event;
// everything the program does goes through TForm1, and the timers through
// the module's PacedClock, which also decides pause, step and tempo. The
// boxes do not wait: the message and error boxes end their handler anyway,
// and each answer comes back later to the form, which takes no press and
// holds a long drawing's slices until then, as behind the window's modal
// dialogs.
//
// On a screen denser than the surface the picture is drawn again at a whole
// multiple of its resolution (ScaledCanvas), rebuilt from the record when
// the multiple changes.
//
// The figure in words follows the form as the window's does (SurfaceWords):
// the page asks after the events it forwarded what to show and to announce.

#include <emscripten/val.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/core/Boxes.h"
#include "shell/core/CurveProgram.h"
#include "shell/core/FigureWords.h"
#include "shell/core/Form.h"
#include "shell/core/FormHost.h"
#include "shell/core/ScaledCanvas.h"
#include "shell/headless/PacedClock.h"

namespace roulettes {

// 0xffRRGGBB, as the surface keeps a pixel, to the R, G, B, A bytes of an
// ImageData, read as one little-endian word.
constexpr std::uint32_t Rgba(std::uint32_t argb) {
  return (argb & 0xff00ff00u) | ((argb >> 16) & 0xffu) | ((argb & 0xffu) << 16);
}

// The figure in words after the events since the last ask: the surface's
// words, `changed` when they differ from those last told (the first time
// too), and what to announce of the drawing's progress, if anything.
struct FigureNews {
  bool changed = false;
  ControlWords words;
  std::string announcement;
};

// A rectangle of RGBA pixels, in the coordinates of the raster shown.
struct Frame {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  const std::uint8_t* rgba = nullptr;  // null when nothing changed
};

class WebForm : public FormHost, private CanvasListener {
 public:
  // `title` captions the message and error boxes. With `real_time` the
  // page's clock follows the real time it is told, and a timer held back
  // more than a second starts afresh; otherwise it is simulated, as the
  // script driver's.
  WebForm(std::string title, std::unique_ptr<CurveProgram> program, emscripten::val host, bool real_time);

  TForm1& Form() { return form_; }
  // Text typed into a field, which the page reports as it changes.
  void Type(const std::string& field, const std::string& text) { fields_[field] = text; }
  // A box was closed with this answer.
  void Answered(Answer answer) { form_.BoxAnswered(answer); }
  // The turn of the slice last asked for.
  void Slice() { form_.DrawSlice(); }
  // `ms` more have passed: every tick due by then, in order.
  void PassTime(double ms);
  // Milliseconds until the next tick falls due; infinite while none will.
  double UntilNextTick() const;
  // A figure from a link, at the tempo it asks for (TForm1::OpenFigureLink).
  bool OpenFigureLink(const std::string& link);
  // A pace command of the table by its name ("pause", "step", "slower",
  // "faster") at the time last passed; false when it is not one or cannot
  // be done now.
  bool RunPaceCommand(const std::string& name);
  const PacedClock& Clock() const { return clock_; }
  // The resolution the surface is shown at, a whole multiple of its own.
  void SetScale(int scale);
  // What changed on the raster shown since the last frame; all of it the
  // first time and after a change of scale.
  Frame TakeFrame();
  // The surface's own pixels, RGBA, all of them; null before it exists.
  const std::uint8_t* Raster();
  // Asked after the events the page forwarded, ticks included.
  FigureNews FollowFigure();

  // FormHost
  std::string FieldText(const std::string& field) override { return fields_[field]; }
  void SetFieldText(const std::string& field, const std::string& text) override;
  void SetFocus(const std::string& control) override;
  void SetImageVisible(bool visible) override;
  void SurfaceMade(Canvas& surface, const PictureRecord& record) override;
  void RepaintImage() override;
  void SetButtonEnabled(const std::string& button, bool enabled) override;
  void EndProgram() override;
  bool BoxesWait() const override { return false; }
  void ShowMessage(const std::string& text) override;
  Answer Confirm(const std::string& text) override;
  void ShowError(const std::string& text) override;
  std::chrono::microseconds SliceTime() const override;
  void ScheduleSlice() override;

 private:
  void CanvasCall(const DrawCall& call, const Rect& changed) override;
  const Canvas& Shown();
  void ShowBox(const Box& box);

  std::string title_;
  std::unique_ptr<CurveProgram> program_;
  emscripten::val host_;
  TForm1 form_;
  PacedClock clock_;
  double elapsed_ = 0;  // real time told
  bool ended_ = false;
  Canvas* surface_ = nullptr;   // with its record, from the surface's first use
  const PictureRecord* record_ = nullptr;
  std::map<std::string, std::string> fields_;
  SurfaceWords surface_words_;
  bool words_told_ = false;
  DrawingProgress progress_;  // as last told
  int scale_ = 1;
  std::unique_ptr<ScaledCanvas> scaled_;
  bool whole_ = true;  // the next frame is the whole raster
  std::vector<std::uint32_t> pixels_, raster_;
};

}  // namespace roulettes
