#include "shell/qt/Dialogs.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <string>

#include "shell/qt/Zoom.h"

namespace roulettes {

namespace {

// Each button's place in the description, as the button box reorders them.
constexpr const char* kButtonIndex = "roulettesButton";
// Qt's names of a message box's icon and its row of buttons.
constexpr const char* kIconLabel = "qt_msgboxex_icon_label";
constexpr const char* kButtonRow = "qt_msgbox_buttonbox";

QMessageBox::Icon IconOf(BoxKind kind) {
  switch (kind) {
    case BoxKind::Message: return QMessageBox::NoIcon;
    case BoxKind::Confirm: return QMessageBox::Question;
    case BoxKind::Error: return QMessageBox::Critical;
    case BoxKind::Warning: return QMessageBox::Warning;
  }
  return QMessageBox::NoIcon;
}

QStyle::StandardPixmap PixmapOf(QMessageBox::Icon icon) {
  switch (icon) {
    case QMessageBox::Question: return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::Critical: return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Warning: return QStyle::SP_MessageBoxWarning;
    default: return QStyle::SP_MessageBoxInformation;
  }
}

// The icon zoomed as the box's text is, from the size Qt gives it at 100 %,
// in as many pixels as it takes on the screen. Where the style's icon has
// no picture that large (Qt's own stop at 32 pixels), its largest enlarged
// smoothly: the box would otherwise keep the small one beside text twice
// as large. At 100 % on a screen of 100 %, Qt's own as it is.
void IconAtZoom(QMessageBox& dialog, double percent) {
  auto* label = dialog.findChild<QLabel*>(QLatin1String(kIconLabel));
  if (!label || dialog.icon() == QMessageBox::NoIcon) return;
  const int side = Zoomed(int(std::lround(label->pixmap().deviceIndependentSize().width())), percent);
  const qreal ratio = dialog.devicePixelRatio();
  const QIcon icon = dialog.style()->standardIcon(PixmapOf(dialog.icon()), nullptr, &dialog);
  QPixmap pixmap = icon.pixmap(QSize(side, side), ratio);
  const QSize pixels = (QSizeF(side, side) * ratio).toSize();
  if (pixmap.size() != pixels) {
    pixmap = pixmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(ratio);
  }
  label->setPixmap(pixmap);
}

// Where Qt's button box places a button of this answer.
QMessageBox::ButtonRole RoleOf(Answer answer) {
  switch (answer) {
    case Answer::Yes: return QMessageBox::YesRole;
    case Answer::No: return QMessageBox::NoRole;
    default: return QMessageBox::AcceptRole;
  }
}

// The label as Qt marks its access key: "&" before the letter, "&&" for an
// "&" of the text.
QString MnemonicText(const BoxButton& button) {
  std::string text;
  for (std::size_t i = 0; i < button.label.size(); ++i) {
    if (i == button.access) text += '&';
    text += button.label[i];
    if (button.label[i] == '&') text += '&';
  }
  return QString::fromStdString(text);
}

}  // namespace

std::unique_ptr<QMessageBox> MakeBox(const Box& box) {
  auto dialog = std::make_unique<QMessageBox>();
  dialog->setWindowTitle(QString::fromStdString(box.caption));
  dialog->setText(QString::fromStdString(box.text));
  dialog->setIcon(IconOf(box.kind));
  dialog->setWindowModality(Qt::ApplicationModal);
  // A screen reader names the box by its caption and reads its text.
  dialog->setAccessibleName(QString::fromStdString(box.caption));
  dialog->setAccessibleDescription(QString::fromStdString(box.text));
  if (auto* icon = dialog->findChild<QLabel*>(QLatin1String(kIconLabel))) {
    icon->setAccessibleName(QString::fromStdString(IconName(box.kind)));
  }
  if (auto* row = dialog->findChild<QWidget*>(QLatin1String(kButtonRow))) {
    row->setAccessibleName(QString::fromStdString(Tr(kBoxButtons)));
  }
  QPushButton* escape = nullptr;
  for (std::size_t i = 0; i < box.buttons.size(); ++i) {
    const BoxButton& button = box.buttons[i];
    QPushButton* added = dialog->addButton(MnemonicText(button), RoleOf(button.answer));
    added->setProperty(kButtonIndex, unsigned(i));
    if (i == box.default_button) dialog->setDefaultButton(added);
    if (button.answer == box.escape && !escape) escape = added;
  }
  dialog->setEscapeButton(escape);
  return dialog;
}

void AtZoom(QWidget& dialog, double percent) {
  if (percent == 100) return;
  QFont font = dialog.font();
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * percent / 100))));
  } else {
    font.setPointSizeF(font.pointSizeF() * percent / 100);
  }
  dialog.setFont(font);
}

Answer RunBox(QWidget& window, const Box& box, double percent) {
  const auto dialog = MakeBox(box);
  const QPointer<QWidget> had_focus = window.focusWidget();
  AtZoom(*dialog, percent);
  dialog->winId();
  IconAtZoom(*dialog, percent);
  if (dialog->windowHandle() && window.windowHandle()) dialog->windowHandle()->setTransientParent(window.windowHandle());
  dialog->exec();
  if (had_focus && window.isVisible()) {
    window.activateWindow();
    had_focus->setFocus(Qt::OtherFocusReason);
  }
  return AnswerOf(*dialog, box);
}

Answer AnswerOf(const QMessageBox& dialog, const Box& box) {
  const QAbstractButton* clicked = dialog.clickedButton();
  if (!clicked) return box.escape;
  return box.buttons.at(clicked->property(kButtonIndex).toUInt()).answer;
}

}  // namespace roulettes
