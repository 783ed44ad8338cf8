#include "shell/qt/Window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cmath>

#include "shell/qt/Announcer.h"
#include "shell/qt/Dialogs.h"
#include "shell/qt/Note.h"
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
  zooming_ = new Zooming(*this, *this);
  SetZoom(100);
  picture_ = new PictureActions(
      *this, image_, Form(), [this](const Box& box) { return ShowBox(box); }, std::move(fresh));
  sound_ = new SoundOut(*this, [this](const QString& text) { SayOver(*this, text); });
  commands_ = new CommandMenu(
      *this, image_, [this] { return live_.Status(); }, [this](Command command) { Run(command); });
  // The timers tick from the window's making on.
  clock_timer_.setSingleShot(true);
  clock_timer_.setTimerType(Qt::PreciseTimer);
  connect(&clock_timer_, &QTimer::timeout, this, [this] { RunTimers(); });
  real_time_.start();
  SetClockTimer();
}

double Window::RealNow() const { return double(real_time_.nsecsElapsed()) / 1e6 + time_passed_ms_; }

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

QSize Window::SizeAt(double percent) {
  const QSize at100 = SizeAt100();
  return {Zoomed(at100.width(), percent), Zoomed(at100.height(), percent)};
}

void Window::LayOut(double percent, QSize room) {
  const QSize size = SizeAt(percent);
  form_area_ = room.isEmpty() ? QRect() : QRect(QPoint((room.width() - size.width()) / 2,
                                                      (room.height() - size.height()) / 2), size);
  controls_.Arrange(percent, form_area_.topLeft());
  if (room.isEmpty()) resize(size);
  update();
}

void Window::Tell(const QString& text) { ShowBox(MessageBox(Form().Layout().caption, text.toStdString())); }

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
  if (sound_) sound_->Play(live_.StateOf(Command::Sound).checked, news.sound);
  if (news.title) setWindowTitle(QString::fromStdString(*news.title));
  Announce(*this, QString::fromStdString(news.announcement));
  if (!news.note.empty()) SayOver(*this, QString::fromStdString(news.note));
}

void Window::changeEvent(QEvent* event) {
  // The form runs activation only the first time.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Handle([this] { Form().FormActivate(); });
  QWidget::changeEvent(event);
}

void Window::paintEvent(QPaintEvent* event) {
  if (!zooming_->Filling()) return QWidget::paintEvent(event);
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
  return RunBox(*this, box, Shown());
}

bool Window::Offers(Command command) const { return picture_->Offers(command); }

bool Window::Busy(Command command) const { return picture_->Busy(command); }

void Window::RunPicture(Command command) { picture_->Run(command); }

void Window::ScheduleSlice() { slice_timer_.start(); }

}  // namespace roulettes
