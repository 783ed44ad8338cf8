#pragma once
// The front end of one program on a web page: the LiveHost whose controls,
// boxes, slices and picture commands are the page's, reached through the
// page's `host` object, and the surface as the RGBA rectangles the page
// puts into its <canvas>. The page keeps the fields' texts here as they are
// typed, tells the real time, shows the boxes and forwards every event; the
// live form under it (LiveForm) decides everything else: the ticks, the
// commands and how they stand, the words and the announcements. The boxes
// do not wait: the message and error boxes end their handler anyway, and
// each answer comes back later to the form, which takes no press and holds
// a long drawing's slices until then, as behind the window's modal dialogs.
//
// On a screen denser than the surface the picture is drawn again at a whole
// multiple of its resolution (ScaledCanvas), rebuilt from the record when
// the multiple changes.

#include <emscripten/val.h>

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "shell/core/Colors.h"
#include "shell/core/CurveProgram.h"
#include "shell/core/ScaledCanvas.h"
#include "shell/headless/LiveForm.h"
#include "web/Views.h"

namespace roulettes {

// A rectangle of RGBA pixels, in the coordinates of the raster shown.
struct Frame {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  const std::uint8_t* rgba = nullptr;  // null when nothing changed
};

// What changed since the page last asked: the pixels shown, and the live
// form's words, announcement and sound.
struct PageNews {
  Frame frame;
  std::optional<ControlWords> words;
  std::string announcement;
  std::optional<FigureNews> figure;
  std::optional<std::string> closed;  // the figure's link
  std::span<const SoundChunk> sound;  // valid until the next call
  std::string note;                   // why a link's tempo was not taken
};

class WebForm : public LiveHost, private CanvasListener {
 public:
  // `title` captions the message and error boxes. With `real_time` the
  // page's clock follows the real time it is told, catching up on late
  // ticks as a page must (LateTicks::CaughtUp); otherwise it is simulated,
  // as the script driver's.
  WebForm(std::string title, std::unique_ptr<CurveProgram> program, emscripten::val host, bool real_time);

  LiveForm& Live() { return live_; }
  // Text typed into a field, which the page reports as it changes.
  void Type(const std::string& field, const std::string& text) { fields_[field] = text; }
  // The resolution the surface is shown at, a whole multiple of its own.
  void SetScale(int scale);
  // Makes ahead what the first frame of "OK" needs at this scale (the
  // raster at it, the frame's buffer), which the page asks for while idle,
  // so that the click need not: at a scale of 3, 12 MB each.
  void Prepare();
  // What changed since the last call; all of the raster shown the first
  // time and after a change of scale.
  PageNews TakeNews();
  // The surface's own pixels, RGBA, all of them; null before it exists.
  const std::uint8_t* Raster();
  // The picture as SVG in the palette's colours, titled with the figure's
  // sentence, its base, if any, made a PNG by the page's pngAddress;
  // empty before the surface exists.
  std::string Svg(Palette palette);

  // LiveHost
  std::string FieldText(const std::string& field) override { return fields_[field]; }
  void SetFieldText(const std::string& field, const std::string& text) override;
  void SetFocus(const std::string& control) override;
  void SetImageVisible(bool visible) override;
  void SurfaceMade(Canvas& surface, const PictureRecord& record) override;
  void RepaintImage() override;
  void SetButtonEnabled(const std::string& button, bool enabled) override;
  void EndProgram() override;
  bool BoxesWait() const override { return false; }
  Answer ShowBox(const Box& box) override;
  void ScheduleSlice() override;
  // The page makes no animation.
  bool Offers(Command command) const override { return command != Command::Animation; }
  void RunPicture(Command command) override;

 private:
  void CanvasCall(const DrawCall& call, const Rect& changed) override;
  const Canvas& Shown();
  Frame TakeFrame(Rect changed);

  std::unique_ptr<CurveProgram> program_;
  emscripten::val host_;
  LiveForm live_;
  Canvas* surface_ = nullptr;  // with its record, from the surface's first use
  const PictureRecord* record_ = nullptr;
  std::map<std::string, std::string> fields_;
  int scale_ = 1;
  std::unique_ptr<ScaledCanvas> scaled_;
  std::optional<Canvas> spare_;  // the raster at scale_, made ahead
  bool whole_ = true;            // the next frame is the whole raster
  PixelBuffer pixels_, raster_;
  std::vector<SoundChunk> sound_;
};

}  // namespace roulettes
