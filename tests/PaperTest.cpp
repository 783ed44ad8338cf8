// The picture off the screen: on paper (the printed page and its PDF) in
// colours a black-and-white printer keeps, on one page either way round
// with the figure whole; and as an SVG titled with the figure's sentence,
// whose runs of lines are polylines drawn as the separate lines were.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "programs/Programs.h"
#include "shell/core/Sheet.h"
#include "shell/headless/QuietRun.h"
#include "shell/picture/PictureFiles.h"
#include "shell/picture/PrintPage.h"
#include "tests/FullDisk.h"
#include "tests/Stray.h"

namespace roulettes {
namespace {

// A program's figure run quietly to its end.
struct Figure {
  Figure(const char* name, const std::vector<std::string>& inputs, long long ticks)
      : program(MakeProgram(name)), quiet(*program) {
    quiet.Start(inputs);
    quiet.Run(ticks);
  }
  explicit Figure(const char* name) : Figure(name, FindProgram(name)->inputs, FindProgram(name)->ticks) {}
  const TForm1& Form() { return quiet.Form(); }
  QSize Size() { return {quiet.Surface()->ClientWidth(), quiet.Surface()->ClientHeight()}; }

  std::unique_ptr<CurveProgram> program;
  QuietForm quiet;
};

// A command-line tool's run; false when it failed.
bool Ran(const std::string& command) { return std::system(command.c_str()) == 0; }

QImage Image(const std::filesystem::path& file) {
  return QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32);
}

// The PDF's page rendered at `dpi`, smoothed as a viewer does.
QImage PageImage(const QByteArray& pdf, double dpi, const TemporaryFolder& folder) {
  Put(folder / "page.pdf", pdf.toStdString());
  const bool rendered = Ran("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile '" +
                            (folder / "page.pdf").string() + "' '" + (folder / "page").string() + "'");
  return rendered ? Image(folder / "page.png") : QImage();
}

bool Yellowish(QRgb c) { return qRed(c) > 180 && qGreen(c) > 180 && qBlue(c) < 120; }
bool MidGrey(QRgb c) {
  return std::abs(qRed(c) - qGreen(c)) < 12 && std::abs(qGreen(c) - qBlue(c)) < 12 && qRed(c) > 80 && qRed(c) < 176;
}

// The yellow of the axes and of outer_roller's fixed circle is nearly
// invisible on paper printed in black and white (1.07 : 1 on white): the
// page has it mid grey, and keeps every other colour. The screen, the PNG
// and the SVG keep the yellow.
TEST(Paper, TheYellowIsGreyOnPaperAndYellowInThePictures) {
  for (const char* name : {"inner_tracer", "outer_roller", "line_roller"}) {
    Figure figure(name);
    const QImage raster = RasterImage(*figure.quiet.Surface());
    int yellow = 0;
    for (int y = 0; y < raster.height(); ++y) {
      for (int x = 0; x < raster.width(); ++x) yellow += raster.pixel(x, y) == 0xffffff00;
    }
    ASSERT_GT(yellow, 100) << name << ": a figure with yellow in it";
    const QByteArray svg = EncodePicture(figure.Form(), PictureFormat::Svg);
    EXPECT_TRUE(svg.contains("\"#ffff00\"")) << name;
    EXPECT_FALSE(svg.contains("#808080")) << name;

    TemporaryFolder folder;
    const QImage page = PageImage(EncodePicture(figure.Form(), PictureFormat::Pdf), 100, folder);
    ASSERT_FALSE(page.isNull()) << name;
    int yellowish = 0, grey = 0;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        yellowish += Yellowish(page.pixel(x, y));
        grey += MidGrey(page.pixel(x, y));
      }
    }
    EXPECT_EQ(yellowish, 0) << name;
    EXPECT_GT(grey, 100) << name << ": the axes, the circle or the line, grey";
  }
}

// The desktop's page on A4 either way round: one page, its picture whole
// within the printable area in the surface's proportions and as large as
// the words above and under it leave room for, and no word beside it or
// over it.
TEST(Paper, OnePageEitherWayWithTheFigureWhole) {
  Figure figure("inner_pen_tracer", {"1", "4", "2", "1"}, 1440);
  const SheetWords words = WordsOnSheet(figure.Form());
  for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
    const char* way = orientation == QPageLayout::Portrait ? "portrait" : "landscape";
    const QPageLayout sheet = SheetFor(orientation);
    const PdfPage page = MakePdf(*figure.Form().Record(), figure.Size(), words, sheet);
    TemporaryFolder folder;
    const double dpi = 100;
    const QImage rendered = PageImage(page.pdf, dpi, folder);
    ASSERT_FALSE(rendered.isNull()) << way;
    FILE* info = popen(("pdfinfo '" + (folder / "page.pdf").string() + "'").c_str(), "r");
    ASSERT_TRUE(info);
    char said[256];
    std::string pages;
    while (std::fgets(said, sizeof said, info)) {
      if (std::string(said).rfind("Pages:", 0) == 0) pages = QString(said + 6).trimmed().toStdString();
    }
    pclose(info);
    EXPECT_EQ(pages, "1") << way;

    const QRectF printable = sheet.paintRect(QPageLayout::Point);
    EXPECT_TRUE(printable.adjusted(-0.01, -0.01, 0.01, 0.01).contains(page.picture)) << way;
    EXPECT_NEAR(page.picture.width() / page.picture.height(), 561.0 / 577, 1e-6) << way;
    // Ink beside the picture would be a word over or beside it; the words
    // stand above and under it, and leave it no less than the whole width
    // or all the height between them.
    const QRect picture((page.picture.topLeft() * dpi / 72).toPoint(), (page.picture.size() * dpi / 72).toSize());
    int above = -1, below = rendered.height(), beside = 0;
    for (int y = 0; y < rendered.height(); ++y) {
      for (int x = 0; x < rendered.width(); ++x) {
        if (!Drawn(rendered.pixel(x, y)) || picture.adjusted(-1, -1, 1, 1).contains(x, y)) continue;
        if (y < picture.top() - 1) above = std::max(above, y);
        else if (y > picture.bottom() + 1) below = std::min(below, y);
        else ++beside;
      }
    }
    EXPECT_EQ(beside, 0) << way;
    ASSERT_GE(above, 0) << way << ": the heading and the equations";
    ASSERT_LT(below, rendered.height()) << way << ": the sentence";
    const double line = 16 * dpi / 72;
    EXPECT_TRUE(std::abs(page.picture.width() - printable.width()) < 0.5 ||
                (picture.top() - above < line && below - picture.bottom() < line))
        << way;
    // The figure whole: its ink in the picture spans what the surface's does.
    const QImage raster = RasterImage(*figure.quiet.Surface());
    const QImage drawn = rendered.copy(picture).scaled(raster.size());
    EXPECT_EQ(Stray(raster, drawn, 1, 0, {}, 3), QPoint(-1, -1)) << way;
  }
}

// One polyline where the driver wrote 1,445 lines (191 KB) for one
// hypotrochoid, and the same picture from it: rendered by librsvg, as
// today's file of separate lines, made from it here, is rendered, it has
// ink within a pixel of theirs, both ways, and no pixel of the two goes
// from ink to paper; only the smoothing where one line's end overlapped the
// next differs. Titled with the figure's sentence.
TEST(SvgFile, ARunOfLinesIsOnePolylineDrawnAsTheLinesWere) {
  Figure figure("inner_pen_tracer", {"1", "4", "2", "1"}, 1440);
  const QString svg = QString::fromUtf8(EncodePicture(figure.Form(), PictureFormat::Svg));
  EXPECT_TRUE(svg.contains("<title>Hypotrochoida r : a = 1 : 4, d : r = 2 : 1: 13 smyček, uzavře se po 1 oběhu "
                           "odvalující se kružnice.</title>"));
  // The curve's pen is black; it is drawn in one run.
  EXPECT_EQ(svg.count("stroke=\"#000000\""), 1);
  EXPECT_EQ(svg.count("<polyline"), 1);

  // Today's file: each polyline as the lines between its points.
  QString lines = svg;
  static const QRegularExpression polyline(R"re(<polyline points="([^"]*)" fill="none"([^/]*) stroke-linejoin="\w+"/>)re");
  for (auto match = polyline.match(lines); match.hasMatch(); match = polyline.match(lines)) {
    const QStringList points = match.captured(1).split(' ');
    QString each;
    for (qsizetype i = 1; i < points.size(); ++i) {
      const QStringList from = points[i - 1].split(','), to = points[i].split(',');
      each += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"%5/>\n")
                  .arg(from[0], from[1], to[0], to[1], match.captured(2));
    }
    lines.replace(match.capturedStart(), match.capturedLength(), each);
  }
  TemporaryFolder folder;
  Put(folder / "polyline.svg", svg.toStdString());
  Put(folder / "lines.svg", lines.toStdString());
  std::cout << "One hypotrochoid's SVG: " << svg.toUtf8().size() << " bytes, where separate lines took "
            << lines.toUtf8().size() << " in " << lines.count("<line") << " lines\n";
  for (const char* name : {"polyline", "lines"}) {
    ASSERT_TRUE(Ran("rsvg-convert -o '" + (folder / name).string() + ".png' '" + (folder / name).string() + ".svg'"));
  }
  const QImage one = Image(folder / "polyline.png"), many = Image(folder / "lines.png");
  ASSERT_EQ(one.size(), many.size());
  EXPECT_EQ(Stray(one, many, 1), QPoint(-1, -1));
  EXPECT_EQ(Stray(many, one, 1), QPoint(-1, -1));
  int most = 0, differing = 0;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      const QRgb a = one.pixel(x, y), b = many.pixel(x, y);
      const int by = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
      most = std::max(most, by);
      differing += by > 0;
    }
  }
  std::cout << "Rendered: " << differing << " pixels differ, by at most " << most << " levels of 255\n";
  EXPECT_LT(most, 128);
}

}  // namespace
}  // namespace roulettes
