#include "engine/assets/asset_catalog.h"

#include <algorithm>

#include "engine/assets/picture.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/world/world.h"

namespace engine {
namespace {

struct Catalog {
    std::vector<std::shared_ptr<Bundle>> bundles;
    bool resetQueued = false;                                      // the mounts end with the world they were made in
    OrderedMap<std::string, std::shared_ptr<const void>> decoded;  // "type/name"; nullptr: reported missing
};

Catalog& TheCatalog() {
    static Catalog catalog;
    return catalog;
}

}  // namespace

std::shared_ptr<const Image> AssetKind<Image>::Decode(const BundleEntry& entry) {
    return DecodePicture(entry.bytes, entry.name);
}

void Assets::Mount(std::shared_ptr<Bundle> bundle) {
    if (!bundle) return;
    Catalog& catalog = TheCatalog();
    if (!catalog.resetQueued) {
        catalog.resetQueued = true;
        World::OnReset([] {
            TheCatalog().resetQueued = false;
            Assets::UnmountAll();
        });
    }
    auto& bundles = catalog.bundles;
    if (std::ranges::find(bundles, bundle) == bundles.end()) bundles.push_back(std::move(bundle));
    // Names that were missing before may be found now.
    auto& decoded = TheCatalog().decoded;
    for (auto it = decoded.begin(); it != decoded.end();)
        it = it->second ? std::next(it) : decoded.erase(it);
}

void Assets::Unmount(const Bundle* bundle) {
    auto& catalog = TheCatalog();
    std::erase_if(catalog.bundles, [bundle](const auto& mounted) { return mounted.get() == bundle; });
    catalog.decoded.clear();
}

void Assets::UnmountAll() {
    TheCatalog().bundles.clear();
    TheCatalog().decoded.clear();
}

const BundleEntry* Assets::Find(std::string_view name, std::string_view type) {
    for (const auto& bundle : TheCatalog().bundles) {
        if (const BundleEntry* entry = bundle->Find(name, type)) return entry;
    }
    return nullptr;
}

std::shared_ptr<const void> Assets::GetErased(std::string_view type, std::string_view name, Decoder decode) {
    auto& decoded = TheCatalog().decoded;
    std::string key(type);
    key += '/';
    key += name;
    if (const auto found = decoded.find(key); found != decoded.end()) return found->second;
    std::shared_ptr<const void> asset;
    if (const BundleEntry* entry = Find(name, type)) {
        asset = decode(*entry);
    } else {
        Log::Error("Cannot find the {0} [{1}] in the loaded bundles", type, name);
    }
    decoded.emplace(std::move(key), asset);
    return asset;
}

}  // namespace engine
