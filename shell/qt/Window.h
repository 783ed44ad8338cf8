#pragma once
// The real window of one program: builds its widgets from the layout table,
// forwards every event, its menu's and keys' commands and the real time to
// the live form under it (LiveForm), which owns the program's form and the
// clock of its timers; wakes that clock with one precise QTimer, set for
// the next due tick; shows the boxes, the surface, its words and what the
// live form says to announce, its title with the pace and its notes, and
// plays the sound it made; runs the picture's commands it is handed; lays
// itself out at the zoom that its Zooming chooses, or fills the screen (F11).
// It holds no program state, decides no command and draws nothing of its
// own but the background around the form when full screen.

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <string>

#include "shell/core/Boxes.h"
#include "shell/core/Commands.h"
#include "shell/core/Form.h"
#include "shell/headless/LiveForm.h"
#include "shell/qt/CommandMenu.h"
#include "shell/qt/FormWidgets.h"
#include "shell/qt/ImageView.h"
#include "shell/qt/PictureActions.h"
#include "shell/qt/SoundOut.h"
#include "shell/qt/Zooming.h"

namespace roulettes {

class Window : public QWidget, public LiveHost, private Zoomable {
 public:
  // `fresh` makes another program of the same kind, for the animation.
  Window(CurveProgram& program, const QString& title, ProgramMaker fresh = {});

  TForm1& Form() { return live_.Form(); }
  const LiveForm& Live() const { return live_; }
  // Opens the figure a link names (LiveForm::OpenLink) and shows it, at the
  // tempo the link asks for.
  bool OpenFigureLink(const std::string& link);
  // The widget built for a control of the layout, or null.
  QWidget* Control(const std::string& name) const;
  // A command of the menu and keys, if it can be chosen now.
  void Run(Command command);
  PictureActions& Picture() { return *picture_; }
  CommandMenu& Menu() { return *commands_; }
  ImageView& Image() { return image_; }
  // Shows the whole window at a zoom in percent: controls, fonts and the
  // surface, which is drawn at the resulting resolution. 100 is the layout
  // table's own size. Full screen, it is the size the window returns to.
  void SetZoom(double percent) { zooming_->Show(percent); }
  // The zoom windowed.
  double Zoom() const { return zooming_->Windowed(); }
  // The whole screen: the form scaled in its proportions until it is as
  // wide or as high as the screen, at whatever factor that is, centred on
  // a dark background, its surface drawn at that resolution. Off again,
  // the window as it was, at its zoom and place.
  void SetFullScreen(bool full) { zooming_->SetFullScreen(full); }
  // The zoom on show in percent: windowed, or the full screen's factor.
  double Shown() const { return zooming_->Shown(); }
  Zooming& Sizes() { return *zooming_; }
  // The client area's size at 100 %.
  QSize SizeAt100() const;
  // The desktop session wants to end: the close question, where the
  // session lets the program ask. Yes lets the session end, and the window
  // with it; anything else cancels the end. Once the window is ending
  // nothing is asked. `Session` has QSessionManager's allowsInteraction,
  // release and cancel, so that a test can stand in for the manager, which
  // only a desktop session can make.
  template <typename Session>
  void CommitData(Session& session) {
    if (ending_) return;
    if (session.allowsInteraction() && Form().FormCloseQuery()) {
      session.release();
      ending_ = true;
    } else {
      session.cancel();
    }
  }

  // LiveHost
  std::string FieldText(const std::string& field) override;
  void SetFieldText(const std::string& field, const std::string& text) override;
  void SetFocus(const std::string& control) override;
  void SetImageVisible(bool visible) override;
  void SurfaceMade(Canvas& surface, const PictureRecord& record) override;
  void RepaintImage() override;
  void SetButtonEnabled(const std::string& button, bool enabled) override;
  void EndProgram() override;
  Answer ShowBox(const Box& box) override;
  void ScheduleSlice() override;
  bool Offers(Command command) const override;
  bool Busy(Command command) const override;
  void RunPicture(Command command) override;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Every key on a control goes to the form first (Enter on a button);
  // Alt with a key types nothing into a field, since no control has an
  // access key. The Menu key opens the window's menu, not a field's.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Real time in milliseconds since the window was made, and any that a
  // test passed at once (TestSeam::PassTime).
  double RealNow() const;
  // Delivers the ticks due by now, then sets the timer for the next.
  void RunTimers();
  void SetClockTimer();
  // Zoomable: the form in proportion, centred in the room when it fills one.
  QSize SizeAt(double percent) override;
  void LayOut(double percent, QSize room) override;
  void Tell(const QString& text) override;
  // Runs a handler, then shows what the live form says changed: the
  // surface's pixels and words, and an announcement.
  template <typename Handler>
  void Handle(Handler handler, ImageView::When when = ImageView::When::NextRepaint);
  friend struct TestSeam;

  LiveForm live_;
  FormWidgets controls_;
  ImageView& image_;
  QElapsedTimer real_time_;
  double time_passed_ms_ = 0;  // by TestSeam::PassTime
  QTimer clock_timer_;
  QTimer slice_timer_;
  PictureActions* picture_ = nullptr;
  SoundOut* sound_ = nullptr;
  CommandMenu* commands_ = nullptr;
  Zooming* zooming_ = nullptr;
  QRect form_area_;  // where the form lies while it fills the screen
  bool ending_ = false;          // the close question was answered yes
  bool in_close_event_ = false;  // the form is asked from within closeEvent
};

}  // namespace roulettes
