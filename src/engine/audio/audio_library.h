#pragma once
// Sound clips by name: an entry of kind "sound" in the mounted bundles or, failing those, a file of the
// streaming data folder. Short clips stay read for good; long ones (music, megabytes each) only while someone
// holds them. A name that is nowhere is reported once, and looked for again once another bundle is mounted.
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioLibrary {
public:
    // Clips longer than this many bytes are let go once no source holds them.
    static constexpr std::size_t kKeptClipBytes = 1u << 20;

    // Null for an empty name, a missing sound or one that is no readable WAV or Ogg.
    static AudioClipRef Load(std::string_view name);
};

}  // namespace engine
