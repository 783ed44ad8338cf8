#pragma once
// For the Qt window tests: a registered program in its real window, shown
// (and, where asked, active) on the offscreen platform, with the few things
// a test does to it.

#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <memory>
#include <string>
#include <utility>

#include "programs/Programs.h"
#include "shell/qt/Window.h"

namespace roulettes::testing {

struct ShownWindow {
  enum class Wait { Exposed, Active };

  // `fresh` makes the second program of an animation; by default another
  // of the table's.
  explicit ShownWindow(const std::string& name, Wait wait = Wait::Exposed, ProgramMaker fresh = {})
      : ShownWindow(MakeProgram(name), name, wait,
                    fresh ? std::move(fresh) : ProgramMaker([name] { return MakeProgram(name); })) {}
  // A program made by the test, whose box titles are `title`.
  ShownWindow(std::unique_ptr<CurveProgram> made, const std::string& title, Wait wait = Wait::Exposed,
              ProgramMaker fresh = {})
      : program(std::move(made)), window(*program, QString::fromStdString(title), std::move(fresh)) {
    window.show();
    if (wait == Wait::Active) {
      window.activateWindow();
      ready = QTest::qWaitForWindowActive(&window);
    } else {
      ready = QTest::qWaitForWindowExposed(&window);
    }
  }

  QLineEdit* Field(const char* field) const { return static_cast<QLineEdit*>(window.Control(field)); }
  void Type(const char* field, const char* text) { Field(field)->setText(QString::fromUtf8(text)); }
  // Types r : a and presses "OK".
  void Ok(const char* edit1, const char* edit2) {
    Type("Edit1", edit1);
    Type("Edit2", edit2);
    QTest::mouseClick(window.Control("Button1"), Qt::LeftButton);
  }
  double State(const char* variable) {
    for (const auto& [name, value] : window.Form().Program().State()) {
      if (std::string(name) == variable) return value;
    }
    return -1;
  }
  // What the surface paints, in the screen's pixels.
  QImage Surface() { return window.Control("Image1")->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  std::unique_ptr<CurveProgram> program;
  Window window;
  bool ready = false;  // shown, and active where that was asked for
};

}  // namespace roulettes::testing
