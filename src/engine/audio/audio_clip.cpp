/*
 * Reads a sound's format, length, channels and rate out of its WAV or Ogg container without
 * decoding any audio, and leaves decoding to SDL_mixer. FromBytes tries the two parsers in turn
 * and fills the clip from the Header that one of them returns. DeviceChunk and DeviceMusic later
 * hand the same stored bytes to the mixer, once each, at the first call made while the device is
 * open. The destructor gives the mixer's objects back, so a clip has to be held for as long as its
 * sound is heard.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::uint32_t kOpusGranuleRate = 48000;  // Opus counts samples at 48 kHz whatever the input rate

// Builds the number byte by byte, low byte first, so neither the host's byte order nor alignment
// matters: 0x44 0xAC gives 68 + 172 * 256 = 44100. The caller checks that the bytes exist.
std::uint32_t Read16(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0] | (p[1] << 8));
}
std::uint32_t Read32(const std::uint8_t* p) {
    // Each byte is widened to unsigned before its shift; a promoted int would take a top byte of
    // 0x80 or more into its sign bit.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint64_t Read64(const std::uint8_t* p) {
    return static_cast<std::uint64_t>(Read32(p)) | (static_cast<std::uint64_t>(Read32(p + 4)) << 32);
}

struct Header {
    AudioFormat format;
    float length;
    int channels;
    int frequency;
};

// RIFF/WAVE: the "fmt " chunk gives the byte rate, the "data" chunk the size of the samples.
std::optional<Header> ParseWav(const std::vector<std::uint8_t>& b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::size_t at = 12;
    std::uint32_t byteRate = 0, channels = 0, rate = 0;
    // A chunk is a four-byte id, a four-byte size and a body; the loop needs the first eight bytes
    // present before it reads them.
    while (at + 8 <= b.size()) {
        const std::uint32_t size = Read32(b.data() + at + 4);
        const std::uint8_t* body = b.data() + at + 8;
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= b.size()) {
            channels = Read16(body + 2);
            rate = Read32(body + 4);
            byteRate = Read32(body + 8);
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            // The format chunk has to come before the samples; without it there is no rate to
            // divide by.
            if (byteRate == 0 || channels == 0) return std::nullopt;
            // A writer that streamed the file may leave the size too large; only the bytes present count.
            const std::size_t present = std::min<std::size_t>(size, b.size() - (at + 8));
            // At 176400 bytes a second (44100 Hz, stereo, 16 bits), 88200 bytes present make 0.5
            // seconds.
            return Header{AudioFormat::Wav, static_cast<float>(static_cast<double>(present) / byteRate),
                          static_cast<int>(channels), static_cast<int>(rate)};
        }
        // Chunk bodies are padded to an even size that the size field leaves out: a size of 5
        // moves on by 8 + 5 + 1 = 14.
        at += 8 + static_cast<std::size_t>(size) + (size & 1u);
    }
    return std::nullopt;
}

// Ogg: the first page carries the codec's identification header; the last page of that stream gives the
// total sample count as its granule position.
std::optional<Header> ParseOgg(const std::vector<std::uint8_t>& b) {
    constexpr std::size_t kPageHeader = 27;
    if (b.size() < kPageHeader || std::memcmp(b.data(), "OggS", 4) != 0) return std::nullopt;
    std::optional<Header> header;
    std::uint32_t serial = 0, preSkip = 0;
    std::uint64_t lastGranule = 0;
    std::size_t at = 0;
    // Walks whole pages from the start. A page cut off by the end of the data ends the walk, and
    // the length then comes from the pages before it.
    while (at + kPageHeader <= b.size() && std::memcmp(b.data() + at, "OggS", 4) == 0) {
        const std::uint8_t* page = b.data() + at;
        const std::size_t segments = page[26];
        if (at + kPageHeader + segments > b.size()) break;
        std::size_t bodySize = 0;
        // The segment table holds one byte per segment, and their sum is the body's size: 255, 255
        // and 10 make 520.
        for (std::size_t s = 0; s < segments; ++s)
            bodySize += page[kPageHeader + s];
        const std::uint8_t* body = page + kPageHeader + segments;
        const std::size_t bodyAt = at + kPageHeader + segments;
        if (bodyAt + bodySize > b.size()) break;
        if (!header) {
            serial = Read32(page + 14);
            // The Vorbis header has its channel count at byte 11 and its rate in bytes 12 to 15,
            // hence the minimum of 16.
            if (bodySize >= 16 && body[0] == 1 && std::memcmp(body + 1, "vorbis", 6) == 0) {
                header = Header{AudioFormat::OggVorbis, 0, body[11], static_cast<int>(Read32(body + 12))};
            } else if (bodySize >= 19 && std::memcmp(body, "OpusHead", 8) == 0) {
                header = Header{AudioFormat::OggOpus, 0, body[9], static_cast<int>(kOpusGranuleRate)};
                preSkip = Read16(body + 10);
            } else {
                return std::nullopt;
            }
        } else if (Read32(page + 14) == serial) {
            const std::uint64_t granule = Read64(page + 6);
            // A granule of all ones marks a page on which no packet ends, so it says nothing about
            // the position.
            if (granule != ~std::uint64_t{0}) lastGranule = granule;
        }
        at = bodyAt + bodySize;
    }
    // A rate above the range of int turns negative in the cast and is refused here along with
    // zero, which keeps the division below defined.
    if (!header || header->frequency <= 0 || header->channels <= 0) return std::nullopt;
    // Opus counts its decoder's lead-in samples in the granule: 48312 less a pre-skip of 312
    // leaves 48000, one second. The comparison keeps the unsigned subtraction from wrapping; for
    // Vorbis the pre-skip is 0.
    const std::uint64_t samples = lastGranule > preSkip ? lastGranule - preSkip : 0;
    header->length = static_cast<float>(static_cast<double>(samples) / header->frequency);
    return header;
}

}  // namespace

// Only the headers are judged here, so a clip with damaged audio data can still be made; that
// shows when the mixer decodes it.
std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<std::uint8_t> bytes) {
    std::optional<Header> header = ParseWav(bytes);
    if (!header) header = ParseOgg(bytes);
    if (!header) {
        Log::Error("The sound {0} is not a readable WAV or Ogg file", name);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(Key{});
    clip->name_ = std::move(name);
    clip->bytes_ = std::move(bytes);
    clip->format_ = header->format;
    clip->length_ = header->length;
    clip->channels_ = header->channels;
    clip->frequency_ = header->frequency;
    return clip;
}

AudioClip::~AudioClip() {
    // Mixer objects outlive nothing: free them only while the device that made them is still open.
    if (!AudioDevice::IsOpen()) return;
    // Runs before the members are destroyed, so bytes_ is still there while the mixer lets go of
    // it. Freeing a chunk also silences any channel still playing it.
    if (chunk_) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
    if (music_) Mix_FreeMusic(static_cast<Mix_Music*>(music_));
}

// The flag is set before the attempt, so a failed decode is logged once and gives null from then
// on. While the device is closed no attempt is recorded, and a later call can still decode.
void* AudioClip::DeviceChunk() const {
    if (!chunkTried_ && AudioDevice::IsOpen()) {
        chunkTried_ = true;
        SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        // The 1 passes ownership of the stream object to the mixer, which closes it whether or not
        // loading succeeds.
        chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk_) Log::Error("Cannot decode the sound {0}: {1}", name_, Mix_GetError());
    }
    return chunk_;
}

// Unlike a chunk, music is decoded piece by piece as it plays, reading from bytes_ all the while;
// those bytes must neither move nor change once this has succeeded.
void* AudioClip::DeviceMusic() const {
    if (!musicTried_ && AudioDevice::IsOpen()) {
        musicTried_ = true;
        SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        music_ = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
        if (!music_) Log::Error("Cannot decode the music {0}: {1}", name_, Mix_GetError());
    }
    return music_;
}

}  // namespace engine
