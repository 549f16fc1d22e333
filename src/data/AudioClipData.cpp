#include "data/AudioClipData.h"

#include <algorithm>

std::string AudioClipData::FindClip(int id) const {
    for (const auto& conf : audioClipConfs) {
        if (conf.id == id) return conf.clip;
    }
    return {};
}

void AssetsData::Regenerate() {
    std::stable_sort(categoryList.begin(), categoryList.end(),
                     [](const AssetsCategory& a, const AssetsCategory& b) { return a.startId < b.startId; });
    for (auto& category : categoryList) {
        std::stable_sort(category.datas.begin(), category.datas.end(),
                         [](const AssetsInfo& a, const AssetsInfo& b) { return a.assetId < b.assetId; });
    }
}
