#include "engine/assets/asset_catalog.h"

#include <algorithm>

#include "engine/assets/picture.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Pictures are the bulk of what is decoded, and the only kind nothing points into by plain pointer. The catalog
// keeps this many of them alive after their last user let go, most recently asked for last; past that, the
// oldest is dropped and decoded again when next asked for, so that what a long run has once shown does not stay
// in memory to its end. Every other kind stays decoded while its bundle is mounted. Drawn pictures are costly to
// decode again (some are vector art), and this many hold what a level's windows show again and again.
constexpr std::size_t kKeptPictures = 64;

struct Decoded {
    std::weak_ptr<const void> asset;
    std::shared_ptr<const void> held;  // set for the kinds that are never dropped
    bool missing = false;              // reported once; asked again only after a new mount
};

struct Catalog {
    std::vector<std::shared_ptr<Bundle>> bundles;
    bool resetQueued = false;  // the mounts end with the world they were made in
    std::uint64_t mountCount = 0;
    OrderedMap<std::string, Decoded> decoded;  // "type/name"
    std::vector<std::shared_ptr<const void>> kept;

    void Keep(const std::shared_ptr<const void>& asset) {
        if (const auto found = std::ranges::find(kept, asset); found != kept.end()) kept.erase(found);
        kept.push_back(asset);
        if (kept.size() > kKeptPictures) kept.erase(kept.begin());
    }
    void Clear() {
        decoded.clear();
        kept.clear();
    }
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
    if (std::ranges::find(bundles, bundle) != bundles.end()) return;
    bundles.push_back(std::move(bundle));
    ++catalog.mountCount;
    // Names that were missing before may be found now.
    auto& decoded = TheCatalog().decoded;
    for (auto it = decoded.begin(); it != decoded.end();)
        it = it->second.missing ? decoded.erase(it) : std::next(it);
}

std::uint64_t Assets::MountCount() {
    return TheCatalog().mountCount;
}

void Assets::Unmount(const Bundle* bundle) {
    auto& catalog = TheCatalog();
    std::erase_if(catalog.bundles, [bundle](const auto& mounted) { return mounted.get() == bundle; });
    catalog.Clear();
}

void Assets::UnmountAll() {
    TheCatalog().bundles.clear();
    TheCatalog().Clear();
}

const BundleEntry* Assets::Find(std::string_view name, std::string_view type) {
    for (const auto& bundle : TheCatalog().bundles) {
        if (const BundleEntry* entry = bundle->Find(name, type)) return entry;
    }
    return nullptr;
}

std::shared_ptr<const void> Assets::GetErased(std::string_view type, std::string_view name, Decoder decode) {
    Catalog& catalog = TheCatalog();
    std::string key(type);
    key += '/';
    key += name;
    std::shared_ptr<const void> asset;
    if (const auto found = catalog.decoded.find(key); found != catalog.decoded.end()) {
        if (found->second.missing) return nullptr;
        // Whoever still holds the asset shares this copy: it is never decoded twice while in use.
        asset = found->second.asset.lock();
    }
    if (!asset) {
        if (const BundleEntry* entry = Find(name, type)) {
            asset = decode(*entry);
        } else {
            Log::Error("Cannot find the {0} [{1}] in the loaded bundles", type, name);
        }
        const bool dropped = type == AssetKind<Image>::kType;
        catalog.decoded.insert_or_assign(std::move(key), Decoded{asset, dropped ? nullptr : asset, asset == nullptr});
        if (!asset) return nullptr;
        if (!dropped) return asset;
    }
    if (type == AssetKind<Image>::kType) catalog.Keep(asset);
    return asset;
}

}  // namespace engine
