#pragma once
// The window's behaviour without the window: the handlers bound to its
// events, each running the common steps around the program's own share, the
// idle rule of the timers, which buttons can be pressed, the running of a
// long drawing in slices, the close question, and the reporting of failed
// arithmetic. The surface is made at its first use and handed to the host
// then, and every box is built here, caption included. A front end (a
// window and a page through their LiveForm) owns a TForm1, forwards every
// event to it by the control's name and implements FormHost; TForm1 draws
// no widget and decides nothing that a front end decides again.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/Canvas.h"
#include "shell/core/CurveProgram.h"
#include "shell/core/FormHost.h"
#include "shell/core/PictureRecord.h"
#include "shell/core/Tempo.h"

namespace roulettes {

// A key as the form tells keys apart; every other key is the front end's.
enum class Key { Enter, Other };

class TForm1 : private Buttons {
 public:
  // `title` captions the program's message and error boxes: the
  // application's title (ApplicationTitle).
  TForm1(CurveProgram& program, FormHost& host, std::string title = {});

  // The program's layout in the language in use when the form was made.
  const FormLayout& Layout() const { return layout_; }
  CurveProgram& Program() { return program_; }
  const CurveProgram& Program() const { return program_; }

  // Activation, forwarded each time the window gets the focus: it runs
  // once, the first time; true then. Coming back from a dialog or from
  // another application does not run it again.
  bool FormActivate();
  // Every way of closing the window ("Konec", its close box, Alt+F4): the
  // close question, and on yes the host ends the program.
  void Close();
  // Whether the close question was answered yes: the program has ended.
  bool Ended() const { return ended_; }
  // The close question alone, for the desktop's end of session too: the
  // CanClose it sets. False while a host's dialog answers Later; that
  // answer comes to BoxAnswered.
  bool FormCloseQuery();
  // A box of a host whose boxes do not wait was answered: the close
  // question's yes ends the program, and a drawing held behind the box
  // goes on once none is open.
  void BoxAnswered(Answer answer);
  // Whether a press is taken now: not while a box is open, neither behind
  // a modal dialog (its handler has not returned) nor while a box of a
  // host that does not wait awaits its answer. Ticks go on behind a box.
  bool TakesPresses() const { return depth_ == 0 && open_boxes_ == 0; }
  void Button1Click();
  void Button2Click() { Close(); }
  void Button3Click();

  // A click on the button of this name; false, and nothing done, when the
  // button is disabled, the program binds nothing to it or a box is open.
  bool Click(const std::string& button);
  bool ButtonEnabled(const std::string& button) const;
  // A key pressed on the control of this name, `repeat` when it comes from
  // a key held down; true when the form took it, and the front end does
  // nothing more with it. Enter presses a focused button once, however
  // long it is held; in a field it presses nothing, since no button is the
  // default.
  bool KeyPress(const std::string& control, Key key, bool repeat);
  // A tick of the timer of this name, through the idle rule to its handler.
  // Skipped while a long drawing is under way: no tick runs inside "OK".
  void TimerTick(const std::string& timer);

  // Whether a drawing of "OK" is still unfinished, and the next slice of it:
  // as much as fits the host's slice time, then a request for the next.
  bool IsDrawing() const { return drawing_ != nullptr; }
  void DrawSlice();

  // The surface of Image1 and the record of its picture, null until the
  // first use makes them; for looking at them, as hosts are handed both.
  const Canvas* Surface() const { return canvas_.get(); }
  const PictureRecord* Record() const { return record_.get(); }
  // The rectangle of the surface's pixels changed since the last call, for
  // the front end that shows them; empty before the surface exists.
  Rect TakeDamage() { return canvas_ ? canvas_->TakeDamage() : Rect{}; }
  // Whether there is a picture on show to copy, save or print: the surface
  // exists and Image1 is visible.
  bool PictureShown() const { return canvas_ && image_visible_; }
  // The fields' texts that the figure on the surface was drawn from: those
  // of the last "OK" (or "Start") that got as far as drawing; none before
  // that and after "Nové zadání". A picture leaving the window is named by
  // them, and its animation made from them.
  const std::optional<std::vector<std::string>>& FigureInputs() const { return figure_inputs_; }
  // How many figures were begun so: a front end tells a new one by it, the
  // same inputs again too.
  int FiguresBegun() const { return figures_begun_; }

  // A figure opened from a link ("r:a=2:7"): activation, then its texts
  // typed into the fields and Button1 pressed, as a user would, bad values
  // answered with the same box. The tempo the link asks for, which the
  // front end's clock takes; nothing, and nothing done, for a link that is
  // not one of this window's, or while a box is open.
  std::optional<Tempo> OpenFigureLink(std::string_view link);
  // Activation, then `inputs` typed into the fields in their order and
  // Button1 pressed, as a user would.
  void TypeAndPress(const std::vector<std::string>& inputs);
  // The link of the figure on the surface at this tempo, heard or not, and
  // of the language in use where it is not Czech; empty while there is
  // neither.
  std::string FigureLinkShown(Tempo tempo = {}, bool sound = false) const;

 private:
  enum class Source { Press, Tick, Slice };

  void SetButtonEnabled(const std::string& button, bool enabled) override;
  // A box through the host, counted open until it is answered.
  Answer Show(const Box& box);
  void EndProgram();
  // The common input step: the fields' whole numbers, or nothing after the
  // first bad field's message.
  std::optional<std::vector<std::int32_t>> ReadInputs();
  // Runs one handler; a failed arithmetic operation ends it and is reported.
  // A state which makes every tick fail is reported once, not a hundred
  // times a second: later failing ticks stay silent until the user presses
  // a button. Once the outermost handler returns, a pending drawing goes on.
  template <typename Handler>
  void Guarded(Source source, Handler handler);
  void ContinueDrawing();
  // The surface, made white and of Image1's size at its first use.
  Canvas& GetCanvas();

  CurveProgram& program_;
  const FormLayout& layout_;
  FormHost& host_;
  std::string title_;
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<PictureRecord> record_;
  std::map<std::string, bool> enabled_;
  std::optional<std::vector<std::string>> figure_inputs_;
  int figures_begun_ = 0;
  bool activated_ = false;
  bool ended_ = false;
  bool image_visible_ = true;  // as Image1 is made, though with no surface yet
  bool tick_failure_reported_ = false;
  std::unique_ptr<Drawing> drawing_;
  bool slice_asked_ = false;
  int depth_ = 0;  // handlers running, more than one only behind a modal dialog
  int open_boxes_ = 0;  // of a host whose boxes do not wait, not yet answered
};

// The message for a field that does not hold a whole number.
std::string FieldMessage(char letter);

// The caption of the message and error boxes, from the program file's name:
// "/usr/bin/inner_tracer.bin" gives "inner_tracer", "Demo.EXE" gives "Demo".
std::string ApplicationTitle(const std::string& program_file);

}  // namespace roulettes
