#pragma once
// The window's sound: plays what its live form made (LiveNews::sound)
// through the desktop's default output (Qt Multimedia's QAudioSink), each
// chunk as it comes, after a moment of silence where the output had run
// dry, so that a tick a few milliseconds late is not heard as a gap. Where
// there is no output it says so once, as the sound is turned on, in a note
// with the core's text, and the window goes on silent. It makes no sound
// of its own and decides nothing about it.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "shell/core/SoundVoices.h"

class QAudioSink;
class QIODevice;

namespace roulettes {

class SoundOut : public QObject {
 public:
  // `say` shows a note on the window.
  SoundOut(QObject& window, std::function<void(const QString&)> say);

  // After each event: whether the sound is on, and what was made since.
  void Play(bool on, const std::vector<SoundChunk>& chunks);
  // Whether the desktop has an output to play on.
  static bool OutputThere();

 private:
  // False, after saying so once, where there is no output.
  bool Open(bool on);
  // Hands the output what it has room for; the rest waits.
  void Pump();

  std::function<void(const QString&)> say_;
  QAudioSink* sink_ = nullptr;
  QIODevice* out_ = nullptr;
  QByteArray waiting_;
  QTimer pump_;
  bool told_ = false;
};

}  // namespace roulettes
