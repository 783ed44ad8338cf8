#include "web/WebForm.h"

#include <emscripten.h>

#include <algorithm>

namespace roulettes {

namespace {

// The page's side of FormHost: Module.host, set by the page before the
// program's first event.
EM_JS(void, js_set_field_text, (const char* field, const char* text),
      { Module.host.setFieldText(UTF8ToString(field), UTF8ToString(text)); });
EM_JS(void, js_set_focus, (const char* control), { Module.host.setFocus(UTF8ToString(control)); });
EM_JS(void, js_set_image_visible, (int visible), { Module.host.setImageVisible(visible != 0); });
EM_JS(void, js_repaint_image, (), { Module.host.repaintImage(); });
EM_JS(void, js_set_button_enabled, (const char* button, int enabled),
      { Module.host.setButtonEnabled(UTF8ToString(button), enabled != 0); });
EM_JS(void, js_show_dialog, (const char* kind, const char* text),
      { Module.host.showDialog(UTF8ToString(kind), UTF8ToString(text)); });
EM_JS(void, js_end, (), { Module.host.end(); });
EM_JS(void, js_schedule_slice, (), { Module.host.scheduleSlice(); });

}  // namespace

WebForm::WebForm(std::unique_ptr<CurveProgram> program) : program_(std::move(program)), form_(*program_, *this) {}

void WebForm::SurfaceMade(Canvas& surface, const PictureRecord& record) {
  surface_ = &surface;
  record_ = &record;
  surface.AddListener(this);
}

void WebForm::CloseAnswer(Answer answer) { form_.CloseAnswered(answer); }

void WebForm::SetScale(int scale) {
  scale = std::clamp(scale, 1, 4);
  if (scale == scale_) return;
  scale_ = scale;
  scaled_.reset();
  whole_ = true;
  if (scale > 1 && surface_) scaled_ = std::make_unique<ScaledCanvas>(*surface_, *record_, scale);
}

void WebForm::CanvasCall(const DrawCall& call, const Rect& changed) {
  if (scale_ == 1) return;
  // The first call is also the surface's first: it was white until then.
  if (!scaled_) scaled_ = std::make_unique<ScaledCanvas>(*surface_, scale_);
  scaled_->CanvasCall(call, changed);
}

const Canvas& WebForm::Shown() {
  if (scale_ == 1) return *surface_;
  if (!scaled_) scaled_ = std::make_unique<ScaledCanvas>(*surface_, *record_, scale_);
  return scaled_->Surface();
}

Frame WebForm::TakeFrame() {
  if (!surface_) return {};
  const Canvas& shown = Shown();
  Rect changed = surface_->TakeDamage();
  if (scale_ > 1) changed = scaled_->Surface().TakeDamage();
  if (whole_) changed = {0, 0, shown.ClientWidth(), shown.ClientHeight()};
  whole_ = false;
  if (changed.Empty()) return {};
  const int width = changed.right - changed.left, height = changed.bottom - changed.top;
  pixels_.resize(std::size_t(width) * height);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = shown.Bits() + std::size_t(changed.top + y) * shown.ClientWidth() + changed.left;
    std::transform(row, row + width, pixels_.begin() + std::ptrdiff_t(y) * width, Rgba);
  }
  return {changed.left, changed.top, width, height, reinterpret_cast<const std::uint8_t*>(pixels_.data())};
}

const std::uint8_t* WebForm::Raster() {
  if (!surface_) return nullptr;
  const Canvas& canvas = *surface_;
  raster_.resize(std::size_t(canvas.ClientWidth()) * canvas.ClientHeight());
  std::transform(canvas.Bits(), canvas.Bits() + raster_.size(), raster_.begin(), Rgba);
  return reinterpret_cast<const std::uint8_t*>(raster_.data());
}

void WebForm::SetFieldText(const std::string& field, const std::string& text) {
  fields_[field] = text;
  js_set_field_text(field.c_str(), text.c_str());
}

void WebForm::SetFocus(const std::string& control) { js_set_focus(control.c_str()); }

void WebForm::SetImageVisible(bool visible) { js_set_image_visible(visible); }

void WebForm::RepaintImage() { js_repaint_image(); }

void WebForm::SetButtonEnabled(const std::string& button, bool enabled) {
  js_set_button_enabled(button.c_str(), enabled);
}

void WebForm::EndProgram() { js_end(); }

void WebForm::ShowMessage(const std::string& text) { js_show_dialog("message", text.c_str()); }

Answer WebForm::Confirm(const std::string& text) {
  js_show_dialog("confirm", text.c_str());
  return Answer::Later;
}

void WebForm::ShowError(const std::string& text) { js_show_dialog("error", text.c_str()); }

std::chrono::microseconds WebForm::SliceTime() const {
  // As the window's: room within one frame for the last piece and the
  // copy of what changed to the page.
  return std::chrono::microseconds(6000);
}

void WebForm::ScheduleSlice() { js_schedule_slice(); }

}  // namespace roulettes
