#pragma once
// Sound as a WAV file: 16-bit samples, left and right, at kSampleRate, in
// the RIFF format that every player and slide program reads. Only the
// bytes; the file is written whole (WriteWhole) by whoever saves it.

#include <cstdint>
#include <string>
#include <vector>

namespace roulettes {

// `samples` two a frame, left first.
std::string WaveBytes(const std::vector<std::int16_t>& samples);

}  // namespace roulettes
