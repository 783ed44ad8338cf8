// The module's entry points, called by the pages: one program per page,
// opened by name, then its events; and the launcher's pictures. Texts go
// out as JSON or plain lines, pictures as RGBA bytes in the module's memory,
// valid until the next call.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "programs/Programs.h"
#include "shell/headless/QuietRun.h"
#include "shell/headless/TimerClock.h"
#include "shell/picture/SvgText.h"
#include "web/WebForm.h"

using namespace roulettes;

namespace {

std::unique_ptr<WebForm> page;
std::string text;  // the last text handed out
std::vector<std::int32_t> numbers;
std::vector<std::uint32_t> picture;

std::string Json(const std::string& value) {
  std::string quoted = "\"";
  for (const char c : value) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Image: return "Image";
    case ControlKind::Label: return "Label";
    case ControlKind::GroupBox: return "GroupBox";
    case ControlKind::Edit: return "Edit";
    case ControlKind::Button: return "Button";
    case ControlKind::Timer: return "Timer";
  }
  return "";
}

std::string LayoutJson(const FormLayout& layout) {
  std::string json = "{\"caption\":" + Json(layout.caption) + ",\"width\":" + std::to_string(layout.ClientWidth()) +
                     ",\"height\":" + std::to_string(layout.ClientHeight()) +
                     ",\"fontHeight\":" + std::to_string(layout.font_height) + ",\"controls\":[";
  for (std::size_t i = 0; i < layout.controls.size(); ++i) {
    const Control& c = layout.controls[i];
    json += std::string(i ? "," : "") + "{\"kind\":\"" + KindName(c.kind) + "\",\"name\":" + Json(c.name) +
            ",\"parent\":" + Json(c.parent) + ",\"left\":" + std::to_string(c.left) +
            ",\"top\":" + std::to_string(c.top) + ",\"width\":" + std::to_string(c.width) +
            ",\"height\":" + std::to_string(c.height) + ",\"caption\":" + Json(c.caption) +
            ",\"fontHeight\":" + std::to_string(c.font.height) + ",\"red\":" + (c.font.red ? "true" : "false") +
            ",\"bold\":" + (c.font.bold ? "true" : "false") + ",\"interval\":" + std::to_string(c.interval) +
            ",\"enabled\":" + (c.enabled ? "true" : "false") + "}";
  }
  json += "],\"tabChain\":[";
  const auto chain = layout.TabChain();
  for (std::size_t i = 0; i < chain.size(); ++i) json += std::string(i ? "," : "") + Json(chain[i]->name);
  return json + "]}";
}

const std::int32_t* Numbers(std::vector<std::int32_t> values) {
  numbers = std::move(values);
  return numbers.data();
}

}  // namespace

extern "C" {

// The program of this name on the page; false for an unknown name.
EMSCRIPTEN_KEEPALIVE int rw_open(const char* program) {
  auto made = MakeProgram(program);
  if (!made) return 0;
  page = std::make_unique<WebForm>(std::move(made));
  return 1;
}

EMSCRIPTEN_KEEPALIVE const char* rw_layout() {
  text = LayoutJson(page->Form().Layout());
  return text.c_str();
}

EMSCRIPTEN_KEEPALIVE void rw_activate() { page->Form().FormActivate(); }

EMSCRIPTEN_KEEPALIVE void rw_type(const char* field, const char* typed) { page->Type(field, typed); }

EMSCRIPTEN_KEEPALIVE int rw_click(const char* button) { return page->Form().Click(button); }

EMSCRIPTEN_KEEPALIVE void rw_tick(const char* timer) { page->Form().TimerTick(timer); }

EMSCRIPTEN_KEEPALIVE void rw_slice() { page->Form().DrawSlice(); }

EMSCRIPTEN_KEEPALIVE int rw_drawing() { return page->Form().IsDrawing(); }

// The close question's answer: 0 yes, 1 no, 2 neither.
EMSCRIPTEN_KEEPALIVE void rw_close_answer(int answer) { page->CloseAnswer(Answer(answer)); }

EMSCRIPTEN_KEEPALIVE void rw_set_scale(int scale) { page->SetScale(scale); }

// {left, top, width, height, RGBA address}; width 0 when nothing changed.
EMSCRIPTEN_KEEPALIVE const std::int32_t* rw_frame() {
  const Frame frame = page->TakeFrame();
  return Numbers({frame.left, frame.top, frame.width, frame.height,
                  std::int32_t(reinterpret_cast<std::uintptr_t>(frame.rgba))});
}

// The surface's own pixels, RGBA; null before it exists.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* rw_raster() { return page->Raster(); }

// The program's variables, "NAME VALUE" a line.
EMSCRIPTEN_KEEPALIVE const char* rw_state() {
  text.clear();
  for (const auto& [name, value] : page->Form().Program().State()) {
    char number[40];
    std::snprintf(number, sizeof number, "%.17g", value);
    text += std::string(name) + " " + number + "\n";
  }
  return text.c_str();
}

// The base of the picture's record as RGBA, or null when it has none.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* rw_record_base() {
  const PictureRecord* record = page->Form().Record();
  if (!record || record->Base().empty()) return nullptr;
  picture.resize(record->Base().size());
  std::transform(record->Base().begin(), record->Base().end(), picture.begin(), Rgba);
  return reinterpret_cast<const std::uint8_t*>(picture.data());
}

// The picture as SVG; empty before the surface exists.
EMSCRIPTEN_KEEPALIVE const char* rw_svg(const char* base_href) {
  const PictureRecord* record = page->Form().Record();
  const Control* image = page->Form().Layout().Find(kImage);
  text = record ? SvgText(*record, image->width, image->height, base_href) : "";
  return text.c_str();
}

// Every registered program in the suite's order: name, the launcher's
// caption, the window's caption, and its example: the inputs, and how long
// its timers run until the picture is complete, in milliseconds.
EMSCRIPTEN_KEEPALIVE const char* rw_programs() {
  text = "[";
  for (const ProgramEntry& entry : Programs()) {
    const auto program = entry.make();
    std::string inputs;
    for (const std::string& input : entry.inputs) inputs += (inputs.empty() ? "" : ",") + Json(input);
    text += std::string(text.size() > 1 ? "," : "") + "{\"program\":" + Json(entry.name) +
            ",\"caption\":" + Json(entry.caption) + ",\"title\":" + Json(program->Layout().caption) +
            ",\"inputs\":[" + inputs + "],\"wait\":" +
            std::to_string(entry.ticks * ShortestInterval(program->Layout())) + "}";
  }
  text += "]";
  return text.c_str();
}

// The launcher's picture of a program: its example run to the end, as
// {width, height, RGBA address}.
EMSCRIPTEN_KEEPALIVE const std::int32_t* rw_tile(const char* name) {
  const ProgramEntry* entry = FindProgram(name);
  if (!entry) return Numbers({0, 0, 0});
  const auto program = entry->make();
  const QuietResult run = RunQuietly(*program, entry->inputs, entry->ticks);
  const Canvas& surface = run.surface;
  picture.resize(std::size_t(surface.ClientWidth()) * surface.ClientHeight());
  std::transform(surface.Bits(), surface.Bits() + picture.size(), picture.begin(), Rgba);
  return Numbers({surface.ClientWidth(), surface.ClientHeight(),
                  std::int32_t(reinterpret_cast<std::uintptr_t>(picture.data()))});
}

}  // extern "C"
