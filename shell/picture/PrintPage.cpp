#include "shell/picture/PrintPage.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <memory>

#include "shell/picture/PictureFiles.h"

namespace roulettes {

namespace {

QFont PageFont(qreal points, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Paints, or only measures, a paragraph wrapped to the width of `room`
// from its top; gives its height.
qreal Paragraph(QPainter& painter, const QFont& font, const QRectF& room, const std::string& text, bool paint) {
  if (text.empty()) return 0;
  constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  painter.setFont(font);
  const QString shown = QString::fromStdString(text);
  if (paint) painter.drawText(room, kFlags, shown);
  return painter.boundingRect(room, kFlags, shown).height();
}

QtMessageHandler outer_handler = nullptr;

// Qt's start looks for a sandbox's file in the runtime folder and warns
// where $XDG_RUNTIME_DIR is not set, as it need not be for a script run;
// that warning says nothing about the page.
void WithoutRuntimeWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  outer_handler(type, context, message);
}

// An application object for as long as this lives, where there is none.
class TextSetting {
 public:
  TextSetting() {
    if (QGuiApplication::instance()) return;
    outer_handler = qInstallMessageHandler(WithoutRuntimeWarning);
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    qInstallMessageHandler(outer_handler);
  }

 private:
  // The application takes the arguments it reads out of these, and keeps
  // them for its lifetime.
  char name_[10] = "roulettes", option_[10] = "-platform", platform_[10] = "offscreen";
  char* argv_[4] = {name_, option_, platform_, nullptr};
  int argc_ = 3;
  std::unique_ptr<QGuiApplication> app_;
};

}  // namespace

QRectF PaintPage(QPainter& painter, const QRectF& page, const PictureRecord& record, QSize surface,
                 const SheetWords& words) {
  const QFont heading = PageFont(14, true), body = PageFont(11);
  painter.setFont(body);
  const qreal gap = painter.fontMetrics().height() / 2.0;
  painter.setPen(Qt::black);
  // Top down: the heading, the equations, the picture as large as leaves
  // room for the sentence, the sentence; nothing over anything else.
  qreal top = page.top();
  const auto next = [&](const QFont& font, const std::string& text) {
    top += Paragraph(painter, font, QRectF(page.left(), top, page.width(), page.bottom() - top), text, true);
  };
  next(heading, words.heading);
  top += gap;
  for (const std::string& line : words.equations) next(body, line);
  if (!words.equations.empty()) top += gap;
  const qreal sentence =
      words.sentence.empty() ? 0 : gap + Paragraph(painter, body, QRectF(page.left(), 0, page.width(), page.height()),
                                                    words.sentence, false);
  const QSizeF room(page.width(), std::max(page.bottom() - top - sentence, 1.0));
  const QSizeF size = QSizeF(surface).scaled(room, Qt::KeepAspectRatio);
  const QRectF picture(page.left() + (page.width() - size.width()) / 2, top, size.width(), size.height());

  painter.save();
  painter.translate(picture.topLeft());
  painter.scale(picture.width() / surface.width(), picture.height() / surface.height());
  painter.setClipRect(QRect(QPoint(0, 0), surface));
  PaintRecord(painter, record, surface, true, Palette::Paper);
  painter.restore();
  top = picture.bottom() + gap;
  next(body, words.sentence);
  return picture;
}

QPageLayout SheetFor(QSize surface) {
  return SheetFor(surface.width() > surface.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QPageLayout SheetFor(QPageLayout::Orientation orientation) {
  return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

PdfPage MakePdf(const PictureRecord& record, QSize surface, const SheetWords& words, const QPageLayout& layout) {
  TextSetting text;
  PdfPage page;
  QBuffer buffer;
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Roulettes"));
    writer.setTitle(QString::fromStdString(words.heading));
    if (!writer.setPageLayout(layout)) return {};
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    const QRectF area(QPointF(0, 0), QSizeF(layout.paintRectPixels(writer.resolution()).size()));
    const QRectF picture = PaintPage(painter, area, record, surface, words);
    if (!painter.end()) return {};
    // From the writer's pixels inside the margins to points on the sheet.
    const qreal points = 72.0 / writer.resolution();
    page.picture = QRectF(picture.topLeft() * points + layout.paintRect(QPageLayout::Point).topLeft(),
                          picture.size() * points);
  }
  page.pdf = buffer.data();
  return page;
}

}  // namespace roulettes
