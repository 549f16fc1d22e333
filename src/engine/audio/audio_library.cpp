#include "engine/audio/audio_library.h"

#include <fstream>
#include <string>

#include "engine/assets/asset_catalog.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/platform/paths.h"

namespace engine {
namespace {

constexpr std::string_view kSoundAssetType = "sound";

struct CachedClip {
    AudioClipRef kept;  // short clips
    std::weak_ptr<const AudioClip> held;
    bool missing = false;  // reported once; asked again after a new mount, as the asset catalogue does
    std::uint64_t missingSinceMount = 0;
};

// Nothing when the name would leave the streaming folder.
std::vector<std::uint8_t> StreamingFileBytes(std::string_view name) {
    const auto path = Paths::SafeJoin(Paths::StreamingDataPath(), name);
    if (!path) return {};
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    if (!file) return {};
    // Read in one piece: music files are megabytes, and are read again whenever a piece comes back.
    const std::streamoff size = file.tellg();
    if (size <= 0) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
    return bytes;
}

}  // namespace

AudioClipRef AudioLibrary::Load(std::string_view name) {
    if (name.empty()) return nullptr;
    static OrderedMap<std::string, CachedClip> cache;
    const std::string key(name);
    if (const auto found = cache.find(key); found != cache.end()) {
        if (found->second.missing && found->second.missingSinceMount == Assets::MountCount()) return nullptr;
        if (found->second.kept) return found->second.kept;
        if (auto live = found->second.held.lock()) return live;
    }
    AudioClipRef clip;
    if (const auto* entry = Assets::Find(name, kSoundAssetType)) {
        clip = AudioClip::FromBytes(key, entry->bytes);
    } else if (auto bytes = StreamingFileBytes(name); !bytes.empty()) {
        clip = AudioClip::FromBytes(key, std::move(bytes));
    } else {
        Log::Error("Cannot find the sound [{0}]", name);
    }
    const bool longClip = clip && clip->bytes().size() > kKeptClipBytes;
    cache.insert_or_assign(key, CachedClip{longClip ? nullptr : clip, clip, clip == nullptr, Assets::MountCount()});
    return clip;
}

}  // namespace engine
