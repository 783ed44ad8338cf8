#pragma once
// An animated GIF made in memory with giflib, one picture at a time: each
// frame holds only the rectangle that differs from what the frames before
// left on the screen, pixels that stayed the same inside it transparent, and
// is left in place under the next one; the animation loops. The palette is
// the programs' six colours, so a picture of other colours is drawn with the
// nearest of them. It neither decides when a frame is due nor writes a file.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <memory>
#include <vector>

struct GifFileType;

namespace roulettes {

class GifEncoder {
 public:
  // For pictures of this size; the first one added is shown whole.
  explicit GifEncoder(QSize size);
  ~GifEncoder();
  GifEncoder(const GifEncoder&) = delete;
  GifEncoder& operator=(const GifEncoder&) = delete;

  // The picture `image` shown from `ms` on, where it can differ from the
  // last one added only inside `region`. False, and no frame, when it does
  // not differ there. Times count from the first picture, which comes at 0,
  // and must grow by at least 20 ms a frame: delays are kept in hundredths
  // of a second, rounded so that their sum stays on the times given, and a
  // player treats a delay below two hundredths as a much longer one.
  bool Add(const QImage& image, QRect region, long long ms);
  int Frames() const { return frames_; }

  // The whole file, its last frame shown until `end_ms`; empty when giflib
  // failed.
  QByteArray Finish(long long end_ms);

 private:
  struct Pending;
  bool Write(const Pending& frame, long long next_ms);

  QSize size_;
  std::vector<unsigned char> shown_;  // palette indices, what the frames so far show
  std::unique_ptr<Pending> pending_;  // the last frame, written once its delay is known
  QByteArray bytes_;
  GifFileType* gif_ = nullptr;
  bool failed_ = false;
  int frames_ = 0;
};

}  // namespace roulettes
