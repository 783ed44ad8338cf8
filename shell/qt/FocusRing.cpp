#include "shell/qt/FocusRing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace roulettes {

namespace {

class FocusRingStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    // A tile's own, where the list has the focus, whatever the style's
    // rule on keyboard focus; not the style's thin line.
    if (element == PE_FrameFocusRect && qobject_cast<const QAbstractItemView*>(widget)) {
      if (option->state & State_HasFocus) Ring(*option, *painter, option->rect);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

  // Around the whole tile, its picture and caption, not its caption alone.
  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
    if (element == SE_ItemViewItemFocusRect && qobject_cast<const QAbstractItemView*>(widget)) return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButtonBevel && (option->state & State_HasFocus)) Ring(*option, *painter, option->rect);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox && (option->state & State_HasFocus)) Ring(*option, *painter, option->rect);
  }

 private:
  // Inside the control's edge, as wide as an eighth of its text and never
  // under 2 device pixels.
  static void Ring(const QStyleOption& option, QPainter& painter, const QRect& area) {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    const qreal device = std::max(2.0, std::round(option.fontMetrics.height() * ratio / 8));
    const qreal width = device / ratio;
    const QRectF outer = QRectF(area).adjusted(1, 1, -1, -1);
    QPainterPath ring;
    ring.addRect(outer);
    ring.addRect(outer.adjusted(width, width, -width, -width));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(ring, option.palette.color(QPalette::WindowText));
    painter.restore();
  }
};

}  // namespace

void InstallFocusRing(QApplication& app) {
  // Over the style the application has, under its own name's rules.
  app.setStyle(new FocusRingStyle(QApplication::style()->name()));
}

}  // namespace roulettes
