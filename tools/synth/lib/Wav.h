#pragma once
// 16-bit PCM WAV files: the bytes the game's sound layer reads.
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/synth/lib/Render.h"

namespace synth {

std::vector<std::uint8_t> WavBytes(const Sound& sound);

// A 16-bit PCM WAV read back; none when the bytes are anything else.
std::optional<Sound> ReadWav(const std::vector<std::uint8_t>& bytes);

}  // namespace synth
