#pragma once
// An animated GIF read back with Qt's reader, a frame at a time: `each`
// sees every frame composed as a player shows it, and when it begins. Only
// the last frame is kept, so that a long animation at a high zoom costs the
// memory of one frame.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <functional>
#include <string>
#include <vector>

namespace roulettes::testing {

struct Decoded {
  std::vector<long long> starts;  // ms from the first frame
  long long total = 0;            // ms, the whole loop
  int loops = 0;
  QImage last;
};

using EachFrame = std::function<void(std::size_t index, const QImage& frame, long long start)>;

inline Decoded Decode(QIODevice& device, const EachFrame& each = {}) {
  QImageReader reader(&device, "gif");
  Decoded gif;
  gif.loops = reader.loopCount();
  for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
    gif.last = frame.convertToFormat(QImage::Format_RGB32);
    if (each) each(gif.starts.size(), gif.last, gif.total);
    gif.starts.push_back(gif.total);
    gif.total += reader.nextImageDelay();
  }
  return gif;
}

inline Decoded Decode(const QString& path, const EachFrame& each = {}) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return Decode(file, each);
}

inline Decoded Decode(const std::string& path, const EachFrame& each = {}) {
  return Decode(QString::fromStdString(path), each);
}

inline Decoded Decode(QByteArray bytes, const EachFrame& each = {}) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  return Decode(buffer, each);
}

}  // namespace roulettes::testing
