/*
 * Answers animation look-ups in two ways. ActionWeaponData goes through Search, which tries the
 * role's own list and then the "Basic" one, with a predicate that decides which entry ends the
 * search. PlayerActionData builds two maps by name and level on first use and reads them through
 * FindLevel, while its item, skill and end-time queries scan plain lists. Pointers into the asset
 * stay inside; callers get copies or sums.
 */
#include "data/ActionWeaponData.h"

#include "data/Constant.h"
#include "engine/core/log.h"

namespace {

// The list of the last entry of that role name; null when none.
template <class Entry, class List>
const List* LastOf(const std::vector<Entry>& entries, std::string_view roleName, List Entry::*list) {
    const List* found = nullptr;
    for (const auto& entry : entries) {
        // No early exit: a later entry of the same role replaces an earlier one. The pointer leads
        // into entries and holds only while that list is unchanged.
        if (entry.roleName == roleName) found = &(entry.*list);
    }
    return found;
}

// Searches the role's list, then the "Basic" list; `match` answers whether an entry ends the search.
template <class Entry, class Item, class Match>
const Item* Search(const std::vector<Entry>& entries, std::vector<Item> Entry::*list, std::string_view roleName,
                   Match match) {
    const auto* own = LastOf(entries, roleName, list);
    const auto* basic = LastOf(entries, Constant::Name_Basic, list);
    if (own) {
        for (const auto& item : *own) {
            if (match(item)) return &item;
        }
    }
    // Reached only when the role's own list had no match, so a missing "Basic" list goes unnoticed
    // as long as the role covers the animation.
    if (!basic || basic->empty()) {
        engine::Log::Error("Basic Data Is Empty");
        return nullptr;
    }
    for (const auto& item : *basic) {
        if (match(item)) return &item;
    }
    return nullptr;
}

template <class Level, class Value>
bool FindLevel(const std::map<std::string, std::map<int, Value>, std::less<>>& index, std::string_view name, int level,
               Value& value) {
    const auto found = index.find(name);
    if (found == index.end()) {
        value = Value{};
        return false;
    }
    auto at = found->second.find(level);
    // Falls back to level 1, not to the nearest level: with levels 1, 2 and 4, asking for 3 gives
    // 1. Without a level 1 the value is emptied and the answer is false.
    if (at == found->second.end()) at = found->second.find(1);
    value = at == found->second.end() ? Value{} : at->second;
    return at != found->second.end();
}

}  // namespace

std::unique_ptr<std::vector<VelocitySet>> ActionWeaponData::FindActionVelocitData(std::string_view animName,
                                                                                  float xSign,
                                                                                  std::string_view roleName) const {
    const auto* data = Search(roleActVelocitDatas, &RoleActionVelocitData::actVelocitDatas, roleName,
                              [&](const ActionVelocitData& d) { return d.animName == animName; });
    if (!data || data->list.empty()) return nullptr;
    auto steps = std::make_unique<std::vector<VelocitySet>>(data->list);
    for (auto& step : *steps)
        step.velocity.x *= xSign;
    return steps;
}

float ActionWeaponData::FindActionDurationTime(std::string_view animName, std::string_view roleName) const {
    const auto* data = Search(roleActVelocitDatas, &RoleActionVelocitData::actVelocitDatas, roleName,
                              [&](const ActionVelocitData& d) { return d.animName == animName; });
    // Steps of 0.2 and 0.3 give 0.5. A total of 0 can mean no entry as well as an entry without
    // steps.
    float total = 0;
    if (data) {
        for (const auto& step : data->list)
            total += step.duration;
    }
    return total;
}

std::unique_ptr<std::vector<HitSetting>> ActionWeaponData::FindHitSettingData(std::string_view animName,
                                                                              std::string_view roleName) const {
    const auto* data = Search(roleActWeaponDatas, &RoleActWeaponData::actWeaponDatas, roleName,
                              [&](const ActWeaponData& d) { return d.animName == animName && !d.hitSettings.empty(); });
    return data ? std::make_unique<std::vector<HitSetting>>(data->hitSettings) : nullptr;
}

bool ActionWeaponData::FindWeaponTimeData(std::string_view stateName, std::vector<WeaponPositionData>& list,
                                          std::string_view roleName) const {
    const auto* data = Search(roleActWeaponDatas, &RoleActWeaponData::actWeaponDatas, roleName,
                              [&](const ActWeaponData& d) { return d.animName == stateName; });
    // On a miss the caller's list is left as it was, unlike the PlayerActionData look-ups, which
    // empty their output.
    if (!data) return false;
    SetActionData(list, *data);
    return true;
}

void ActionWeaponData::SetActionData(std::vector<WeaponPositionData>& list, const ActWeaponData& data) {
    list = data.weaponPositionDatas;
}

// An empty index counts as not yet built. Once filled it is not rebuilt, so later changes to the
// source lists don't show.
void PlayerActionData::Init() const {
    if (skillDataDict.empty()) {
        for (const auto& action : actionDataList) {
            // Entries that repeat an animation name share one level map.
            auto& levels = skillDataDict[action.animName];
            for (const auto& data : action.list)
                levels.emplace(data.level, data);
        }
    }
    if (hitDataDict.empty()) {
        for (const auto& hits : hitDataList) {
            auto& levels = hitDataDict[hits.animName];
            for (const auto& data : hits.list)
                levels.emplace(data.level, data);
        }
    }
}

bool PlayerActionData::FindActionData(std::string_view animName, AnimData& data, int level) const {
    // Called on each look-up; after the first build it costs two emptiness tests.
    Init();
    return FindLevel<int>(skillDataDict, animName, level, data);
}

bool PlayerActionData::FindHitData(std::string_view animName, HitData& data, int level) const {
    Init();
    return FindLevel<int>(hitDataDict, animName, level, data);
}

namespace {

// First match by itemId; a miss resets data.
bool FindById(const std::vector<SimpleAnimData>& list, int id, SimpleAnimData& data) {
    for (const auto& entry : list) {
        if (entry.itemId == id) {
            data = entry;
            return true;
        }
    }
    data = SimpleAnimData{};
    return false;
}

}  // namespace

bool PlayerActionData::FindItemAnimData(int itemId, SimpleAnimData& data) const {
    return FindById(itemActionDataList, itemId, data);
}

bool PlayerActionData::FindSkillAnimData(int skillId, SimpleAnimData& data) const {
    // Skill records use the same type, so their itemId field holds the skill id.
    return FindById(skillActionDataList, skillId, data);
}

bool PlayerActionData::FindEndTime(std::string_view animName, ActionEndSetting& setting) const {
    for (const auto& entry : actionEndSettings) {
        if (entry.animName == animName) {
            setting = entry;
            return true;
        }
    }
    // Resets the output on a miss, so no earlier setting lingers.
    setting = ActionEndSetting{};
    return false;
}
