#include "Unit1.h"

#include <cctype>

#include "Numeric.h"
#include "ReadIntegerField.h"

namespace roulettes {

TForm1::TForm1(CurveProgram& program, FormHost& host) : program_(program), host_(host) {}

template <typename Handler>
void TForm1::Guarded(Handler handler) {
  tick_failure_reported_ = false;
  try {
    handler();
  } catch (const ArithmeticFailure& failure) {
    host_.ShowError(std::string(failure.what()) + ".");
  }
}

template <typename Handler>
void TForm1::GuardedTick(Handler handler) {
  try {
    handler();
  } catch (const ArithmeticFailure& failure) {
    if (tick_failure_reported_) return;
    tick_failure_reported_ = true;
    host_.ShowError(std::string(failure.what()) + ".");
  }
}

void TForm1::FormActivate() {
  Guarded([this] {
    program_.FormActivate();
    if (!Layout().Fields().empty()) host_.SetFocus("Edit1");
  });
}

bool TForm1::FormCloseQuery() { return host_.Confirm("Opravdu chcete skončit?") == Answer::Yes; }

void TForm1::Button1Click() {
  Guarded([this] {
    program_.SetBaseRadius();
    const auto inputs = ReadInputs();
    if (!inputs) return;
    program_.Compute(*inputs);
    host_.SetImageVisible(true);
    Canvas& canvas = GetCanvas();
    canvas.SetBrushColor(clWhite);
    program_.DrawFigure(canvas);
  });
}

void TForm1::Button2Click() { host_.Close(); }

void TForm1::Button3Click() {
  Guarded([this] {
    for (const Control* field : Layout().Fields()) host_.SetFieldText(field->name, "");
    host_.SetFocus("Edit1");
    program_.Button3Click();
    Canvas& canvas = GetCanvas();
    canvas.SetBrushColor(clWhite);
    canvas.FillRect(0, 0, canvas.ClientWidth(), canvas.ClientHeight());
    host_.RepaintImage();
    host_.SetImageVisible(false);
  });
}

void TForm1::Timer1Timer() {
  GuardedTick([this] {
    if (program_.MaxAngle > 0) program_.Timer1Timer(GetCanvas());
  });
}

void TForm1::Timer2Timer() {
  GuardedTick([this] {
    if (program_.MaxAngle > 0) program_.Timer2Timer(GetCanvas());
  });
}

void TForm1::TimerTick(int timer) {
  if (timer == 1) Timer1Timer();
  if (timer == 2) Timer2Timer();
}

Canvas& TForm1::GetCanvas() {
  if (!canvas_) {
    const Control* image = Layout().Find("Image1");
    canvas_ = std::make_unique<Canvas>(image->width, image->height);
    canvas_->SetListener(listener_);
  }
  return *canvas_;
}

void TForm1::SetCanvasListener(CanvasListener* listener) {
  listener_ = listener;
  if (canvas_) canvas_->SetListener(listener);
}

std::optional<std::vector<std::int32_t>> TForm1::ReadInputs() {
  std::vector<std::int32_t> values;
  for (const Control* field : Layout().Fields()) {
    const auto value = ReadIntegerField(host_.FieldText(field->name));
    if (!value) {
      host_.ShowMessage(FieldMessage(field->letter));
      return std::nullopt;
    }
    values.push_back(*value);
  }
  return values;
}

std::string FieldMessage(char letter) {
  return std::string(1, letter) + " musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.";
}

std::string ApplicationTitle(const std::string& program_file) {
  std::string name = program_file.substr(program_file.find_last_of("/\\") + 1);
  name = name.substr(0, name.find('.'));
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    name[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
  }
  return name;
}

}  // namespace roulettes
