#include "shell/picture/GifFile.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <climits>

#include "shell/core/Colors.h"

namespace roulettes {

namespace {

constexpr std::array<TColor, 6> kPalette{clWhite, clBlack, clRed, clGreen, clBlue, clYellow};
constexpr int kTransparent = int(kPalette.size());  // a frame's pixel that stays as it was
constexpr int kPaletteSize = 8;                     // a power of two for the file

unsigned char IndexOf(QRgb pixel) {
  long best = LONG_MAX;
  unsigned char index = 0;
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    const QRgb colour = Rgb(kPalette[i]);
    if (((colour ^ pixel) & 0xffffffu) == 0) return static_cast<unsigned char>(i);
    const long dr = qRed(colour) - qRed(pixel), dg = qGreen(colour) - qGreen(pixel), db = qBlue(colour) - qBlue(pixel);
    if (dr * dr + dg * dg + db * db < best) {
      best = dr * dr + dg * dg + db * db;
      index = static_cast<unsigned char>(i);
    }
  }
  return index;
}

int Append(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

// Hundredths of a second from the start, rounded: each delay is the
// difference of two of these, so the delays add up to the times given.
long long Centiseconds(long long ms) { return (ms + 5) / 10; }

}  // namespace

struct GifEncoder::Pending {
  QRect rect;
  std::vector<GifPixelType> pixels;  // row by row
  long long ms = 0;
  bool transparent = false;
};

GifEncoder::GifEncoder(QSize size) : size_(size), shown_(std::size_t(size.width()) * size.height(), 0) {
  int error = 0;
  gif_ = EGifOpen(&bytes_, Append, &error);
  if (!gif_) {
    failed_ = true;
    return;
  }
  GifColorType colours[kPaletteSize] = {};
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    const QRgb colour = Rgb(kPalette[i]);
    colours[i] = {GifByteType(qRed(colour)), GifByteType(qGreen(colour)), GifByteType(qBlue(colour))};
  }
  ColorMapObject* map = GifMakeMapObject(kPaletteSize, colours);
  EGifSetGifVersion(gif_, true);
  // Loops for ever: the application extension that players read for it.
  static const GifByteType kLoop[] = {1, 0, 0};
  failed_ = !map || EGifPutScreenDesc(gif_, size.width(), size.height(), 8, 0, map) == GIF_ERROR ||
            EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
            EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0") == GIF_ERROR ||
            EGifPutExtensionBlock(gif_, sizeof kLoop, kLoop) == GIF_ERROR ||
            EGifPutExtensionTrailer(gif_) == GIF_ERROR;
  GifFreeMapObject(map);
}

GifEncoder::~GifEncoder() {
  int error = 0;
  if (gif_) EGifCloseFile(gif_, &error);
}

bool GifEncoder::Add(const QImage& image, QRect region, long long ms) {
  const bool first = frames_ == 0;
  region &= QRect(QPoint(0, 0), size_);
  if (first) region = QRect(QPoint(0, 0), size_);
  if (region.isEmpty() || failed_) return false;
  const int width = size_.width();
  // The new picture's indices over the region, and the part that changed.
  std::vector<unsigned char> now(std::size_t(region.width()) * region.height());
  QRect changed;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    unsigned char* out = &now[std::size_t(y - region.top()) * region.width()];
    const unsigned char* before = &shown_[std::size_t(y) * width];
    int left = INT_MAX, right = -1;
    for (int x = region.left(); x <= region.right(); ++x) {
      const unsigned char index = IndexOf(row[x]);
      out[x - region.left()] = index;
      if (first || index != before[x]) {
        left = std::min(left, x);
        right = x;
      }
    }
    if (right >= 0) changed |= QRect(left, y, right - left + 1, 1);
  }
  if (changed.isEmpty()) return false;

  auto frame = std::make_unique<Pending>();
  frame->rect = changed;
  frame->ms = ms;
  frame->transparent = !first;
  frame->pixels.reserve(std::size_t(changed.width()) * changed.height());
  for (int y = changed.top(); y <= changed.bottom(); ++y) {
    const unsigned char* in = &now[std::size_t(y - region.top()) * region.width() + (changed.left() - region.left())];
    unsigned char* before = &shown_[std::size_t(y) * width + changed.left()];
    for (int x = 0; x < changed.width(); ++x) {
      frame->pixels.push_back(!first && in[x] == before[x] ? kTransparent : in[x]);
      before[x] = in[x];
    }
  }
  if (pending_ && !Write(*pending_, ms)) failed_ = true;
  pending_ = std::move(frame);
  ++frames_;
  return true;
}

bool GifEncoder::Write(const Pending& frame, long long next_ms) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = int(std::clamp(Centiseconds(next_ms) - Centiseconds(frame.ms), 2LL, 65535LL));
  control.TransparentColor = frame.transparent ? kTransparent : NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) == GIF_ERROR ||
      EGifPutImageDesc(gif_, frame.rect.left(), frame.rect.top(), frame.rect.width(), frame.rect.height(), false,
                       nullptr) == GIF_ERROR) {
    return false;
  }
  // giflib reads the lines without changing them, though it asks for them
  // unconstified.
  auto* pixels = const_cast<GifPixelType*>(frame.pixels.data());
  for (int y = 0; y < frame.rect.height(); ++y) {
    if (EGifPutLine(gif_, pixels + std::size_t(y) * frame.rect.width(), frame.rect.width()) == GIF_ERROR) return false;
  }
  return true;
}

QByteArray GifEncoder::Finish(long long end_ms) {
  if (!failed_ && pending_ && !Write(*pending_, end_ms)) failed_ = true;
  pending_.reset();
  if (!gif_) return {};
  int error = 0;
  const bool closed = EGifCloseFile(gif_, &error) == GIF_OK;
  gif_ = nullptr;
  if (failed_ || !closed || frames_ == 0) return {};
  return bytes_;
}

}  // namespace roulettes
