#pragma once
// What an object is heard to do: the source under it that carries a clip, and the sounds started since a mark.
#include <cstdint>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/world/object.h"

namespace sound_probe {

// The first source at or under `root` whose clip has this name; null when none does, or its clip is missing.
inline engine::AudioSource* Find(engine::Object& root, std::string_view clip) {
    if (auto* source = root.GetComponent<engine::AudioSource>(); source && source->clip && source->clip->name() == clip)
        return source;
    for (engine::Object* child : root.children())
        if (engine::AudioSource* found = Find(*child, clip)) return found;
    return nullptr;
}

// The sounds started by any source since it was made.
class Started {
public:
    std::uint64_t Count() const { return engine::AudioSource::SoundsStarted() - start_; }

private:
    std::uint64_t start_ = engine::AudioSource::SoundsStarted();
};

}  // namespace sound_probe
