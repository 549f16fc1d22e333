/*
 * Turns a sound into an RGB image one pixel column at a time. Each column takes an even share of
 * the frames, draws the span between their lowest and highest sample in the upper part, then
 * transforms a windowed stretch centred on the same frames to fill the column below. Fft works in
 * place on that window, and Heat turns each level into a colour. An empty sound gives an all-black
 * picture.
 */
#include "tools/synth/lib/Picture.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace synth {
namespace {

constexpr int kWaveHeight = 120;
constexpr int kSpectrumHeight = 320;
constexpr std::size_t kFftSize = 2048;
constexpr double kLowestHz = 30.0;
constexpr double kFloorDb = -100.0;
constexpr float kClipped = 0.999f;

// In-place radix-2 transform, so the size must be a power of two, as kFftSize is. Values are first
// put in bit-reversed order, then blocks of 2, 4, 8 and so on are merged up to the full length.
// The result is not scaled.
void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        // Both indices of a pair come up in this loop; swapping only when i < j keeps the second
        // visit from undoing the first.
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Dark for quiet, through violet and orange to pale yellow for loud.
void Heat(double level, std::uint8_t* pixel) {
    const double x = std::clamp(level, 0.0, 1.0);
    pixel[0] = static_cast<std::uint8_t>(255 * std::clamp(x * 1.6, 0.0, 1.0));
    pixel[1] = static_cast<std::uint8_t>(255 * std::clamp((x - 0.45) * 1.8, 0.0, 1.0));
    // Blue rises to 0.6 at x = 0.4, falls from there as 1 - x, and climbs again past 0.85 to end
    // at 0.75, which pales the loudest colour.
    pixel[2] = static_cast<std::uint8_t>(
        255 * std::clamp(x < 0.4 ? x * 1.5 : (1.0 - x) * 1.0 + (x > 0.85 ? (x - 0.85) * 5 : 0), 0.0, 1.0));
}

}  // namespace

Picture DrawSound(const Sound& sound, int width) {
    Picture picture;
    picture.width = width;
    picture.height = kWaveHeight + kSpectrumHeight;
    picture.rgb.assign(static_cast<std::size_t>(picture.width * picture.height * 3), 0);
    const std::size_t frames = sound.Frames();
    const std::size_t channels = static_cast<std::size_t>(sound.channels);
    if (frames == 0 || width <= 0) return picture;
    const auto mono = [&](std::size_t i) {
        float sum = 0;
        for (std::size_t c = 0; c < channels; ++c)
            sum += sound.samples[i * channels + c];
        return sum / static_cast<float>(channels);
    };
    const auto put = [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        std::uint8_t* p = &picture.rgb[static_cast<std::size_t>((y * picture.width + x) * 3)];
        p[0] = r;
        p[1] = g;
        p[2] = b;
    };
    for (int x = 0; x < width; ++x) {
        const std::size_t from = frames * static_cast<std::size_t>(x) / static_cast<std::size_t>(width);
        // With more columns than frames a share can be empty, so it gets at least one frame: 100
        // frames over 400 columns show frame 0 in columns 0 to 3.
        const std::size_t to =
            std::max(from + 1, frames * static_cast<std::size_t>(x + 1) / static_cast<std::size_t>(width));
        float low = 1, high = -1;
        bool clipped = false;
        for (std::size_t i = from; i < std::min(to, frames); ++i)
            for (std::size_t c = 0; c < channels; ++c) {
                const float s = sound.samples[i * channels + c];
                low = std::min(low, s);
                high = std::max(high, s);
                clipped = clipped || std::abs(s) >= kClipped;
            }
        const auto row = [](float s) {
            return std::clamp(static_cast<int>((1.0f - s) * 0.5f * (kWaveHeight - 1)), 0, kWaveHeight - 1);
        };
        for (int y = row(high); y <= row(low); ++y)
            put(x, y, clipped ? 255 : 150, clipped ? 40 : 190, clipped ? 40 : 230);
        // Drawn after the waveform so that the centre line stays visible across it.
        put(x, kWaveHeight / 2, 70, 70, 70);

        std::vector<std::complex<double>> window(kFftSize);
        const std::size_t centre = (from + to) / 2;
        for (std::size_t k = 0; k < kFftSize; ++k) {
            const long at = static_cast<long>(centre) + static_cast<long>(k) - static_cast<long>(kFftSize / 2);
            const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(k) / (kFftSize - 1));
            window[k] = at >= 0 && at < static_cast<long>(frames) ? mono(static_cast<std::size_t>(at)) * hann : 0.0;
        }
        Fft(window);
        const double nyquist = sound.rate / 2.0;
        for (int y = 0; y < kSpectrumHeight; ++y) {
            const double share = 1.0 - static_cast<double>(y) / (kSpectrumHeight - 1);
            const double hz = kLowestHz * std::pow(nyquist / kLowestHz, share);
            // The top row lies exactly at nyquist, which would give bin 1024; the cap keeps it at
            // 1023.
            const std::size_t bin = std::min(kFftSize / 2 - 1, static_cast<std::size_t>(hz / nyquist * (kFftSize / 2)));
            // A full-scale sine puts half the window size into its bin and the Hann window halves
            // that again, so dividing by a quarter reads it as about 1, or 0 dB.
            const double magnitude = std::abs(window[bin]) / (kFftSize / 4.0);
            const double db = 20.0 * std::log10(std::max(magnitude, 1e-9));
            Heat((db - kFloorDb) / -kFloorDb,
                 &picture.rgb[static_cast<std::size_t>(((kWaveHeight + y) * picture.width + x) * 3)]);
        }
    }
    return picture;
}

}  // namespace synth
