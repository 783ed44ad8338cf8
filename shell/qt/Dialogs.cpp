#include "shell/qt/Dialogs.h"

#include <QPushButton>

namespace roulettes {

namespace {

// Parentless and application-modal, so that Qt centres it on the screen.
std::unique_ptr<QMessageBox> MakeBox(const QString& title, const QString& text, QMessageBox::Icon icon) {
  auto box = std::make_unique<QMessageBox>();
  box->setWindowTitle(title);
  box->setText(text);
  box->setIcon(icon);
  box->setWindowModality(Qt::ApplicationModal);
  // A screen reader names the box by its caption and reads its text.
  box->setAccessibleName(title);
  box->setAccessibleDescription(text);
  return box;
}

std::unique_ptr<QMessageBox> WithOk(std::unique_ptr<QMessageBox> box) {
  QPushButton* ok = box->addButton("OK", QMessageBox::AcceptRole);
  box->setDefaultButton(ok);
  box->setEscapeButton(ok);
  return box;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const QString& title, const QString& text) {
  return WithOk(MakeBox(title, text, QMessageBox::NoIcon));
}

std::unique_ptr<QMessageBox> MakeConfirmBox(const QString& text) {
  auto box = MakeBox("Confirm", text, QMessageBox::Question);
  QPushButton* yes = box->addButton("&Yes", QMessageBox::YesRole);
  QPushButton* no = box->addButton("&No", QMessageBox::NoRole);
  box->setDefaultButton(yes);
  box->setEscapeButton(no);
  return box;
}

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& title, const QString& text) {
  return WithOk(MakeBox(title, text, QMessageBox::Critical));
}

}  // namespace roulettes
