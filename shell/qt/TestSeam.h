#pragma once
// The one way tests and benchmarks reach past the interface of a window and
// of its picture's actions, named so that nothing else uses it: the QTimer
// that wakes the window's clock, real time passed at once, whether the
// window's form fills the screen, a picture saved without the dialog as the
// dialog saves a name typed with its first type chosen, and the saving of
// animations as the dialog starts it. Both classes name it their friend; no
// production code includes it.

#include <QString>
#include <QTimer>

#include "shell/qt/AnimationSave.h"
#include "shell/qt/PictureActions.h"
#include "shell/qt/Window.h"

namespace roulettes {

struct TestSeam {
  static QTimer& ClockTimer(Window& window) { return window.clock_timer_; }
  // As if `ms` of real time had passed now, without the wait: what is due
  // by then is delivered, as the clock's timer would.
  static void PassTime(Window& window, double ms) {
    window.time_passed_ms_ += ms;
    window.RunTimers();
  }
  static bool Filled(const Window& window) { return window.zooming_->Filling(); }
  static bool Save(PictureActions& picture, const QString& path) {
    const std::vector<SaveChoice> choices = picture.Choices();
    const NamedSave named = NameAsTyped(path.toStdString(), choices, 0);
    return picture.Save(QString::fromStdString(named.path), choices[named.choice]);
  }
  static AnimationSave& Animations(PictureActions& picture) { return *picture.animation_; }
};

}  // namespace roulettes
