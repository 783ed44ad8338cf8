// Above 100 % the picture is drawn through the points the program computed,
// not through the raster's whole pixels: a deltoid's vertices in the SVG and
// its line at 300 % lie on the exact curve, every pen keeps its width's
// share at 150 %, and what is erased by drawing it again in white leaves no
// pixel at three times the resolution.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <map>
#include <numbers>

#include "programs/Programs.h"
#include "shell/core/ScaledCanvas.h"
#include "shell/headless/QuietRun.h"
#include "shell/picture/DeviceImage.h"
#include "shell/picture/PictureFiles.h"

namespace roulettes {
namespace {

// The programs' own degree: 3.141592654 / 180.
constexpr double kDegree = 3.141592654 / 180;

// inner_tracer's deltoid of r : a = 1 : 3, a circle of radius 60 rolling
// inside one of 180 about the centre (280, 288), at t degrees.
struct Deltoid {
  static QPointF At(double t) {
    const double theta = t * kDegree, phi = 2 * t * kDegree;
    return {280 + 120 * std::cos(theta) + 60 * std::cos(phi), 288 - (120 * std::sin(theta) - 60 * std::sin(phi))};
  }
  // The unit normal at t.
  static QPointF Normal(double t) {
    const QPointF tangent = At(t + 1e-4) - At(t - 1e-4);
    const double length = std::hypot(tangent.x(), tangent.y());
    return {-tangent.y() / length, tangent.x() / length};
  }
  // How far p lies from the curve near t (within a degree of it).
  static double Distance(QPointF p, double t) {
    double nearest = 1e9;
    for (double u = t - 1; u <= t + 1; u += 1e-3) {
      const QPointF d = At(u) - p;
      nearest = std::min(nearest, std::hypot(d.x(), d.y()));
    }
    return nearest;
  }
  // The whole degree nearest to where p lies on the curve.
  static int DegreeNear(QPointF p) {
    int best = 0;
    double nearest = 1e9;
    for (int t = 0; t < 360; ++t) {
      const QPointF d = At(t) - p;
      if (std::hypot(d.x(), d.y()) < nearest) {
        nearest = std::hypot(d.x(), d.y());
        best = t;
      }
    }
    return best;
  }
  // Away from the cusps, at 0, 120 and 240 degrees, where the curve's
  // arcs meet and its chords shrink to nothing.
  static bool AwayFromCusps(int t) { return std::abs(((t + 60) % 120) - 60) > 15; }
};

struct Deviation {
  double mean = 0, max = 0;
  int points = 0;
  void Add(double d) {
    mean += (std::abs(d) - mean) / ++points;
    max = std::max(max, std::abs(d));
  }
};

std::ostream& operator<<(std::ostream& os, const Deviation& d) {
  return os << "mean " << d.mean << ", max " << d.max << " over " << d.points << " points";
}

// The deltoid traced whole, its picture also drawn at `ratio` as it is
// traced, by Qt's painter as the window and the files have it, and by the
// surface's own rasterizer as the web page has it.
struct TracedDeltoid {
  explicit TracedDeltoid(int ratio) : program(MakeProgram("inner_tracer")), quiet(*program) {
    quiet.Listen(device);
    quiet.Start({"1", "3"});
    device.Rebuild(*quiet.Form().Surface(), *quiet.Form().Record(), ratio);
    scaled = std::make_unique<ScaledCanvas>(*quiet.Surface(), *quiet.Form().Record(), ratio);
    quiet.Surface()->AddListener(scaled.get());
    quiet.Run(400);
  }
  QImage Scaled() const {
    const Canvas& big = scaled->Surface();
    return QImage(reinterpret_cast<const uchar*>(big.Bits()), big.ClientWidth(), big.ClientHeight(),
                  QImage::Format_RGB32);
  }
  std::unique_ptr<CurveProgram> program;
  QuietForm quiet;
  DeviceImage device;
  std::unique_ptr<ScaledCanvas> scaled;
};

TEST(ExactPoints, TheSvgsVerticesLieOnTheCurve) {
  TracedDeltoid deltoid(1);
  const QString svg = QString::fromUtf8(SvgBytes(*deltoid.quiet.Form().Record(), QSize(561, 577), {}));
  // The curve's chords run together, one polyline of its points.
  static const QRegularExpression polyline(R"re(<polyline points="([-0-9.e, ]+)"[^>]* stroke="#000000")re");
  Deviation deviation;
  for (auto match = polyline.globalMatch(svg); match.hasNext();) {
    for (const QString& point : match.next().captured(1).split(' ')) {
      const QStringList xy = point.split(',');
      ASSERT_EQ(xy.size(), 2) << point.toStdString();
      const QPointF vertex(xy[0].toDouble(), xy[1].toDouble());
      deviation.Add(Deltoid::Distance(vertex, Deltoid::DegreeNear(vertex)));
    }
  }
  ASSERT_GT(deviation.points, 360);  // a vertex a degree
  EXPECT_LT(deviation.max, 0.05) << deviation;
  std::cout << "SVG vertices from the curve, in surface pixels: " << deviation << "\n";
}

// Where the line drawn at `ratio` is centred across the curve near t: the
// centroid of the black pixels within a pixel and a half of the exact point.
double CentreAcross(const QImage& image, qreal ratio, int t) {
  const QPointF at = Deltoid::At(t), normal = Deltoid::Normal(t);
  double across = 0;
  int count = 0;
  const int reach = int(std::ceil(1.5 * ratio)) + 1;
  const QPoint centre = (at * ratio).toPoint();
  for (int y = centre.y() - reach; y <= centre.y() + reach; ++y) {
    for (int x = centre.x() - reach; x <= centre.x() + reach; ++x) {
      const QPointF p = QPointF(x + 0.5, y + 0.5) / ratio - at;
      if (std::hypot(p.x(), p.y()) > 1.5 || image.pixel(x, y) != 0xff000000) continue;
      across += p.x() * normal.x() + p.y() * normal.y();
      ++count;
    }
  }
  return count ? across / count : 1e9;
}

TEST(ExactPoints, At300PercentTheLineRunsThroughTheCurvesPoints) {
  TracedDeltoid deltoid(3);
  struct Drawn {
    const char* by;
    QImage image;
    double mean;  // the most the line's centre may lie from the curve on the whole
  };
  // The line is 6 device pixels wide, each a third of a surface pixel: its
  // centre is seen only to within a sixth of a pixel at one place, so the
  // deviation is taken over all of them. Qt's painter places a line's ends
  // anywhere; the surface's rasterizer on the middle or the corner of its
  // own pixels, a third of a surface pixel apart.
  for (const Drawn& drawn : {Drawn{"Qt's painter", deltoid.device.Image(), 0.05},
                             Drawn{"the surface's rasterizer", deltoid.Scaled(), 0.1}}) {
    Deviation deviation;
    for (int t = 0; t < 360; ++t) {
      if (Deltoid::AwayFromCusps(t)) deviation.Add(CentreAcross(drawn.image, 3, t));
    }
    EXPECT_LT(deviation.mean, drawn.mean) << drawn.by << ": " << deviation;
    EXPECT_LT(deviation.max, 0.2) << drawn.by << ": " << deviation;
    std::cout << "the line at 300 % by " << drawn.by << " from the curve, in surface pixels: " << deviation << "\n";
  }
}

TEST(ExactPoints, At150PercentEveryPenIsOneAndAHalfTimesItsWidth) {
  Canvas canvas(240, 240);
  PictureRecord record(canvas);
  canvas.AddListener(&record);
  DeviceImage device;
  device.Rebuild(canvas, record, 1.5);
  canvas.AddListener(&device);
  canvas.SetBrushStyle(bsClear);
  canvas.SetPenColor(clRed);
  canvas.Ellipse(20, 20, 220, 220);  // the outline's middle 99.5 from the centre
  canvas.SetPenColor(clBlack);
  canvas.SetPenWidth(2);
  canvas.MoveTo(50, 100);
  canvas.LineTo(190, 130);
  canvas.SetPenColor(clBlue);
  canvas.SetPenWidth(1);
  canvas.MoveTo(50, 150);
  canvas.LineTo(190, 170);
  const QImage image = device.Image();
  std::map<QRgb, double> ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++ink[image.pixel(x, y)];
  }
  const double pi = std::numbers::pi;
  // Ink over length, less the 2-pixel line's round ends, in device pixels.
  const double circle = ink[0xffff0000] / (2 * pi * 99.5 * 1.5);
  const double wide = (ink[0xff000000] - pi * 3 * 3 / 4) / (std::hypot(140, 30) * 1.5);
  const double thin = ink[0xff0000ff] / (std::hypot(140, 20) * 1.5);
  std::cout << "at 150 %, in device pixels: the 1-pixel circle " << circle << " wide, the 2-pixel line " << wide
            << ", the 1-pixel line " << thin << "\n";
  EXPECT_NEAR(circle, 1.5, 0.1);
  EXPECT_NEAR(wide, 3, 0.1);
  EXPECT_NEAR(thin, 1.5, 0.1);
}

// The wheel, its ring and the spoke of every earlier round, drawn exactly
// and then again in white, leave nothing at three times the resolution:
// after 100 rounds, left of the wheel at 500 degrees there is only the
// curve's black and the base line's yellow.
TEST(ExactPoints, AWheelErasedAt3TimesLeavesNoPixel) {
  auto program = MakeProgram("wheel_animator");
  QuietForm quiet(*program);
  DeviceImage device;
  quiet.Listen(device);
  quiet.Start({});
  Canvas& surface = *quiet.Surface();
  device.Rebuild(surface, *quiet.Form().Record(), 3);
  ScaledCanvas scaled(surface, *quiet.Form().Record(), 3);
  surface.AddListener(&scaled);
  quiet.Run(100);
  QImage raster(reinterpret_cast<const uchar*>(scaled.Surface().Bits()), scaled.Surface().ClientWidth(),
                scaled.Surface().ClientHeight(), QImage::Format_RGB32);
  for (const auto& [name, image] : {std::pair{"device image", device.Image()}, std::pair{"scaled canvas", raster}}) {
    ASSERT_EQ(image.size(), QSize(surface.ClientWidth(), surface.ClientHeight()) * 3) << name;
    long left = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < 350 * 3; ++x) {
        const QRgb pixel = image.pixel(x, y) | 0xff000000;
        left += pixel != 0xffffffff && pixel != 0xff000000 && pixel != 0xffffff00;
      }
    }
    EXPECT_EQ(left, 0) << name;
  }
}

}  // namespace
}  // namespace roulettes
