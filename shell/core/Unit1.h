#pragma once
// The window's behaviour without the window: the handlers bound to its
// events, each running the common steps around the program's own share, the
// idle rule of the timers, and the reporting of failed arithmetic. The
// surface is created on first use. A front end owns a TForm1, forwards its
// events to the handlers and implements FormHost; TForm1 draws no widget.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "CurveProgram.h"
#include "FormHost.h"

namespace roulettes {

class TForm1 {
 public:
  TForm1(CurveProgram& program, FormHost& host);

  const FormLayout& Layout() const { return program_.Layout(); }
  CurveProgram& Program() { return program_; }

  void FormActivate();
  bool FormCloseQuery();  // the CanClose it sets
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Timer1Timer();
  void Timer2Timer();
  // The tick of the timer with this number (1, 2, ...).
  void TimerTick(int timer);

  // The surface of Image1, white and of Image1's size when first used.
  Canvas& GetCanvas();
  bool HasCanvas() const { return canvas_ != nullptr; }
  // Told of every canvas call from the moment the surface exists.
  void SetCanvasListener(CanvasListener* listener);

 private:
  // The common input step: the fields' whole numbers, or nothing after the
  // first bad field's message.
  std::optional<std::vector<std::int32_t>> ReadInputs();
  // Runs one handler; a failed arithmetic operation ends it and is reported.
  template <typename Handler>
  void Guarded(Handler handler);
  // Runs one tick the same way, except that a state which makes every tick
  // fail is reported once, not a hundred times a second: later failing
  // ticks stay silent until the user presses a button.
  template <typename Handler>
  void GuardedTick(Handler handler);

  CurveProgram& program_;
  FormHost& host_;
  std::unique_ptr<Canvas> canvas_;
  CanvasListener* listener_ = nullptr;
  bool tick_failure_reported_ = false;
};

// The message for a field that does not hold a whole number.
std::string FieldMessage(char letter);

// The caption of the message and error boxes, from the program file's name:
// "/usr/bin/inner_tracer" gives "Inner_tracer".
std::string ApplicationTitle(const std::string& program_file);

}  // namespace roulettes
