#include "QuietRun.h"

#include <map>

#include "FormHost.h"
#include "TimerClock.h"
#include "Unit1.h"

namespace roulettes {

namespace {

class QuietHost final : public FormHost {
 public:
  std::string FieldText(const std::string& field) override { return fields_[field]; }
  void SetFieldText(const std::string& field, const std::string& text) override { fields_[field] = text; }
  void SetFocus(const std::string&) override {}
  void SetImageVisible(bool) override {}
  void RepaintImage() override {}
  void SetButtonEnabled(const std::string&, bool) override {}
  void Close() override {}
  void ShowMessage(const std::string&) override { ++boxes; }
  Answer Confirm(const std::string&) override { return Answer::No; }
  void ShowError(const std::string&) override { ++boxes; }

  int boxes = 0;

 private:
  std::map<std::string, std::string> fields_;
};

}  // namespace

QuietResult RunQuietly(CurveProgram& program, const std::vector<std::string>& inputs, long long ticks) {
  QuietHost host;
  TForm1 form(program, host);
  form.FormActivate();
  const auto fields = form.Layout().Fields();
  for (std::size_t i = 0; i < inputs.size() && i < fields.size(); ++i) host.SetFieldText(fields[i]->name, inputs[i]);
  form.Click("Button1");
  TimerClock(form.Layout()).Advance(ticks * ShortestInterval(form.Layout()), form);
  return {form.GetCanvas(), program.State(), host.boxes};
}

}  // namespace roulettes
