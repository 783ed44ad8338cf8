#pragma once
// The picture on a page, for a worksheet: the drawing as vectors, as in the
// SVG, scaled to fit the page and centred on it, with a line of text under
// it that names the figure. For a printer's painter and as a PDF file's
// contents. It opens no dialog and writes no file.

#include <QByteArray>
#include <QPageLayout>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

#include "shell/core/Layout.h"
#include "shell/core/PictureRecord.h"

namespace roulettes {

// The window's caption and the ratios as typed, a pair of fields each:
// "Hypotrochoida, r : a = 1 : 4, d : r = 2 : 1"; the caption alone for a
// program without fields.
QString PageLine(const FormLayout& layout, const std::vector<std::string>& inputs);

// Paints the page onto `painter`, whose printable area is `page` in its
// coordinates. Gives where the picture went.
QRectF PaintPage(QPainter& painter, const QRectF& page, const PictureRecord& record, QSize surface,
                 const QString& line);

struct PdfPage {
  QByteArray pdf;  // empty when it could not be made
  QRectF picture;  // where the picture lies, in points from the sheet's top left corner
};

// A4, turned as the picture is (landscape for a wide one), with margins of
// 15 mm.
QPageLayout SheetFor(QSize surface);

// The page as a PDF on a sheet of this layout. Qt sets text only with an
// application object; where there is none, as in the script driver, one is
// made on the offscreen platform for the while.
PdfPage MakePdf(const PictureRecord& record, QSize surface, const QString& line, const QPageLayout& sheet);

}  // namespace roulettes
