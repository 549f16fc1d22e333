#pragma once
// A picture of a sound for its author: the waveform above (clipped samples in red) and a spectrogram below, so
// that clicks, clipping and balance can be seen without listening.
#include <cstdint>
#include <vector>

#include "tools/synth/lib/Render.h"

namespace synth {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // rows top to bottom, three bytes a pixel
};

Picture DrawSound(const Sound& sound, int width);

}  // namespace synth
