// The picture drawn again with Qt's painter: at twice the resolution it
// agrees with the exact raster within the reach of the program's real
// points, as SVG and on a page it renders back to it, white where the
// window at 200 % is white, and saving says when it fails.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "programs/Programs.h"
#include "shell/headless/QuietRun.h"
#include "shell/picture/DeviceImage.h"
#include "shell/picture/PictureFiles.h"
#include "shell/picture/PrintPage.h"
#include "tests/FullDisk.h"
#include "tests/Stray.h"

namespace roulettes {
namespace {

// Whether `pixel` lies, within a little, between two colours of the
// raster's pixels around (x, y).
bool Blend(QRgb pixel, const QImage& raster, int x, int y) {
  std::vector<QRgb> around;
  for (int v = std::max(y - 1, 0); v <= std::min(y + 1, raster.height() - 1); ++v) {
    for (int u = std::max(x - 1, 0); u <= std::min(x + 1, raster.width() - 1); ++u) around.push_back(raster.pixel(u, v));
  }
  const auto channels = [](QRgb c) { return std::array<double, 3>{double(qRed(c)), double(qGreen(c)), double(qBlue(c))}; };
  const auto p = channels(pixel);
  for (QRgb a : around) {
    for (QRgb b : around) {
      const auto ca = channels(a), cb = channels(b);
      double t = 0, length = 0;
      for (int i = 0; i < 3; ++i) {
        t += (p[i] - ca[i]) * (cb[i] - ca[i]);
        length += (cb[i] - ca[i]) * (cb[i] - ca[i]);
      }
      t = length > 0 ? std::clamp(t / length, 0.0, 1.0) : 0;
      bool close = true;
      for (int i = 0; i < 3; ++i) close &= std::abs(ca[i] + t * (cb[i] - ca[i]) - p[i]) <= 24;
      if (close) return true;
    }
  }
  return false;
}

// A program's form run quietly, its picture also drawn at a device's
// resolution from the first call on.
struct Drawing {
  Drawing(const char* name, const std::vector<std::string>& inputs) : program(MakeProgram(name)), quiet(*program) {
    quiet.Listen(device);
    quiet.Start(inputs);
  }
  TForm1& Form() { return quiet.Form(); }
  QImage Raster() { return RasterImage(*Form().Surface()); }

  std::unique_ptr<CurveProgram> program;
  QuietForm quiet;
  DeviceImage device;
};

TEST(DeviceImage, AtTwiceTheResolutionAgreesWithTheRasterForEveryProgram) {
  struct Example {
    const char* program;
    std::vector<std::string> inputs;
    long long ticks;
  };
  std::vector<Example> examples;
  for (const ProgramEntry& s : Programs()) examples.push_back({s.name, s.inputs, s.ticks});
  // Circles millions of pixels across, which the painter leaves to the raster.
  examples.push_back({"inner_roller", {"2147483647", "3"}, 4});
  for (const Example& example : examples) {
    Drawing drawing(example.program, example.inputs);
    drawing.device.Rebuild(*drawing.Form().Surface(), *drawing.Form().Record(), 2);
    drawing.quiet.Run(example.ticks);  // drawn as they happen
    drawing.Form().Click("Button1");  // a second figure over the first, filled circles over outlines
    const QImage device = drawing.device.Image(), raster = drawing.Raster();
    ASSERT_EQ(device.size(), raster.size() * 2);
    // Beside the edges a figure may lie just inside the surface on the one
    // and just outside it on the other.
    const auto agree = [&](const QImage& image, const char* how) {
      EXPECT_EQ(Stray(raster, image, 2, kExactReach, {}, kExactReach), QPoint(-1, -1))
          << example.program << ", raster to device, " << how;
      EXPECT_EQ(Stray(image, raster, 0.5, 2 * kExactReach, {}, kExactReach), QPoint(-1, -1))
          << example.program << ", device to raster, " << how;
    };
    agree(device, "drawn as they happened");
    // Built afresh from the record, as when the window moves to another
    // screen, it agrees as well.
    drawing.device.Rebuild(*drawing.Form().Surface(), *drawing.Form().Record(), 2);
    agree(drawing.device.Image(), "rebuilt");
  }
}

// Whether `image` has a pixel of `colour` within 3 of where the surface's
// point `at` lands at the image's device-pixel ratio.
bool ColourNear(const QImage& image, QPoint at, QRgb colour) {
  const QPoint centre = (QPointF(at) * image.devicePixelRatio()).toPoint();
  for (int y = centre.y() - 3; y <= centre.y() + 3; ++y) {
    for (int x = centre.x() - 3; x <= centre.x() + 3; ++x) {
      if (image.valid(x, y) && image.pixel(x, y) == colour) return true;
    }
  }
  return false;
}

TEST(DeviceImage, AStrokePaintedOverInWhiteLeavesPureWhite) {
  Drawing drawing("wheel_animator", {});
  drawing.device.Rebuild(*drawing.Form().Surface(), *drawing.Form().Record(), 1.5);
  // The first round draws the wheel 5 degrees on: a red circle of radius 40
  // about (53, 108), over the green one of the same size, and the blue
  // spoke from there down to the curve at (50, 148).
  drawing.quiet.Run(1);
  EXPECT_TRUE(ColourNear(drawing.device.Image(), {53, 68}, 0xffff0000)) << "the wheel's top";
  EXPECT_TRUE(ColourNear(drawing.device.Image(), {51, 128}, 0xff0000ff)) << "the spoke's middle";
  drawing.quiet.Run(99);
  // The wheel and spoke of every earlier round were painted over: away from
  // the curve, the base line and the wheel at 500 degrees, all is white.
  const QImage device = drawing.device.Image();
  EXPECT_EQ(device.pixel((QPointF(53, 68) * 1.5).toPoint()), 0xffffffff) << "the first wheel's top";
  for (int y = 0; y < device.height(); ++y) {
    for (int x = 0; x < int(350 * 1.5); ++x) {
      const QRgb pixel = device.pixel(x, y);
      if (Drawn(pixel)) {
        ASSERT_TRUE(pixel == 0xff000000 || pixel == 0xffffff00) << x << "," << y;
      }
    }
  }
}

TEST(PictureFiles, SvgHasTheFiguresElementsAndRendersBackToTheRaster) {
  Drawing drawing("inner_roller", {"1", "4"});
  drawing.quiet.Run(13);
  QTemporaryDir dir;
  const QString path = dir.filePath("roller.svg");
  const QSize size(561, 577);
  ASSERT_FALSE(SaveFile(path.toStdString(), SvgBytes(*drawing.Form().Record(), size, {})));

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(svg.contains("<svg"));
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 561 577\""));
  EXPECT_GE(svg.count("<ellipse"), 13 * 2 + 1);  // circles, rings, the fixed circle
  EXPECT_TRUE(svg.contains("stroke-linecap=\"round\""));
  EXPECT_TRUE(svg.contains("#0000ff"));  // the spokes
  EXPECT_FALSE(svg.contains("<image"));  // all of it vectors

  QSvgRenderer renderer(path);
  ASSERT_TRUE(renderer.isValid());
  QImage rendered(size, QImage::Format_RGB32);
  rendered.fill(Qt::white);
  QPainter painter(&rendered);
  renderer.render(&painter);
  painter.end();
  const QImage raster = drawing.Raster();
  EXPECT_EQ(Stray(raster, rendered, 1, 0, {}, kExactReach), QPoint(-1, -1));
  EXPECT_EQ(Stray(rendered, raster, 1, 0, {}, kExactReach), QPoint(-1, -1));
  // A renderer smooths edges into blends of neighbouring colours; any other
  // colour is a difference.
  long plausible = 0;
  for (int y = 0; y < raster.height(); ++y) {
    for (int x = 0; x < raster.width(); ++x) plausible += Blend(rendered.pixel(x, y), raster, x, y);
  }
  EXPECT_GT(plausible, long(raster.width()) * raster.height() * 995 / 1000);
}

// Moments at which a program has painted shapes over in white, or drawn
// over them, many times.
struct Running {
  const char* program;
  std::vector<std::string> inputs;
  long long ticks;
};
const Running kWhileRunning[] = {
    // The wheel is erased and drawn 5 degrees on every 50 ms, its spoke
    // sweeping over the curve's dots; the trace follows 120 degrees behind.
    {"wheel_animator", {}, 10},
    {"wheel_animator", {}, 40},
    {"wheel_animator", {}, 100},
    // A roller after a few seconds, its circles and spokes drawn on over
    // the curve.
    {"line_roller", {"2", "1"}, 4},
    {"inner_roller", {"1", "3"}, 4},
    {"outer_roller", {"1", "1"}, 4},
};

using testing::Put;
using testing::TemporaryFolder;

// How far below white the darkest channel of any of these pixels is.
int Darkest(const QImage& image, const std::vector<QPoint>& places) {
  int darkest = 0;
  for (const QPoint p : places) {
    const QRgb c = image.pixel(p);
    darkest = std::max(darkest, 255 - std::min({qRed(c), qGreen(c), qBlue(c)}));
  }
  return darkest;
}

std::string Name(const Running& moment) {
  return std::string(moment.program) + " after " + std::to_string(moment.ticks);
}

QImage Rendered(const std::filesystem::path& file) {
  return QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32);
}

// The window at 200 %: the picture drawn through the program's real points
// at twice the resolution, each call as it happens, as the window shows it.
constexpr int kWindowZoom = 2;
struct ZoomedDrawing : Drawing {
  explicit ZoomedDrawing(const Running& moment) : Drawing(moment.program, moment.inputs) {
    device.Rebuild(*Form().Surface(), *Form().Record(), kWindowZoom);
    quiet.Run(moment.ticks);
  }
  QImage Window() const {
    QImage window = device.Image();
    window.setDevicePixelRatio(1);
    return window;
  }
};

// Every renderer smooths edges; what the window shows white at 200 % must
// still be white beyond a pixel of the surface from its ink, however often
// a shape was erased by drawing it again in white, and its ink must all be
// there. `rendered` is the picture at the window's resolution, its pixel x
// covering x + shift.x of the window's. A smoothing renderer shows a shape
// that a pixel of the window does not hold for lack of its middle, where
// spokes swept slivers off a dot: a few such pixels are allowed, where a
// ring left of every erased wheel would be more than all of the ink.
void ExpectWhiteWhereTheWindowIsWhite(const QImage& rendered, const QImage& window, QPointF shift,
                                      const std::string& name) {
  ASSERT_EQ(rendered.size(), window.size()) << name;
  std::size_t ink = 0;
  for (int y = 0; y < window.height(); ++y) {
    for (int x = 0; x < window.width(); ++x) ink += Drawn(window.pixel(x, y));
  }
  const std::vector<QPoint> strays = Strays(rendered, window, 1, kWindowZoom, shift, kWindowZoom);
  EXPECT_LT(strays.size() * 100, ink) << name << ": " << strays.size() << " pixels not white, up to "
                                      << Darkest(rendered, strays) << " levels below";
  EXPECT_EQ(Stray(window, rendered, 1, kWindowZoom, -shift, kWindowZoom), QPoint(-1, -1)) << name << ", the window's ink";
}

TEST(PictureFiles, SvgIsWhiteWhereTheWindowIsWhite) {
  for (const Running& moment : kWhileRunning) {
    ZoomedDrawing drawing(moment);
    const QSize size = drawing.Raster().size();
    TemporaryFolder folder;
    Put(folder / "picture.svg", SvgBytes(*drawing.Form().Record(), size, {}).toStdString());
    const std::string render = "rsvg-convert -z " + std::to_string(kWindowZoom) + " -o '" +
                               (folder / "svg.png").string() + "' '" + (folder / "picture.svg").string() + "'";
    ASSERT_EQ(std::system(render.c_str()), 0) << render;
    ExpectWhiteWhereTheWindowIsWhite(Rendered(folder / "svg.png"), drawing.Window(), {}, Name(moment));
  }
}

// Only the wheel on show is in the SVG in colour: each one before it, its
// circles and its spoke, was drawn again in white through the same real
// points, and is left out, so that no smoothed edge of it is left.
TEST(PictureFiles, SvgLeavesOutWhatWasDrawnAgainInWhite) {
  Drawing drawing("wheel_animator", {});
  drawing.quiet.Run(100);
  const QString svg = QString::fromUtf8(SvgBytes(*drawing.Form().Record(), drawing.Raster().size(), {}));
  const auto count = [&svg](const char* element, const char* colour) {
    return svg.count(QRegularExpression(QStringLiteral("<%1[^>]*stroke=\"%2\"").arg(element, colour)));
  };
  // The tracing point is on the rim: the red circle it runs on covers the
  // green rim of the same size.
  EXPECT_EQ(count("ellipse", "#ff0000"), 2) << "the circle and the ring of the wheel on show";
  EXPECT_EQ(count("ellipse", "#008000"), 0);
  EXPECT_EQ(count("line", "#0000ff"), 1) << "its spoke";
}

// A long record's base, pixels only, is embedded as a PNG, and what is
// drawn after it is drawn over it: also white where a call erased its ink.
TEST(PictureFiles, SvgEmbedsTheBaseOfALongRecord) {
  Canvas canvas(60, 40);
  PictureRecord record(canvas, 10);
  canvas.AddListener(&record);
  canvas.SetPenWidth(3);
  canvas.SetPenColor(clRed);
  canvas.MoveTo(5, 10);
  canvas.LineTo(55, 30);
  canvas.SetPenColor(clBlue);
  for (int i = 0; i < 6; ++i) canvas.LineTo(5 + 10 * i, 35 - 5 * i);
  canvas.SetPenColor(clWhite);
  canvas.SetPenWidth(1);
  canvas.MoveTo(30, 0);
  canvas.LineTo(30, 40);
  ASSERT_FALSE(record.Base().empty());
  ASSERT_EQ(record.Calls().back(), (DrawCall{Call::LineTo, 30, 40}));  // the white line is no part of the base
  const QByteArray svg = SvgBytes(record, QSize(60, 40), {});
  EXPECT_TRUE(svg.contains("<image width=\"60\" height=\"40\" href=\"data:image/png;base64,"));
  TemporaryFolder folder;
  Put(folder / "long.svg", svg.toStdString());
  const std::string render =
      "rsvg-convert -o '" + (folder / "long.png").string() + "' '" + (folder / "long.svg").string() + "'";
  ASSERT_EQ(std::system(render.c_str()), 0) << render;
  const QImage rendered = Rendered(folder / "long.png"), raster = RasterImage(canvas);
  EXPECT_EQ(Stray(rendered, raster, 1), QPoint(-1, -1));
  EXPECT_EQ(Stray(raster, rendered, 1), QPoint(-1, -1));
  // The erased column is white, the base's pixels on either side of it drawn.
  for (int y = 0; y < 40; ++y) EXPECT_EQ(rendered.pixel(30, y), raster.pixel(30, y)) << y;
}

// The same for the printed page, rendered at the window's resolution as a
// PDF viewer does, smoothed. The picture's corner falls between the
// rendering's pixels.
TEST(PrintPage, WhiteWhereTheWindowIsWhite) {
  for (const Running& moment : kWhileRunning) {
    ZoomedDrawing drawing(moment);
    const QSize size = drawing.Raster().size();
    const PdfPage page = MakePdf(*drawing.Form().Record(), size,
                                 {PageLine(drawing.program->Layout(), moment.inputs), {}, {}}, SheetFor(size));
    ASSERT_FALSE(page.pdf.isEmpty());
    TemporaryFolder folder;
    Put(folder / "page.pdf", page.pdf.toStdString());
    const double dpi = 72.0 * size.width() * kWindowZoom / page.picture.width();
    const std::string render = "pdftoppm -r " + std::to_string(dpi) + " -png -singlefile '" +
                               (folder / "page.pdf").string() + "' '" + (folder / "page").string() + "'";
    ASSERT_EQ(std::system(render.c_str()), 0) << render;
    const QPointF exact = page.picture.topLeft() * dpi / 72;
    const QPoint corner = exact.toPoint();
    const QImage picture = Rendered(folder / "page.png").copy(QRect(corner, size * kWindowZoom));
    ExpectWhiteWhereTheWindowIsWhite(picture, drawing.Window(), QPointF(corner) - exact, Name(moment));
  }
}

TEST(PictureFiles, PngIsTheRaster) {
  Drawing drawing("line_roller", {"2", "1"});
  drawing.quiet.Run(5);
  QTemporaryDir dir;
  const QString path = dir.filePath("roller.png");
  ASSERT_FALSE(SaveFile(path.toStdString(), PngBytes(drawing.Raster())));
  EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), drawing.Raster());
}

}  // namespace
}  // namespace roulettes
