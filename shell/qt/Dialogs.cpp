#include "shell/qt/Dialogs.h"

#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <string>

namespace roulettes {

namespace {

// Each button's place in the description, as the button box reorders them.
constexpr const char* kButtonIndex = "roulettesButton";

QMessageBox::Icon IconOf(BoxKind kind) {
  switch (kind) {
    case BoxKind::Message: return QMessageBox::NoIcon;
    case BoxKind::Confirm: return QMessageBox::Question;
    case BoxKind::Error: return QMessageBox::Critical;
    case BoxKind::Warning: return QMessageBox::Warning;
  }
  return QMessageBox::NoIcon;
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
