#include "shell/qt/Zooming.h"

#include <linux/input-event-codes.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

#include "shell/qt/Note.h"
#include "shell/qt/Placing.h"
#include "shell/qt/Zoom.h"

namespace roulettes {

namespace {

// X11 and Wayland number a key by its place on the keyboard: the kernel's
// code plus 8.
constexpr quint32 kKeycodeOffset = 8;

enum class ZoomKey { None, In, Out, Reset };

// The zoom key at a key's place, as on a US keyboard, where the layout
// gives that place a character other than ASCII ("é" where "0" is on a
// Czech keyboard): browsers take such a key by its place, so that Ctrl+0
// resets the zoom on any layout. Where the layout puts an ASCII character,
// the key is that character's, and Qt's shortcuts have had it.
ZoomKey KeyAtPlace(const QKeyEvent& key) {
  const Qt::KeyboardModifiers held = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (held != Qt::ControlModifier || key.key() < 0x80) return ZoomKey::None;
  const QString platform = QGuiApplication::platformName();
  if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland"))) return ZoomKey::None;
  switch (key.nativeScanCode() - kKeycodeOffset) {
    case KEY_EQUAL: return ZoomKey::In;
    case KEY_MINUS: return ZoomKey::Out;
    case KEY_0: return ZoomKey::Reset;
    default: return ZoomKey::None;
  }
}

bool Holds(QSize size, QSize room) { return size.width() <= room.width() && size.height() <= room.height(); }

}  // namespace

Zooming::Zooming(QWidget& window, Zoomable& zoomable) : QObject(&window), window_(window), zoomable_(zoomable) {
  const auto add = [this](const QKeySequence& key, auto act) {
    auto* shortcut = new QShortcut(key, &window_);
    connect(shortcut, &QShortcut::activated, this, act);
    return shortcut;
  };
  // The steps go from the size on show, which full screen is between them.
  for (const QKeySequence& key : {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}) {
    add(key, [this] { Step(NextZoom(int(std::floor(Shown()))), true); });
  }
  add(QKeySequence::ZoomOut, [this] { Step(PreviousZoom(int(std::ceil(Shown()))), false); });
  add(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { Step(100, false); });
  add(QKeySequence(Qt::Key_F11), [this] { ChooseFullScreen(!window_.isFullScreen()); });
  // Escape is the window's own only while it fills the screen.
  leave_full_screen_ = add(QKeySequence(Qt::Key_Escape), [this] { ChooseFullScreen(false); });
  leave_full_screen_->setEnabled(false);
  kept_ = StoredZoom();
  full_kept_ = StoredFullScreen();
  qApp->installEventFilter(this);
}

double Zooming::Largest(QSize room, double cap) {
  const auto fits = [this, room](double percent) { return Holds(zoomable_.SizeAt(percent), room); };
  if (std::isfinite(cap) && fits(cap)) return cap;
  // The proportion at 100 % is the answer where everything scales with the
  // zoom, as a program's form does.
  const double proportion = std::min(cap, FillingZoom(zoomable_.SizeAt(100), room));
  if (fits(proportion) && !fits(proportion * 1.01)) return proportion;
  // Text and margins need not scale so: the largest multiple of a quarter
  // per cent that fits, the same from wherever the search starts.
  constexpr double kGrain = 0.25;
  long fitting = long(proportion / kGrain), too_large = std::isfinite(cap) ? long(std::ceil(cap / kGrain)) : 0;
  while (fitting > 1 && !fits(double(fitting) * kGrain)) {
    too_large = fitting;
    fitting /= 2;
  }
  while (too_large == 0) {
    if (!fits(double(2 * fitting) * kGrain)) too_large = 2 * fitting;
    else fitting *= 2;
  }
  while (too_large - fitting > 1) {
    const long middle = (fitting + too_large) / 2;
    (fits(double(middle) * kGrain) ? fitting : too_large) = middle;
  }
  return double(fitting) * kGrain;
}

double Zooming::Fitting(double wanted) { return Largest(FreeArea(window_), wanted); }

void Zooming::Show(double percent) {
  windowed_ = percent;
  if (window_.isFullScreen()) return;
  filling_ = false;
  filled_ = {};
  leave_full_screen_->setEnabled(false);
  zoomable_.LayOut(percent, {});
  zoomable_.ZoomChanged();
}

void Zooming::ShowStored(int copy) {
  kept_ = StoredZoom();
  full_kept_ = StoredFullScreen();
  Show(Fitting(kept_));
  refit_ = windowed_ < kept_;
  PlaceOnDesktop(window_, copy);
  if (full_kept_) {
    SetFullScreen(true);
  } else {
    window_.show();
  }
}

void Zooming::Fill(QSize room) {
  if (filling_ && room == filled_) return;
  filled_ = room;
  filled_at_ = Largest(room, std::numeric_limits<double>::infinity());
  filling_ = true;
  leave_full_screen_->setEnabled(true);
  zoomable_.LayOut(filled_at_, room);
  zoomable_.ZoomChanged();
}

void Zooming::SetFullScreen(bool full) {
  if (full == window_.isFullScreen()) return;
  if (full) {
    windowed_at_ = window_.geometry();
    window_.showFullScreen();
    // At once, not only once the screen's window system has resized it.
    Fill(window_.screen()->geometry().size());
  } else {
    window_.showNormal();
    Show(windowed_);
    window_.setGeometry(QRect(windowed_at_.topLeft(), window_.size()));
    KeepOnDesktop(window_);
  }
}

void Zooming::Step(int percent, bool up) {
  // Never further than the screen holds: a step too large is not taken,
  // and the window says so where the user is looking. Full screen is
  // larger than any step.
  if (up && window_.isFullScreen()) {
    SayOver(window_, ZoomTooLarge());
    return;
  }
  Choose(percent, up);
}

bool Zooming::Choose(int percent, bool refuse_larger) {
  const bool returning = window_.isFullScreen() && percent == kept_;
  if (window_.isFullScreen()) {
    // Larger than any step: back to the window, then to the step.
    SetFullScreen(false);
  } else if (refuse_larger && Fitting(percent) < percent) {
    // As it was, where measuring laid the window out otherwise.
    zoomable_.LayOut(windowed_, {});
    KeepOnDesktop(window_);
    zoomable_.ZoomChanged();
    SayOver(window_, ZoomTooLarge());
    return false;
  }
  kept_ = percent;
  full_kept_ = false;
  refit_ = false;
  // The window as it was where it returns to the step it had; the frame
  // that a window manager puts back may not be measured yet.
  if (!returning) {
    Show(Fitting(percent));
    KeepOnDesktop(window_);
  }
  Keep();
  return true;
}

void Zooming::ChooseFullScreen(bool full) {
  full_kept_ = full;
  refit_ = false;
  SetFullScreen(full);
  zoomable_.ZoomChanged();
  Keep();
}

void Zooming::Keep() {
  const bool zoom_kept = StoreZoom(kept_);
  if (!(StoreFullScreen(full_kept_) && zoom_kept) && !told_not_kept_) {
    told_not_kept_ = true;
    zoomable_.Tell(ZoomNotKept());
  }
}

void Zooming::FollowStored() {
  const int stored = StoredZoom();
  const bool full = StoredFullScreen();
  if (stored == kept_ && full == full_kept_) return;
  kept_ = stored;
  full_kept_ = full;
  if (full != window_.isFullScreen()) {
    if (!full) windowed_ = Fitting(kept_);
    SetFullScreen(full);
  } else if (!full) {
    Show(Fitting(kept_));
    KeepOnDesktop(window_);
  }
  zoomable_.ZoomChanged();
}

bool Zooming::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_) return false;
    switch (KeyAtPlace(*static_cast<QKeyEvent*>(event))) {
      case ZoomKey::None: return false;
      case ZoomKey::In: Step(NextZoom(int(std::floor(Shown()))), true); return true;
      case ZoomKey::Out: Step(PreviousZoom(int(std::ceil(Shown()))), false); return true;
      case ZoomKey::Reset: Step(100, false); return true;
    }
  }
  if (watched != &window_) return false;
  switch (event->type()) {
    case QEvent::ActivationChange:
      // The window opened as large as an assumed frame let it; once the
      // window manager's own is known, as large as that lets it.
      if (refit_ && window_.isActiveWindow() && !window_.isFullScreen()) {
        refit_ = false;
        Show(Fitting(kept_));
        KeepOnDesktop(window_);
      }
      break;
    case QEvent::WindowStateChange:
      // Out of full screen by the window manager's hand: back to the zoom.
      if (filling_ && !window_.isFullScreen()) Show(windowed_);
      break;
    case QEvent::Resize:
      // The window's size may lag behind the screen's for a while; the
      // screen is what it will fill, and may be another screen now.
      if (window_.isFullScreen()) Fill(window_.screen()->geometry().size());
      break;
    default: break;
  }
  return false;
}

}  // namespace roulettes
