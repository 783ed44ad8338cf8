#include "shell/qt/Note.h"

#include <QAccessible>
#include <QFontInfo>
#include <QPalette>

#include "shell/qt/Suite.h"

namespace roulettes {

namespace {

constexpr int kShownMs = 3000;

}  // namespace

Note::Note(QWidget& window) : QLabel(&window) {
  setObjectName(QStringLiteral("Note"));
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(40, 40, 40));
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
  hide_.setSingleShot(true);
  connect(&hide_, &QTimer::timeout, this, &QWidget::hide);
}

void Note::Say(const QString& text) {
  QWidget& window = *parentWidget();
  // A third larger than the window's text, which follows its zoom.
  QFont large = window.font();
  large.setPixelSize(QFontInfo(window.font()).pixelSize() * 4 / 3);
  large.setBold(true);
  setFont(large);
  setText(text);
  const int pad = QFontInfo(large).pixelSize();
  const QSize size = (sizeHint() + QSize(2 * pad, pad)).boundedTo(window.size());
  setGeometry(QRect(QPoint((window.width() - size.width()) / 2, (window.height() - size.height()) / 2), size));
  raise();
  show();
  hide_.start(kShownMs);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

QString ZoomTooLarge() { return QTr("Větší velikost se na obrazovku nevejde"); }

}  // namespace roulettes
