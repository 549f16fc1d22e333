#pragma once
// The assets of every mounted bundle, found by name and decoded once. Records name the templates, pictures
// and clips they use; an AssetRef holds such a name and finds the asset when it is first asked for.
//
// A kind of asset says how it is stored and decoded by specialising AssetKind, or by giving the class
//     static constexpr std::string_view kAssetType = "clip";
//     static std::shared_ptr<const Clip> Decode(const BundleEntry& entry);  // logs why when it gives nullptr
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/assets/image.h"

namespace engine {

template <class T>
struct AssetKind {
    static constexpr std::string_view kType = T::kAssetType;
    static std::shared_ptr<const T> Decode(const BundleEntry& entry) { return T::Decode(entry); }
};

template <>
struct AssetKind<Image> {
    static constexpr std::string_view kType = "picture";
    static std::shared_ptr<const Image> Decode(const BundleEntry& entry);
};

class Assets {
public:
    // Bundles are searched in the order they were mounted; mounting one twice changes nothing.
    static void Mount(std::shared_ptr<Bundle> bundle);
    // Moves on at each mount that added a bundle: a name missing before may be found after it.
    static std::uint64_t MountCount();
    static void Unmount(const Bundle* bundle);
    static void UnmountAll();
    // The first entry of that name and type in the mounted bundles; nullptr when there is none.
    static const BundleEntry* Find(std::string_view name, std::string_view type);

    // The decoded asset, decoded on first use. nullptr when it is missing or cannot be decoded; that is
    // logged once, naming it.
    template <class T>
    static std::shared_ptr<const T> Get(std::string_view name) {
        using Kind = AssetKind<T>;
        return std::static_pointer_cast<const T>(
            GetErased(Kind::kType, name,
                      [](const BundleEntry& entry) -> std::shared_ptr<const void> { return Kind::Decode(entry); }));
    }

private:
    using Decoder = std::shared_ptr<const void> (*)(const BundleEntry&);
    static std::shared_ptr<const void> GetErased(std::string_view type, std::string_view name, Decoder decode);
};

// A named reference from a record or a template field to an asset of kind T; an empty name refers to nothing.
template <class T>
struct AssetRef {
    std::string name;

    bool empty() const { return name.empty(); }
    // nullptr for an empty name or a missing asset.
    std::shared_ptr<const T> Get() const { return name.empty() ? nullptr : Assets::Get<T>(name); }
    bool operator==(const AssetRef&) const = default;
};

using PictureRef = AssetRef<Image>;

}  // namespace engine
