#include "shell/core/WaveFile.h"

#include "shell/core/SoundVoices.h"

namespace roulettes {

namespace {

// Little-endian, as RIFF has every number.
void Put(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += char((value >> (8 * i)) & 0xff);
}

}  // namespace

std::string WaveBytes(const std::vector<std::int16_t>& samples) {
  constexpr std::uint32_t kChannels = 2, kBytesPerSample = 2;
  const auto data = std::uint32_t(samples.size() * kBytesPerSample);
  std::string bytes = "RIFF";
  Put(bytes, 36 + data, 4);
  bytes += "WAVEfmt ";
  Put(bytes, 16, 4);  // the format's size
  Put(bytes, 1, 2);   // PCM
  Put(bytes, kChannels, 2);
  Put(bytes, kSampleRate, 4);
  Put(bytes, kSampleRate * kChannels * kBytesPerSample, 4);
  Put(bytes, kChannels * kBytesPerSample, 2);
  Put(bytes, 8 * kBytesPerSample, 2);
  bytes += "data";
  Put(bytes, data, 4);
  for (const std::int16_t sample : samples) Put(bytes, std::uint16_t(sample), 2);
  return bytes;
}

}  // namespace roulettes
