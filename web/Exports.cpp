// What the module offers the pages, through embind: a program's page
// (`Page`), opened by name, with its layout, its events, its commands and
// how they stand, and what changed on it (the suite's own tables are in
// SuiteExports.cpp). Pictures go out as views of RGBA bytes in the
// module's memory, valid until the next call, or as SVG text.
// Every type handed to the page, its answers and kinds too, is registered.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "programs/Programs.h"
#include "shell/core/Commands.h"
#include "shell/core/ControlWords.h"
#include "shell/core/Sheet.h"
#include "shell/core/Tempo.h"
#include "web/Views.h"
#include "web/WebForm.h"

using namespace roulettes;
using emscripten::allow_raw_pointers;
using emscripten::typed_memory_view;
using emscripten::val;

namespace {

// The program of this name on a page whose front end is `host`; null for
// an unknown name.
WebForm* Open(const std::string& program, val host, bool real_time) {
  auto made = MakeProgram(program);
  if (!made) return nullptr;
  return new WebForm(ApplicationTitle(program), std::move(made), std::move(host), real_time);
}

// What a screen reader is to say of a control or of the surface.
val WordsShown(const ControlWords& words) {
  val shown = val::object();
  shown.set("name", words.name);
  shown.set("description", words.description);
  shown.set("tooltip", words.tooltip);
  return shown;
}

// A control as the page builds it, with its words.
val ControlOf(const FormLayout& layout, const Control& c) {
  val font = val::object();
  font.set("height", c.font.height);
  font.set("red", c.font.red);
  font.set("bold", c.font.bold);
  val shown = val::object();
  shown.set("kind", c.kind);
  shown.set("name", c.name);
  shown.set("parent", c.parent);
  shown.set("left", c.left);
  shown.set("top", c.top);
  shown.set("width", c.width);
  shown.set("height", c.height);
  shown.set("caption", c.caption);
  shown.set("font", font);
  shown.set("enabled", c.enabled);
  shown.set("words", WordsShown(WordsOf(layout, c)));
  return shown;
}

// The window's caption, client size, controls, and the tab order.
val LayoutOf(WebForm& page) {
  const FormLayout& layout = page.Live().Form().Layout();
  val controls = val::array();
  for (const Control& c : layout.controls) controls.call<void>("push", ControlOf(layout, c));
  std::vector<std::string> chain;
  for (const Control* stop : layout.TabChain()) chain.push_back(stop->name);
  val shown = val::object();
  shown.set("caption", layout.caption);
  shown.set("width", layout.ClientWidth());
  shown.set("height", layout.ClientHeight());
  shown.set("fontHeight", layout.font_height);
  shown.set("controls", controls);
  shown.set("tabChain", Array(chain));
  return shown;
}

// A frame as the page puts it: {left, top, width, height, pixels}; null
// when nothing changed.
val FrameShown(const Frame& frame) {
  if (!frame.rgba) return val::null();
  val shown = val::object();
  shown.set("left", frame.left);
  shown.set("top", frame.top);
  shown.set("width", frame.width);
  shown.set("height", frame.height);
  shown.set("pixels", Pixels(frame.rgba, std::size_t(frame.width) * frame.height));
  return shown;
}

// The surface's own pixels; null before it exists.
val RasterOf(WebForm& page) {
  const Control* image = page.Live().Form().Layout().Find(kImage);
  return Pixels(page.Raster(), std::size_t(image->width) * image->height);
}

// The picture as SVG, in the screen's colours; empty before the surface
// exists.
std::string SvgOf(WebForm& page) { return page.Svg(Palette::Screen); }

// The printed page's figure and words: {heading, equations, sentence, svg
// (in the paper's colours; empty before the surface exists)}.
val SheetOf(WebForm& page) {
  const SheetWords words = WordsOnSheet(page.Live().Form());
  val sheet = val::object();
  sheet.set("heading", words.heading);
  sheet.set("equations", Array(words.equations));
  sheet.set("sentence", words.sentence);
  sheet.set("svg", page.Svg(Palette::Paper));
  return sheet;
}

// The program's variables by name.
val StateOf(WebForm& page) {
  val state = val::object();
  for (const auto& [name, value] : page.Live().Form().Program().State()) state.set(std::string(name), value);
  return state;
}

// A figure begun: {ratios: {"r:a": "2:7", ...}, sentence, link}.
val FigureShown(const FigureNews& figure) {
  val ratios = val::object();
  for (const auto& [key, value] : figure.ratios) ratios.set(key, value);
  val shown = val::object();
  shown.set("ratios", ratios);
  shown.set("sentence", figure.sentence);
  shown.set("link", figure.link);
  return shown;
}

// What changed since the page last asked: {frame (null when no pixel did),
// words (null unless they changed), announcement, figure (null unless one
// was begun), closed (the link of a figure whose curve closed, or null),
// sound: [{at (its first frame), samples (Int16Array, left and right)}],
// note (why a link's tempo was not taken, or "")}; null when nothing did.
val NewsOf(WebForm& page) {
  const PageNews news = page.TakeNews();
  if (!news.frame.rgba && !news.words && news.announcement.empty() && !news.figure && !news.closed &&
      news.sound.empty() && news.note.empty()) {
    return val::null();
  }
  val sound = val::array();
  for (const SoundChunk& chunk : news.sound) {
    val shown = val::object();
    shown.set("at", double(chunk.at));
    shown.set("samples", val(typed_memory_view(chunk.samples.size(), chunk.samples.data())));
    sound.call<void>("push", shown);
  }
  val shown = val::object();
  shown.set("frame", FrameShown(news.frame));
  shown.set("words", news.words ? WordsShown(*news.words) : val::null());
  shown.set("announcement", news.announcement);
  shown.set("figure", news.figure ? FigureShown(*news.figure) : val::null());
  shown.set("closed", news.closed ? val(*news.closed) : val::null());
  shown.set("sound", sound);
  shown.set("note", news.note);
  return shown;
}

bool Activate(WebForm& page) { return page.Live().Form().FormActivate(); }
bool Click(WebForm& page, const std::string& button) { return page.Live().Form().Click(button); }
bool KeyPress(WebForm& page, const std::string& control, Key key, bool repeat) {
  return page.Live().Form().KeyPress(control, key, repeat);
}
void Answered(WebForm& page, Answer answer) { page.Live().Form().BoxAnswered(answer); }
void Slice(WebForm& page) { page.Live().Form().DrawSlice(); }
bool StillDrawing(WebForm& page) { return page.Live().Form().IsDrawing(); }

// `now`: real milliseconds since the page opened its program, or the
// simulated clock's. The next tick's time is Infinity while none will come.
void TellTime(WebForm& page, double now) { page.Live().RunTo(now); }
double NextTick(WebForm& page) { return page.Live().NextDue(); }
bool OpenFigureLink(WebForm& page, const std::string& link, double now) { return page.Live().OpenLink(link, now); }

// A command of the table by name: the pace's run here, the picture's handed
// to the host's runPicture; false when it is none or cannot be chosen now.
bool RunCommand(WebForm& page, const std::string& name, double now) {
  const auto command = CommandNamed(name);
  return command && page.Live().Run(*command, now);
}

// How the window stands, in one answer: {pace ("Rychlost 2×"), link ("" with
// no figure on show), commands: per name {shown, enabled, checked}}.
val StatusOf(WebForm& page) {
  const LiveStatus status = page.Live().Status();
  val commands = val::object();
  for (std::size_t i = 0; i < Commands().size(); ++i) {
    val shown = val::object();
    shown.set("shown", status.commands[i].shown);
    shown.set("enabled", status.commands[i].enabled);
    shown.set("checked", status.commands[i].checked);
    commands.set(std::string(Commands()[i].name), shown);
  }
  val shown = val::object();
  shown.set("pace", status.pace);
  shown.set("link", status.link);
  shown.set("commands", commands);
  return shown;
}

}  // namespace

EMSCRIPTEN_BINDINGS(roulettes) {
  using namespace emscripten;
  enum_<Answer>("Answer")
      .value("Yes", Answer::Yes)
      .value("No", Answer::No)
      .value("Ok", Answer::Ok)
      .value("Neither", Answer::Neither)
      .value("Later", Answer::Later);
  enum_<BoxKind>("BoxKind")
      .value("Message", BoxKind::Message)
      .value("Confirm", BoxKind::Confirm)
      .value("Error", BoxKind::Error)
      .value("Warning", BoxKind::Warning);
  enum_<Key>("Key").value("Enter", Key::Enter).value("Other", Key::Other);
  enum_<ControlKind>("ControlKind")
      .value("Image", ControlKind::Image)
      .value("Label", ControlKind::Label)
      .value("GroupBox", ControlKind::GroupBox)
      .value("Edit", ControlKind::Edit)
      .value("Button", ControlKind::Button)
      .value("Timer", ControlKind::Timer);
  class_<WebForm>("Page")
      .class_function("open", &Open, allow_raw_pointers())
      .function("layout", &LayoutOf)
      .function("activate", &Activate)
      .function("type", &WebForm::Type)
      .function("click", &Click)
      .function("keyPress", &KeyPress)
      .function("answered", &Answered)
      .function("slice", &Slice)
      .function("tellTime", &TellTime)
      .function("nextTick", &NextTick)
      .function("openFigureLink", &OpenFigureLink)
      .function("command", &RunCommand)
      .function("status", &StatusOf)
      .function("setScale", &WebForm::SetScale)
      .function("prepare", &WebForm::Prepare)
      .function("news", &NewsOf)
      .function("raster", &RasterOf)
      .function("svg", &SvgOf)
      .function("sheet", &SheetOf)
      .function("state", &StateOf)
      .function("drawing", &StillDrawing);
}
