#include "shell/core/Form.h"

#include <cctype>
#include <chrono>

#include "shell/core/Boxes.h"
#include "shell/core/FigureLink.h"
#include "shell/core/Numeric.h"
#include "shell/core/ReadIntegerField.h"
#include "shell/core/Translation.h"

namespace roulettes {

namespace {

using TimerHandler = void (CurveProgram::*)(Canvas&);

// The one binding of timers to handlers; a timer without a handler ticks idle.
const std::map<std::string, TimerHandler>& TimerHandlers() {
  static const std::map<std::string, TimerHandler> handlers{
      {"Timer1", &CurveProgram::Timer1Timer},
      {"Timer2", &CurveProgram::Timer2Timer},
      {"Timer3", &CurveProgram::Timer3Timer},
  };
  return handlers;
}

}  // namespace

TForm1::TForm1(CurveProgram& program, FormHost& host, std::string title)
    : program_(program), layout_(InLanguage(program.Layout())), host_(host), title_(std::move(title)) {
  for (const Control* button : Layout().Buttons()) enabled_[button->name] = button->enabled;
}

template <typename Handler>
void TForm1::Guarded(Source source, Handler handler) {
  if (source == Source::Press) tick_failure_reported_ = false;
  ++depth_;
  try {
    handler();
  } catch (const ArithmeticFailure& failure) {
    if (source == Source::Slice) drawing_.reset();
    const bool silent = source == Source::Tick && tick_failure_reported_;
    if (source == Source::Tick) tick_failure_reported_ = true;
    if (!silent) Show(ErrorBox(title_, std::string(failure.what()) + "."));
  }
  --depth_;
  ContinueDrawing();
}

bool TForm1::FormActivate() {
  if (activated_) return false;
  activated_ = true;
  Guarded(Source::Press, [this] {
    program_.FormActivate();
    if (!Layout().Fields().empty()) host_.SetFocus(kFirstField);
  });
  return true;
}

void TForm1::Close() {
  if (FormCloseQuery()) EndProgram();
}

void TForm1::EndProgram() {
  ended_ = true;
  host_.EndProgram();
}

bool TForm1::FormCloseQuery() {
  Answer answer = Answer::Neither;
  Guarded(Source::Press, [this, &answer] { answer = Show(ConfirmBox(Tr("Opravdu chcete skončit?"))); });
  return answer == Answer::Yes;
}

void TForm1::BoxAnswered(Answer answer) {
  if (open_boxes_ > 0) --open_boxes_;
  if (answer == Answer::Yes) EndProgram();
  ContinueDrawing();
}

Answer TForm1::Show(const Box& box) {
  const Answer answer = host_.ShowBox(box);
  if (!host_.BoxesWait()) ++open_boxes_;
  return answer;
}

void TForm1::Button1Click() {
  Guarded(Source::Press, [this] {
    program_.SetBaseRadius();
    const auto inputs = ReadInputs();
    if (!inputs) return;
    // A new figure replaces one still being drawn, before its state changes.
    drawing_.reset();
    program_.Compute(*inputs);
    image_visible_ = true;
    host_.SetImageVisible(true);
    program_.ImageShown(*this);
    Canvas& canvas = GetCanvas();
    canvas.SetBrushColor(clWhite);
    figure_inputs_.emplace();
    for (const Control* field : Layout().Fields()) figure_inputs_->push_back(host_.FieldText(field->name));
    ++figures_begun_;
    program_.DrawFigure(canvas);
    drawing_ = program_.LongDrawing();
  });
}

void TForm1::Button3Click() {
  Guarded(Source::Press, [this] {
    drawing_.reset();
    figure_inputs_.reset();
    for (const Control* field : Layout().Fields()) host_.SetFieldText(field->name, "");
    host_.SetFocus(kFirstField);
    program_.Button3Click();
    Canvas& canvas = GetCanvas();
    canvas.SetBrushColor(clWhite);
    canvas.FillRect(0, 0, canvas.ClientWidth(), canvas.ClientHeight());
    host_.RepaintImage();
    image_visible_ = false;
    host_.SetImageVisible(false);
  });
}

bool TForm1::Click(const std::string& button) {
  if (!ButtonEnabled(button) || !TakesPresses()) return false;
  if (button == "Button1") Button1Click();
  else if (button == "Button2") Button2Click();
  else if (button == "Button3") Button3Click();
  else return false;
  return true;
}

bool TForm1::ButtonEnabled(const std::string& button) const {
  const auto found = enabled_.find(button);
  return found != enabled_.end() && found->second;
}

void TForm1::SetButtonEnabled(const std::string& button, bool enabled) {
  enabled_[button] = enabled;
  host_.SetButtonEnabled(button, enabled);
}

bool TForm1::KeyPress(const std::string& control, Key key, bool repeat) {
  const Control* pressed = Layout().Find(control);
  if (key != Key::Enter || !pressed || pressed->kind != ControlKind::Button) return false;
  if (!repeat) Click(control);
  return true;
}

void TForm1::TimerTick(const std::string& timer) {
  const auto found = TimerHandlers().find(timer);
  if (found == TimerHandlers().end() || drawing_) return;
  const TimerHandler handler = found->second;
  Guarded(Source::Tick, [this, handler, &timer] {
    if (program_.MaxAngle <= 0) return;
    Canvas& canvas = GetCanvas();
    // Marks the tick's calls for the record, also when the tick fails.
    struct TickMarks {
      PictureRecord& record;
      ~TickMarks() { record.EndTick(); }
    } marks{*record_};
    record_->BeginTick(timer);
    (program_.*handler)(canvas);
  });
}

void TForm1::DrawSlice() {
  slice_asked_ = false;
  // Behind a box the drawing waits; the box's handler once it returns, or
  // its answer, asks for the next slice.
  if (!drawing_ || depth_ > 0 || open_boxes_ > 0) return;
  const auto budget = host_.SliceTime();
  const auto deadline = std::chrono::steady_clock::now() + budget;
  Guarded(Source::Slice, [this, budget, deadline] {
    Canvas& canvas = GetCanvas();
    while (drawing_->DrawSome(canvas)) {
      if (budget.count() > 0 && std::chrono::steady_clock::now() >= deadline) return;
    }
    drawing_.reset();
  });
}

void TForm1::ContinueDrawing() {
  if (!drawing_ || depth_ > 0 || open_boxes_ > 0 || slice_asked_) return;
  if (host_.SliceTime().count() == 0) {
    DrawSlice();
    return;
  }
  slice_asked_ = true;
  host_.ScheduleSlice();
}

std::optional<Tempo> TForm1::OpenFigureLink(std::string_view link) {
  const auto figure = ReadFigureLink(link, Layout());
  if (!figure || !TakesPresses()) return std::nullopt;
  TypeAndPress(figure->inputs);
  return figure->tempo;
}

void TForm1::TypeAndPress(const std::vector<std::string>& inputs) {
  FormActivate();
  const auto fields = Layout().Fields();
  for (std::size_t i = 0; i < inputs.size() && i < fields.size(); ++i) host_.SetFieldText(fields[i]->name, inputs[i]);
  Click("Button1");
}

std::string TForm1::FigureLinkShown(Tempo tempo, bool sound) const {
  // Czech, the default, goes without saying.
  const Language& language = LanguageInUse();
  const std::string_view code = &language == &SourceLanguage() ? std::string_view() : language.code;
  if (!figure_inputs_) return code.empty() ? std::string() : LanguageLink(code);
  return FigureLink(Layout(), *figure_inputs_, tempo, code, sound);
}

Canvas& TForm1::GetCanvas() {
  if (!canvas_) {
    const Control* image = Layout().Find(kImage);
    canvas_ = std::make_unique<Canvas>(image->width, image->height);
    record_ = std::make_unique<PictureRecord>(*canvas_);
    canvas_->AddListener(record_.get());
    host_.SurfaceMade(*canvas_, *record_);
  }
  return *canvas_;
}

std::optional<std::vector<std::int32_t>> TForm1::ReadInputs() {
  std::vector<std::int32_t> values;
  for (const Control* field : Layout().Fields()) {
    const auto value = ReadIntegerField(host_.FieldText(field->name));
    if (!value) {
      Show(MessageBox(title_, FieldMessage(field->letter)));
      return std::nullopt;
    }
    values.push_back(*value);
  }
  return values;
}

std::string FieldMessage(char letter) {
  return Tr("{letter} musí být celé číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.",
            {{"letter", std::string(1, letter)}});
}

std::string ApplicationTitle(const std::string& program_file) {
  std::string name = program_file.substr(program_file.find_last_of("/\\") + 1);
  name = name.substr(0, name.find('.'));
  for (std::size_t i = 1; i < name.size(); ++i) {
    name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  }
  return name;
}

}  // namespace roulettes
