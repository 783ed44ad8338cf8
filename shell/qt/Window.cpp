#include "shell/qt/Window.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cmath>

#include "shell/qt/Dialogs.h"
#include "shell/qt/Placing.h"
#include "shell/qt/Zoom.h"

namespace roulettes {

namespace {

// Around the form when it fills the screen: the dark of a projection's edge.
const QColor kFullScreenBackground(24, 24, 24);

}  // namespace

Window::Window(CurveProgram& program, const QString& title, ProgramMaker fresh)
    : live_(program, *this, title.toStdString(), LateTicks::Dropped),
      controls_(Form().Layout(), *this, *this,
                [this](const std::string& button) { Handle([this, &button] { Form().Click(button); }); }),
      image_(controls_.Image()) {
  // A zero timer, not a posted call: Qt runs timers at idle priority while
  // posted events keep coming, so a chain of posted slices would starve the
  // program's own timers and the screen's flush.
  slice_timer_.setSingleShot(true);
  slice_timer_.setInterval(0);
  connect(&slice_timer_, &QTimer::timeout, this, [this] { Handle([this] { Form().DrawSlice(); }); });
  setWindowTitle(QString::fromStdString(Form().Layout().caption));
  SetZoom(100);
  picture_ = new PictureActions(
      *this, image_, Form(), [this](const Box& box) { return ShowBox(box); }, std::move(fresh));
  note_ = new Note(*this);
  commands_ = new CommandMenu(
      *this, image_, [this] { return live_.Status(); }, [this](Command command) { Run(command); });
  AddZoomKeys();
  // The timers tick from the window's making on.
  clock_timer_.setSingleShot(true);
  clock_timer_.setTimerType(Qt::PreciseTimer);
  connect(&clock_timer_, &QTimer::timeout, this, [this] { RunTimers(); });
  real_time_.start();
  SetClockTimer();
}

double Window::RealNow() const { return double(real_time_.nsecsElapsed()) / 1e6; }

void Window::RunTimers() {
  // A 10 ms trace, and more so a fast one, would otherwise ask for more
  // than the screen's rate.
  Handle([this] { live_.RunTo(RealNow()); }, ImageView::When::AtFrameRate);
  SetClockTimer();
}

void Window::SetClockTimer() {
  const double due = live_.NextDue();
  if (due == PacedClock::kNever) {
    clock_timer_.stop();
    return;
  }
  clock_timer_.start(int(std::clamp(std::ceil(due - RealNow()), 0.0, double(INT_MAX))));
}

void Window::Run(Command command) {
  Handle([this, command] { live_.Run(command, RealNow()); });
  SetClockTimer();
}

void Window::SetZoom(int percent) {
  zoom_ = percent;
  if (isFullScreen()) return;
  filled_ = false;
  if (leave_full_screen_) leave_full_screen_->setEnabled(false);
  shown_ = percent;
  controls_.Arrange(percent, QPoint(0, 0));
  const FormLayout& layout = Form().Layout();
  resize(Zoomed(layout.ClientWidth(), percent), Zoomed(layout.ClientHeight(), percent));
  update();
}

void Window::Fill(QSize room) {
  const QSize at100 = SizeAt100();
  const double percent = FillingZoom(at100, room);
  const QSize form(Zoomed(at100.width(), percent), Zoomed(at100.height(), percent));
  form_area_ = QRect(QPoint((room.width() - form.width()) / 2, (room.height() - form.height()) / 2), form);
  filled_ = true;
  if (leave_full_screen_) leave_full_screen_->setEnabled(true);
  shown_ = percent;
  controls_.Arrange(percent, form_area_.topLeft());
  update();
}

void Window::SetFullScreen(bool full) {
  if (full == isFullScreen()) return;
  if (full) {
    windowed_ = geometry();
    showFullScreen();
    // At once, not only once the screen's window system has resized it.
    Fill(screen()->geometry().size());
  } else {
    showNormal();
    SetZoom(zoom_);
    setGeometry(windowed_);
  }
}

void Window::AddZoomKeys() {
  // The steps go from the size on show, which full screen is between them.
  const auto add = [this](const QList<QKeySequence>& keys, bool up, auto step) {
    for (const QKeySequence& key : keys) {
      connect(new QShortcut(key, this), &QShortcut::activated, this, [this, up, step] { ZoomTo(step(), up); });
    }
  };
  add({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, true,
      [this] { return NextZoom(int(std::floor(shown_))); });
  add({QKeySequence::ZoomOut}, false, [this] { return PreviousZoom(int(std::ceil(shown_))); });
  add({QKeySequence(Qt::CTRL | Qt::Key_0)}, false, [] { return 100; });
  connect(new QShortcut(QKeySequence(Qt::Key_F11), this), &QShortcut::activated, this, [this] {
    SetFullScreen(!isFullScreen());
    Keep();
  });
  // Escape is the window's own only while it fills the screen.
  leave_full_screen_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  leave_full_screen_->setEnabled(filled_);
  connect(leave_full_screen_, &QShortcut::activated, this, [this] {
    SetFullScreen(false);
    Keep();
  });
}

void Window::ZoomTo(int percent, bool up) {
  // Never further than the screen holds: a step too large is not taken,
  // and the window says so where the user is looking. Full screen is
  // larger than any step the screen holds.
  const int fitting = FittingZoom(percent, SizeAt100(), FreeArea(*this));
  if (up && (isFullScreen() || fitting != percent)) {
    note_->Say(ZoomTooLarge());
    return;
  }
  SetFullScreen(false);
  SetZoom(fitting);
  KeepOnDesktop(*this);
  Keep();
}

void Window::Keep() {
  const bool zoom_kept = StoreZoom(zoom_);
  if (!(StoreFullScreen(isFullScreen()) && zoom_kept) && !told_zoom_not_kept_) {
    told_zoom_not_kept_ = true;
    ShowBox(MessageBox(Form().Layout().caption, ZoomNotKept().toStdString()));
  }
}

bool Window::OpenFigureLink(const std::string& link) {
  bool opened = false;
  Handle([this, &link, &opened] { opened = live_.OpenLink(link, RealNow()); });
  SetClockTimer();
  return opened;
}

QSize Window::SizeAt100() const {
  const FormLayout& layout = live_.Form().Layout();
  return {layout.ClientWidth(), layout.ClientHeight()};
}

QWidget* Window::Control(const std::string& name) const { return controls_.Find(name); }

template <typename Handler>
void Window::Handle(Handler handler, ImageView::When when) {
  handler();
  const LiveNews news = live_.News();
  image_.Refresh(when, news.changed);
  if (news.words) ShowWords(image_, *news.words);
  // Said as the note's words are, an alert on the surface.
  if (!news.announcement.empty()) {
    QAccessibleEvent alert(&image_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
}

void Window::changeEvent(QEvent* event) {
  // The form runs activation only the first time.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Handle([this] { Form().FormActivate(); });
  // Out of full screen by the window manager's hand: back to the zoom.
  if (event->type() == QEvent::WindowStateChange && filled_ && !isFullScreen()) SetZoom(zoom_);
  QWidget::changeEvent(event);
}

void Window::resizeEvent(QResizeEvent* event) {
  // The window's size may lag behind the screen's for a while; the screen
  // is what it will fill, and may be another screen now.
  if (isFullScreen()) Fill(screen()->geometry().size());
  QWidget::resizeEvent(event);
}

void Window::paintEvent(QPaintEvent* event) {
  if (!filled_) return QWidget::paintEvent(event);
  QPainter painter(this);
  for (const QRect& margin : QRegion(rect()).subtracted(form_area_)) painter.fillRect(margin, kFullScreenBackground);
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
  // The Menu key, where the platform makes it a field's own menu, opens the
  // window's menu instead, through its shortcut.
  if (event->type() == QEvent::ContextMenu &&
      static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    return true;
  }
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  bool taken = false;
  Handle([&] {
    taken = Form().KeyPress(watched->objectName().toStdString(), enter ? Key::Enter : Key::Other, key->isAutoRepeat());
  });
  if (taken) return true;
  if (qobject_cast<QLineEdit*>(watched) && (key->modifiers() & Qt::AltModifier) &&
      !(key->modifiers() & Qt::ControlModifier) && !key->text().isEmpty()) {
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Window::closeEvent(QCloseEvent* event) {
  // The close box and Alt+F4 go to the form as "Konec" does; its yes comes
  // back as EndProgram while this event is still open.
  if (!ending_) {
    in_close_event_ = true;
    Form().Close();
    in_close_event_ = false;
  }
  event->setAccepted(ending_);
}

std::string Window::FieldText(const std::string& field) {
  return static_cast<QLineEdit*>(Control(field))->text().toStdString();
}

void Window::SetFieldText(const std::string& field, const std::string& text) {
  static_cast<QLineEdit*>(Control(field))->setText(QString::fromStdString(text));
}

void Window::SetFocus(const std::string& control) { Control(control)->setFocus(); }

void Window::SetImageVisible(bool visible) { image_.setVisible(visible); }

void Window::SurfaceMade(Canvas& surface, const PictureRecord& record) { image_.Show(surface, record); }

void Window::RepaintImage() { image_.repaint(); }

void Window::SetButtonEnabled(const std::string& button, bool enabled) { Control(button)->setEnabled(enabled); }

void Window::EndProgram() {
  ending_ = true;
  if (!in_close_event_) close();
}

Answer Window::ShowBox(const Box& box) {
  // A tick's own box: the other timers tick on behind it.
  SetClockTimer();
  return RunBox(*this, box, shown_);
}

bool Window::Offers(Command command) const { return picture_->Offers(command); }

bool Window::Busy(Command command) const { return picture_->Busy(command); }

void Window::RunPicture(Command command) { picture_->Run(command); }

void Window::ScheduleSlice() { slice_timer_.start(); }

}  // namespace roulettes
