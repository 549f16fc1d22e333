#include "tools/pack/lib/AssetFiles.h"

#include "engine/assets/bundle.h"

namespace pack {

const AssetFile* ContentAssets::Find(std::string_view name, std::string_view type) const {
    for (const auto& file : files) {
        if (file.name == name && file.type == type) return &file;
    }
    return nullptr;
}

std::vector<std::string> ContentAssets::SceneBundles() const {
    // TODO: the scene bundles found among the files.
    return {};
}

ContentAssets ReadAssets(const std::string& folder, Diagnostics& diagnostics) {
    // TODO: read the JSON files of the asset folders.
    return {};
}

bool ComposeTemplates(ContentAssets& assets, Diagnostics& diagnostics) {
    // TODO: expand includes and tile grids.
    return true;
}

std::vector<engine::BundleEntry> BundleEntries(const ContentAssets& assets, std::string_view bundle) {
    // TODO: the entries of one bundle.
    return {};
}

}  // namespace pack
