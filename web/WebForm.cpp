#include "web/WebForm.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "shell/core/Boxes.h"
#include "shell/core/Sheet.h"
#include "shell/picture/SvgText.h"
#include "web/Views.h"

namespace roulettes {

using emscripten::val;

namespace {

bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

// The UTF-8 character that begins at `at`.
std::string_view CodePointAt(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && Continues(text[end])) ++end;
  return text.substr(at, end - at);
}

// How many UTF-16 units a JavaScript string of this UTF-8 text has.
int Utf16Length(std::string_view text) {
  int units = 0;
  for (const char byte : text) {
    if (!Continues(byte)) units += static_cast<unsigned char>(byte) >= 0xf0 ? 2 : 1;
  }
  return units;
}

}  // namespace

WebForm::WebForm(std::string title, std::unique_ptr<CurveProgram> program, val host, bool real_time)
    : program_(std::move(program)),
      host_(std::move(host)),
      live_(*program_, *this, std::move(title), real_time ? LateTicks::CaughtUp : LateTicks::Delivered) {}

void WebForm::SurfaceMade(Canvas& surface, const PictureRecord& record) {
  surface_ = &surface;
  record_ = &record;
  surface.AddListener(this);
}

void WebForm::SetScale(int scale) {
  scale = std::clamp(scale, 1, 4);
  if (scale == scale_) return;
  scale_ = scale;
  scaled_.reset();
  spare_.reset();
  whole_ = true;
  if (scale > 1 && surface_) scaled_ = std::make_unique<ScaledCanvas>(*surface_, *record_, scale);
}

void WebForm::Prepare() {
  const Control* image = live_.Form().Layout().Find(kImage);
  const int width = image->width * scale_, height = image->height * scale_;
  // Written once, so that the memory is the page's before the click.
  const std::size_t size = std::size_t(width) * height;
  std::fill_n(pixels_.Reserve(size), size, 0);
  if (scale_ > 1 && !scaled_ && !spare_) spare_.emplace(width, height);
}

void WebForm::CanvasCall(const DrawCall& call, const Rect& changed) {
  if (scale_ == 1) return;
  // The first call is also the surface's first: it was white until then.
  if (!scaled_) {
    scaled_ = spare_ ? std::make_unique<ScaledCanvas>(*surface_, scale_, std::move(*spare_))
                     : std::make_unique<ScaledCanvas>(*surface_, scale_);
    spare_.reset();
  }
  scaled_->CanvasCall(call, changed);
}

const Canvas& WebForm::Shown() {
  if (scale_ == 1) return *surface_;
  if (!scaled_) scaled_ = std::make_unique<ScaledCanvas>(*surface_, *record_, scale_);
  return scaled_->Surface();
}

PageNews WebForm::TakeNews() {
  LiveNews news = live_.News();
  sound_ = std::move(news.sound);
  return {TakeFrame(news.changed), std::move(news.words), std::move(news.announcement), std::move(news.figure),
          std::move(news.closed), sound_, std::move(news.note)};
}

Frame WebForm::TakeFrame(Rect changed) {
  if (!surface_) return {};
  const Canvas& shown = Shown();
  if (scale_ > 1) changed = scaled_->Surface().TakeDamage();
  if (whole_) changed = {0, 0, shown.ClientWidth(), shown.ClientHeight()};
  whole_ = false;
  if (changed.Empty()) return {};
  const int width = changed.right - changed.left, height = changed.bottom - changed.top;
  const std::uint32_t* first = shown.Bits() + std::size_t(changed.top) * shown.ClientWidth() + changed.left;
  return {changed.left, changed.top, width, height, RgbaPixels(first, width, height, shown.ClientWidth(), pixels_)};
}

const std::uint8_t* WebForm::Raster() {
  if (!surface_) return nullptr;
  const Canvas& canvas = *surface_;
  return RgbaPixels(canvas.Bits(), canvas.ClientWidth(), canvas.ClientHeight(), canvas.ClientWidth(), raster_);
}

std::string WebForm::Svg(Palette palette) {
  const PictureRecord* record = live_.Form().Record();
  if (!surface_ || !record) return "";
  // The page has the PNG encoder; a pixel view is read before this returns.
  const auto base = [this](const std::vector<std::uint32_t>& pixels, int width, int height) {
    PixelBuffer rgba;
    const std::uint8_t* bytes = RgbaPixels(pixels.data(), width, height, width, rgba);
    return host_.call<std::string>("pngAddress", Pixels(bytes, rgba.size()), width, height);
  };
  return SvgText(*record, surface_->ClientWidth(), surface_->ClientHeight(),
                 {PictureTitle(live_.Form()), palette, base});
}

void WebForm::SetFieldText(const std::string& field, const std::string& text) {
  fields_[field] = text;
  host_.call<void>("setFieldText", field, text);
}

void WebForm::SetFocus(const std::string& control) { host_.call<void>("setFocus", control); }

void WebForm::SetImageVisible(bool visible) { host_.call<void>("setImageVisible", visible); }

void WebForm::RepaintImage() { host_.call<void>("repaintImage"); }

void WebForm::SetButtonEnabled(const std::string& button, bool enabled) {
  host_.call<void>("setButtonEnabled", button, enabled);
}

void WebForm::EndProgram() { host_.call<void>("end"); }

Answer WebForm::ShowBox(const Box& box) {
  val buttons = val::array();
  for (const BoxButton& button : box.buttons) {
    val shown = val::object();
    shown.set("label", button.label);
    shown.set("answer", button.answer);
    // The letter that answers, and where it stands, in the page's UTF-16
    // units; none: "" and -1.
    const bool keyed = button.access < button.label.size();
    shown.set("accessKey", keyed ? std::string(CodePointAt(button.label, button.access)) : std::string());
    shown.set("accessAt", keyed ? Utf16Length(std::string_view(button.label).substr(0, button.access)) : -1);
    buttons.call<void>("push", shown);
  }
  val shown = val::object();
  shown.set("kind", box.kind);
  shown.set("caption", box.caption);
  shown.set("text", box.text);
  shown.set("buttons", buttons);
  shown.set("defaultButton", box.default_button);
  shown.set("escape", box.escape);
  host_.call<void>("showBox", shown);
  return Answer::Later;
}

void WebForm::ScheduleSlice() { host_.call<void>("scheduleSlice"); }

void WebForm::RunPicture(Command command) { host_.call<void>("runPicture", std::string(EntryOf(command).name)); }

}  // namespace roulettes
