#pragma once
// What the form needs from whatever shows it: a real window or the script
// driver. Every call is made on the one thread that runs the handlers.

#include <chrono>
#include <string>

namespace roulettes {

// Neither: the dialog was closed by its frame or Escape. Later: the host's
// dialogs cannot hold the handler, so the answer comes after it returns.
enum class Answer { Yes, No, Neither, Later };

class FormHost {
 public:
  virtual ~FormHost() = default;

  virtual std::string FieldText(const std::string& field) = 0;
  virtual void SetFieldText(const std::string& field, const std::string& text) = 0;
  virtual void SetFocus(const std::string& control) = 0;
  virtual void SetImageVisible(bool visible) = 0;
  virtual void RepaintImage() = 0;
  virtual void SetButtonEnabled(const std::string& button, bool enabled) = 0;
  // Asks the window to close; a yes to the close question ends the program.
  virtual void Close() = 0;

  // The dialogs, each modal; the caption of the first and last is the
  // application's title. Nothing follows the message and the error box in
  // the handler, so a host may show them without waiting. The confirmation
  // is the close question: a host that cannot wait for its answer returns
  // Later and hands the answer to TForm1::FormCloseAnswer once it is given.
  virtual void ShowMessage(const std::string& text) = 0;
  virtual Answer Confirm(const std::string& text) = 0;
  virtual void ShowError(const std::string& text) = 0;

  // A long drawing runs in slices of at most this long, each asked for with
  // ScheduleSlice() and run once the window has handled what input came in
  // meanwhile. Zero, the default, runs the whole drawing inside the handler.
  virtual std::chrono::microseconds SliceTime() const { return {}; }
  virtual void ScheduleSlice() {}
};

}  // namespace roulettes
