/*
 * Draws the layout ids of one run level at random. GetBattleLevel states which layouts fit each
 * kind of battle, and Draw picks one and appends its id. The lists also serve as the record of
 * what was already drawn, so their sizes give the next position and tell when a list is full.
 */
#include "data/SceneConfData.h"

#include <algorithm>
#include <functional>

#include "data/Tools.h"
#include "engine/core/log.h"

namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// One layout drawn uniformly among those that fit; an unused one when there is one.
bool Draw(const std::vector<LevelConfData>& layouts, const std::function<bool(const LevelConfData&)>& fits,
          std::vector<int>& drawn, const char* what) {
    std::vector<int> unused;
    std::vector<int> allowed;
    for (const auto& layout : layouts) {
        if (!fits(layout)) continue;
        allowed.push_back(layout.id);
        if (!Contains(drawn, layout.id)) unused.push_back(layout.id);
    }
    if (allowed.empty()) {
        engine::Log::Error("The scene has no {0} layout for position {1}", what, drawn.size() + 1);
        return false;
    }
    // Repeating a layout is preferred to a missing battle, so this case still returns true and the
    // caller goes on drawing.
    if (unused.empty()) {
        engine::Log::Error("The scene has too few {0} layouts: one is used twice", what);
        drawn.push_back(allowed[static_cast<std::size_t>(Tools::Random(static_cast<int>(allowed.size())))]);
        return true;
    }
    drawn.push_back(unused[static_cast<std::size_t>(Tools::Random(static_cast<int>(unused.size())))]);
    return true;
}

}  // namespace

void SceneConfData::GetBattleLevel(const GameWayConf& way, std::vector<int>& battleIds, std::vector<int>& eliteIds,
                                   std::vector<int>& bossIds) const {
    while (static_cast<int>(battleIds.size()) < way.battleMax) {
        const int position = static_cast<int>(battleIds.size()) + 1;
        const auto fits = [&](const LevelConfData& layout) {
            // The first test is needed because the range alone would admit an elite layout, 100 to
            // 100, at position 100.
            return layout.minSetp < LevelConfData::kElite && layout.minSetp <= position && position <= layout.maxSetp;
        };
        // A failed draw leaves the list as it was, so without the break the same position would be
        // tried forever.
        if (!Draw(levelConfs, fits, battleIds, "normal")) break;
    }
    while (static_cast<int>(eliteIds.size()) < way.eliteBattleMax) {
        const auto fits = [](const LevelConfData& layout) {
            return layout.minSetp == LevelConfData::kElite && layout.maxSetp == LevelConfData::kElite;
        };
        if (!Draw(levelConfs, fits, eliteIds, "elite")) break;
    }
    if (bossIds.empty()) {
        Draw(
            levelConfs,
            [](const LevelConfData& layout) {
                return layout.minSetp == LevelConfData::kBoss && layout.maxSetp == LevelConfData::kBoss;
            },
            bossIds, "boss");
    }
}
