#pragma once
// A window's size as the user zooms it, the same for the programs' windows
// and the launcher: the keys (Ctrl++, Ctrl+=, Ctrl+- and Ctrl+0, also by
// their keys' places on a layout that puts other characters there, as
// browsers do; F11, and Escape while the screen is filled), the size a
// window opens and returns at (the largest that fits its screen at or below
// the one kept), filling the screen, the choice kept for every window of
// the suite (told once where it cannot be), and the note of a step larger
// than the screen holds. How a window looks at a zoom is the window's own
// (Zoomable); this decides only which zoom, and places nothing but back on
// the desktop.

#include <QObject>
#include <QRect>
#include <QShortcut>
#include <QSize>
#include <QString>

class QWidget;

namespace roulettes {

// A window that a Zooming sizes.
class Zoomable {
 public:
  // The client area's size at a zoom in percent, windowed; the window may
  // lay itself out to measure it.
  virtual QSize SizeAt(double percent) = 0;
  // Lays the window out at a zoom: windowed at SizeAt(percent) when `room`
  // is empty, else within the screen's `room`, which it fills.
  virtual void LayOut(double percent, QSize room) = 0;
  // Says `text` in a box, once in the window's life.
  virtual void Tell(const QString& text) = 0;
  // After every change of zoom or of the full screen.
  virtual void ZoomChanged() {}

 protected:
  ~Zoomable() = default;
};

class Zooming : public QObject {
 public:
  Zooming(QWidget& window, Zoomable& zoomable);

  // The step kept, the user's choice.
  int Kept() const { return kept_; }
  // The zoom windowed: the step kept, or the largest below it that fits.
  double Windowed() const { return windowed_; }
  // The zoom on show: windowed, or the full screen's.
  double Shown() const { return filling_ ? filled_at_ : windowed_; }
  bool Filling() const { return filling_; }

  // The largest zoom at or below `wanted` at which the window fits the
  // free area of its screen (the smallest tried where none does).
  double Fitting(double wanted);
  // Shows the window windowed at exactly this zoom, or, full screen, makes
  // it the zoom it returns to. Keeps nothing.
  void Show(double percent);
  // Shows the window as the user chose, for every window: at the largest
  // zoom that fits at or below the step kept, placed as the `copy`-th of
  // its copies (PlaceOnDesktop), or full screen.
  void ShowStored(int copy = 0);
  // The user's choice of a step, kept for every window and shown as far as
  // the screen holds; with `refuse_larger`, a step that the screen does
  // not hold is refused with the note, but where the screen is filled,
  // which is larger than any step. False when refused.
  bool Choose(int percent, bool refuse_larger);
  // The user's choice of the whole screen, or back, kept the same way.
  void ChooseFullScreen(bool full);
  // Fills the screen, or returns to the zoom windowed; keeps nothing.
  void SetFullScreen(bool full);
  // Takes the stored choice where another window changed it meanwhile.
  void FollowStored();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill(QSize room);
  // The largest zoom, up to `cap`, at which the window fits `room`.
  double Largest(QSize room, double cap);
  void Keep();
  // A zoom key's step: one up is refused with the note where the screen
  // does not hold it, and while the screen is filled.
  void Step(int percent, bool up);

  QWidget& window_;
  Zoomable& zoomable_;
  QShortcut* leave_full_screen_ = nullptr;
  int kept_ = 100;
  double windowed_ = 100;
  double filled_at_ = 100;
  bool filling_ = false;
  bool full_kept_ = false;
  QSize filled_;        // the room last filled
  QRect windowed_at_;   // where the window goes back to
  // Opened smaller than kept, to fit a frame assumed: fitted again once the
  // window manager's own is known.
  bool refit_ = false;
  bool told_not_kept_ = false;
};

}  // namespace roulettes
