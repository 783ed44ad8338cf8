// What the module offers the site as a whole, through embind: the table of
// programs, the commands and their keys, the picture's file formats, the
// launcher's pictures, the site's texts (for its build, web/make-site.mjs,
// and for a page in another language), and the languages: which one a page
// is in, and a catalog loaded to put one in use.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "programs/Programs.h"
#include "shell/core/Commands.h"
#include "shell/core/FigureLink.h"
#include "shell/core/PictureFormats.h"
#include "shell/core/SuiteTexts.h"
#include "shell/core/Translation.h"
#include "shell/headless/QuietRun.h"
#include "shell/headless/TimerClock.h"
#include "web/Views.h"
#include "web/WebForm.h"

using namespace roulettes;
using emscripten::val;

namespace {

// The window's commands in the menu's order: {name, label, key, checkable, pace}.
val CommandTable() {
  val table = val::array();
  for (const CommandEntry& entry : Commands()) {
    val row = val::object();
    row.set("name", std::string(entry.name));
    row.set("label", CommandLabel(entry));
    row.set("key", std::string(entry.key));
    row.set("checkable", entry.checkable);
    row.set("pace", entry.pace);
    table.call<void>("push", row);
  }
  return table;
}

// What a keydown does: "menu" for the keys that open the menu, a command's
// name, or "" for a key that is not the window's.
std::string KeyCommand(bool ctrl, bool alt, bool shift, const std::string& key) {
  const std::string name = KeyName(ctrl, alt, shift, key);
  if (OpensMenu(name)) return "menu";
  const auto command = CommandOfKey(name);
  return command ? std::string(EntryOf(*command).name) : "";
}

// Every registered program in the suite's order: its name, the launcher's
// caption, and its example: the inputs, and how long
// its timers run until the picture is complete, in milliseconds.
val ProgramTable() {
  val table = val::array();
  for (const ProgramEntry& entry : Programs()) {
    const auto program = entry.make();
    val row = val::object();
    row.set("program", std::string(entry.name));
    row.set("caption", Tr(entry.caption));
    row.set("inputs", Array(entry.inputs));
    row.set("wait", double(entry.ticks * ShortestInterval(program->Layout())));
    table.call<void>("push", row);
  }
  return table;
}

// The picture's file formats the page offers, in the table's order:
// {name, ending, mime}.
val PageFormats() {
  val table = val::array();
  for (const PictureFormatEntry& entry : PictureFormats()) {
    if (!(entry.offered & kPageDialog)) continue;
    val row = val::object();
    row.set("name", std::string(entry.name));
    row.set("ending", std::string(entry.ending));
    row.set("mime", std::string(entry.mime));
    table.call<void>("push", row);
  }
  return table;
}

// {key: text} of every text of the site in the language in use, which
// web/make-site.mjs fills in, in Czech, and a page in another language.
val SiteTextTable() {
  val table = val::object();
  for (const auto& [key, text] : SiteTexts()) table.set(std::string(key), Tr(text));
  return table;
}

// Every language: [{code, name}], Czech first, each named in itself; and
// the code of the one in use.
val LanguageTable() {
  val table = val::array();
  for (const Language& language : Languages()) {
    val row = val::object();
    row.set("code", std::string(language.code));
    row.set("name", std::string(language.own_name));
    row.set("builtIn", !language.catalog.empty() || &language == &SourceLanguage());
    table.call<void>("push", row);
  }
  return table;
}

std::string LanguageCode() { return std::string(LanguageInUse().code); }

// The language of a page: the one its link asks for ("…#r:a=1:3&lang=uk"),
// else the visitor's own choice, kept by the browser, else the first of the
// browser's languages spoken, else Czech.
std::string PageLanguage(const std::string& link, const std::string& kept, val browser) {
  std::vector<std::string> wanted{LinkLanguage(link), kept};
  for (const std::string& language : emscripten::vecFromJSArray<std::string>(browser)) wanted.push_back(language);
  return std::string(FirstSpoken(wanted).code);
}

std::string LinkInLanguage(const std::string& link, const std::string& code) { return WithLanguage(link, code); }

// Puts a language in use, with its catalog's bytes where it is not built
// in; false where the bytes are no catalog of it.
bool UseLanguageFrom(const std::string& code, val catalog) {
  if (catalog.isNull() || catalog.isUndefined()) return UseLanguage(code);
  const std::vector<std::uint8_t> bytes = emscripten::convertJSArrayToNumberVector<std::uint8_t>(catalog);
  return UseLanguage(code, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The launcher's picture of a program: its example run to the end, as
// {width, height, pixels}; null for an unknown name.
val Tile(const std::string& name) {
  static PixelBuffer picture;
  const ProgramEntry* entry = FindProgram(name);
  if (!entry) return val::null();
  const auto program = entry->make();
  const QuietResult run = RunQuietly(*program, entry->inputs, entry->ticks);
  const Canvas& surface = run.surface;
  const int width = surface.ClientWidth(), height = surface.ClientHeight();
  val tile = val::object();
  tile.set("width", width);
  tile.set("height", height);
  tile.set("pixels", Pixels(RgbaPixels(surface.Bits(), width, height, width, picture), picture.size()));
  return tile;
}

}  // namespace

EMSCRIPTEN_BINDINGS(roulettes_suite) {
  using namespace emscripten;
  function("programs", &ProgramTable);
  function("commands", &CommandTable);
  function("keyCommand", &KeyCommand);
  function("tile", &Tile);
  function("siteTexts", &SiteTextTable);
  function("pictureFormats", &PageFormats);
  function("languages", &LanguageTable);
  function("language", &LanguageCode);
  function("pageLanguage", &PageLanguage);
  function("useLanguage", &UseLanguageFrom);
  function("linkInLanguage", &LinkInLanguage);
}
