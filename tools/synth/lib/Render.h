#pragma once
// Turns a read source into samples: every voice and note mixed, the reverb and delay added, then brought to the
// kind's standard loudness under a limiter. The same source always gives the same samples.
#include <cstddef>
#include <vector>

#include "tools/synth/lib/Score.h"

namespace synth {

// Interleaved samples in -1..1.
struct Sound {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;

    std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double Seconds() const { return static_cast<double>(Frames()) / rate; }
};

// Highest sample magnitude the limiter lets through (-1 dBFS), so that decoding never clips.
inline constexpr float kCeiling = 0.891f;

// The mixed sound before loudness and limiting; music is already folded round so that its end runs into its start.
Sound Mix(const Score& score);

// Mix, then loudness and limiter.
Sound Render(const Score& score);

}  // namespace synth
