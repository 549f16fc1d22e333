#pragma once
// A sound clip held as its encoded bytes (WAV or Ogg). Its length, channels and rate are read from the bytes
// themselves, so the game knows how long a sound lasts with no sound device; the mixer decodes it only when a
// device is open and the clip is first played.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AudioFormat : int { Wav = 0, OggVorbis = 1, OggOpus = 2 };

class AudioClip {
public:
    // A clip from a file's bytes; null, with a log line naming the clip, when they are neither WAV nor Ogg or
    // are cut short.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<std::uint8_t> bytes);

    struct Key {
    private:
        friend class AudioClip;
        Key() = default;
    };
    explicit AudioClip(Key) {}
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    AudioFormat format() const { return format_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    // The decoded sound for the mixer (a Mix_Chunk or Mix_Music), made on first use; null when decoding failed.
    void* DeviceChunk() const;
    void* DeviceMusic() const;

private:
    std::string name_;
    std::vector<std::uint8_t> bytes_;
    AudioFormat format_ = AudioFormat::Wav;
    float length_ = 0;
    int channels_ = 0;
    int frequency_ = 0;
    mutable void* chunk_ = nullptr;
    mutable void* music_ = nullptr;
    mutable bool chunkTried_ = false;
    mutable bool musicTried_ = false;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
