#pragma once
// A window's controls as data: what each front end builds, and what the
// shell reads to know the fields, their letters and the timers. Positions are
// client pixels at 96 dpi, relative to the parent control. The captions are
// Czech, those to translate Marked for the catalogs (Translation.h).

#include <string>
#include <string_view>
#include <vector>

namespace roulettes {

// The controls the shell itself refers to by name.
inline constexpr const char* kForm = "Form1";
inline constexpr const char* kImage = "Image1";
inline constexpr const char* kFirstField = "Edit1";

enum class ControlKind { Image, Label, GroupBox, Edit, Button, Timer };

struct Font {
  int height = 0;  // pixels; 0 takes the parent's
  bool red = false;
  bool bold = false;
};

struct Control {
  ControlKind kind = ControlKind::Label;
  std::string name;
  std::string parent;  // "Form1" or the name of a group box
  int left = 0, top = 0, width = 0, height = 0;
  std::string caption;
  Font font;
  int tab_order = -1;  // -1: takes no focus
  int interval = 0;    // timers, in milliseconds
  char letter = 0;     // edit fields: the letter their message names
  bool enabled = true;  // buttons: whether they can be pressed at start
};

struct FormLayout {
  std::string caption;
  int width = 0, height = 0;  // outer frame; the client area is 16 x 39 smaller
  int font_height = 11;
  std::vector<Control> controls;

  int ClientWidth() const { return width - 16; }
  int ClientHeight() const { return height - 39; }
  const Control* Find(const std::string& name) const;
  // Edit fields in reading order (Edit1, Edit2, ...), and timers and
  // buttons likewise.
  std::vector<const Control*> Fields() const;
  std::vector<const Control*> Timers() const;
  std::vector<const Control*> Buttons() const;
  // Controls that take the focus, in the order Tab visits them.
  std::vector<const Control*> TabChain() const;
};

// The layout with its captions in the language in use, the same layout in
// Czech. Made once a language and kept: what it returns lives as long as
// the program. A caption the catalogs lack (a formula, "r : a =") stays.
const FormLayout& InLanguage(const FormLayout& layout);

// One row of a layout table each. The texts come in as views and are
// copied inside: a table of forty rows then costs forty calls, not forty
// strings built and destroyed where the table stands.
Control Image(std::string_view name, int left, int top, int width, int height);
Control Label(std::string_view name, std::string_view parent, int left, int top, int width, int height,
              std::string_view caption, Font font = {});
Control GroupBox(std::string_view name, int left, int top, int width, int height, std::string_view caption, Font font,
                 int tab_order);
Control Edit(std::string_view name, int left, int top, int width, int height, int tab_order, char letter);
Control Button(std::string_view name, std::string_view parent, int left, int top, int width, int height,
               std::string_view caption, Font font, int tab_order, bool enabled = true);
Control Timer(std::string_view name, int interval);

}  // namespace roulettes
