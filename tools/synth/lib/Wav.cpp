/*
 * Converts between a Sound and the bytes of a 16-bit PCM WAV file, in memory only. WavBytes
 * appends a fixed header and then the samples through the Put helpers, low byte first. ReadWav
 * walks the chunks with the matching Get helpers and returns at the first data chunk that follows
 * a usable format. Both directions scale by kFullScale, so a change to it must serve both.
 */
#include "tools/synth/lib/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace synth {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kBits = 16;
constexpr float kFullScale = 32767.0f;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}
std::uint32_t Get16(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0] | (p[1] << 8));
}
std::uint32_t Get32(const std::uint8_t* p) {
    return Get16(p) | (Get16(p + 2) << 16);
}

}  // namespace

std::vector<std::uint8_t> WavBytes(const Sound& sound) {
    const std::uint32_t channels = static_cast<std::uint32_t>(sound.channels);
    // Bytes in one frame: stereo gives 2 * 16 / 8 = 4, so 44100 Hz needs 176400 bytes a second.
    const std::uint32_t blockAlign = channels * kBits / 8;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(sound.samples.size()) * kBits / 8;
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, so it counts 36 of the 44 header bytes.
    Put32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kPcm);
    Put16(out, channels);
    Put32(out, static_cast<std::uint32_t>(sound.rate));
    Put32(out, static_cast<std::uint32_t>(sound.rate) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, kBits);
    PutTag(out, "data");
    Put32(out, dataSize);
    for (float s : sound.samples) {
        // 0.5 becomes 16383.5 and rounds to 16384; -1 becomes -32767, so -32768 is never written.
        const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * kFullScale);
        Put16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))));
    }
    if (dataSize & 1u) out.push_back(0);
    return out;
}

std::optional<Sound> ReadWav(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    Sound sound;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = Get32(bytes.data() + at + 4);
        const std::uint8_t* body = bytes.data() + at + 8;
        if (at + 8 + size > bytes.size()) return std::nullopt;
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
            // The body is read only here, after the checks that it lies inside the bytes and holds
            // at least 16 of them.
            if (Get16(body) != kPcm || Get16(body + 14) != kBits) return std::nullopt;
            sound.channels = static_cast<int>(Get16(body + 2));
            sound.rate = static_cast<int>(Get32(body + 4));
            // Zero channels or a zero rate leaves this false, so data chunks are skipped and the
            // result is none.
            haveFormat = sound.channels > 0 && sound.rate > 0;
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && haveFormat) {
            sound.samples.resize(size / 2);
            for (std::size_t i = 0; i < sound.samples.size(); ++i)
                sound.samples[i] = static_cast<float>(static_cast<std::int16_t>(Get16(body + 2 * i))) / kFullScale;
            return sound;
        }
        // Chunks start on even offsets: a 5-byte body moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1u);
    }
    return std::nullopt;
}

}  // namespace synth
