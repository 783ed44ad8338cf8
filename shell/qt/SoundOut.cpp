#include "shell/qt/SoundOut.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>

#include "shell/core/SuiteTexts.h"
#include "shell/qt/Suite.h"

namespace roulettes {

namespace {

constexpr int kBytesPerFrame = 4;
// The silence before a passage, which takes up the ticks' unevenness, and
// the room the output keeps ahead of what it plays.
constexpr double kLeadMs = 60;
constexpr double kBufferMs = 250;

}  // namespace

SoundOut::SoundOut(QObject& window, std::function<void(const QString&)> say)
    : QObject(&window), say_(std::move(say)) {
  pump_.setSingleShot(true);
  connect(&pump_, &QTimer::timeout, this, [this] { Pump(); });
}

bool SoundOut::OutputThere() { return !QMediaDevices::defaultAudioOutput().isNull(); }

bool SoundOut::Open(bool on) {
  // An output that would not start stays silent, as one that is not there.
  if (sink_) return out_ != nullptr;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) {
    if (on && !told_) say_(QTr(texts::kNoSoundDevice));
    told_ = told_ || on;
    return false;
  }
  QAudioFormat format;
  format.setSampleRate(kSampleRate);
  format.setChannelCount(2);
  format.setSampleFormat(QAudioFormat::Int16);
  sink_ = new QAudioSink(device, format, this);
  sink_->setBufferSize(qsizetype(FramesIn(kBufferMs) * kBytesPerFrame));
  out_ = sink_->start();
  return out_ != nullptr;
}

void SoundOut::Play(bool on, const std::vector<SoundChunk>& chunks) {
  if ((!on && chunks.empty()) || !Open(on) || chunks.empty()) return;
  // Run dry: nothing waits, and the output has played all it had.
  if (waiting_.isEmpty() && sink_->bytesFree() >= sink_->bufferSize()) {
    waiting_.fill(0, qsizetype(FramesIn(kLeadMs) * kBytesPerFrame));
  }
  for (const SoundChunk& chunk : chunks) {
    waiting_.append(reinterpret_cast<const char*>(chunk.samples.data()),
                    qsizetype(chunk.samples.size() * sizeof(std::int16_t)));
  }
  Pump();
}

void SoundOut::Pump() {
  const qsizetype room = std::min(waiting_.size(), sink_->bytesFree() / kBytesPerFrame * kBytesPerFrame);
  const qint64 written = room > 0 ? out_->write(waiting_.constData(), room) : 0;
  if (written > 0) waiting_.remove(0, qsizetype(written));
  if (!waiting_.isEmpty()) pump_.start(10);
}

}  // namespace roulettes
