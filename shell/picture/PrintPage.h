#pragma once
// The picture on a page, for a worksheet: the figure's heading (the
// window's caption and the ratios) and the window's equations above it, the
// drawing as vectors in the paper's colours (Colors.h), as large as fits
// the page between them and the figure's sentence under it (SheetWords),
// on one page of any size either way round. For a printer's painter and as
// a PDF file's contents. It opens no dialog and writes no file.

#include <QByteArray>
#include <QPageLayout>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <string>
#include <vector>

#include "shell/core/PictureRecord.h"
#include "shell/core/Sheet.h"

namespace roulettes {

// Paints the page onto `painter`, whose printable area is `page` in its
// coordinates. Gives where the picture went.
QRectF PaintPage(QPainter& painter, const QRectF& page, const PictureRecord& record, QSize surface,
                 const SheetWords& words);

struct PdfPage {
  QByteArray pdf;  // empty when it could not be made
  QRectF picture;  // where the picture lies, in points from the sheet's top left corner
};

// A4, turned as the picture is (landscape for a wide one) unless told, with
// margins of 15 mm.
QPageLayout SheetFor(QSize surface);
QPageLayout SheetFor(QPageLayout::Orientation orientation);

// The page as a PDF on a sheet of this layout. Qt sets text only with an
// application object; where there is none, as in the script driver, one is
// made on the offscreen platform for the while.
PdfPage MakePdf(const PictureRecord& record, QSize surface, const SheetWords& words, const QPageLayout& sheet);

}  // namespace roulettes
