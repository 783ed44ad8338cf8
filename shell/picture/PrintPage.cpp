#include "shell/picture/PrintPage.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <memory>

#include "shell/picture/PictureFiles.h"

namespace roulettes {

namespace {

QFont LineFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(12);
  return font;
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

QString PageLine(const FormLayout& layout, const std::vector<std::string>& inputs) {
  const auto fields = layout.Fields();
  QString line = QString::fromStdString(layout.caption);
  for (std::size_t i = 0; i < fields.size() && i < inputs.size(); i += 2) {
    const auto text = [&](std::size_t j) { return QString::fromStdString(inputs[j]).trimmed(); };
    line += QStringLiteral(", ") + QChar::fromLatin1(fields[i]->letter);
    if (i + 1 < fields.size() && i + 1 < inputs.size()) {
      line += QStringLiteral(" : %1 = %2 : %3").arg(QChar::fromLatin1(fields[i + 1]->letter), text(i), text(i + 1));
    } else {
      line += QStringLiteral(" = ") + text(i);
    }
  }
  return line;
}

QRectF PaintPage(QPainter& painter, const QRectF& page, const PictureRecord& record, QSize surface,
                 const QString& line) {
  painter.setFont(LineFont());
  const qreal text = painter.fontMetrics().height();
  // The picture as large as fits above the line and a line's gap, the
  // three together centred.
  const QSizeF room(page.width(), std::max(page.height() - 2 * text, 1.0));
  const QSizeF size = QSizeF(surface).scaled(room, Qt::KeepAspectRatio);
  const qreal top = page.top() + (page.height() - size.height() - 2 * text) / 2;
  const QRectF picture(page.left() + (page.width() - size.width()) / 2, top, size.width(), size.height());

  painter.save();
  painter.translate(picture.topLeft());
  painter.scale(picture.width() / surface.width(), picture.height() / surface.height());
  painter.setClipRect(QRect(QPoint(0, 0), surface));
  PaintRecord(painter, record, surface, true);
  painter.restore();
  painter.setPen(Qt::black);
  painter.drawText(QRectF(page.left(), picture.bottom() + text, page.width(), text), Qt::AlignHCenter | Qt::AlignTop,
                   line);
  return picture;
}

QPageLayout SheetFor(QSize surface) {
  return QPageLayout(QPageSize(QPageSize::A4),
                     surface.width() > surface.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

PdfPage MakePdf(const PictureRecord& record, QSize surface, const QString& line, const QPageLayout& layout) {
  TextSetting text;
  PdfPage page;
  QBuffer buffer;
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Roulettes"));
    writer.setTitle(line);
    if (!writer.setPageLayout(layout)) return {};
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    const QRectF area(QPointF(0, 0), QSizeF(layout.paintRectPixels(writer.resolution()).size()));
    const QRectF picture = PaintPage(painter, area, record, surface, line);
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
