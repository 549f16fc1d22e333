/*
 * Finds effect, item and buff records by scanning lists from front to back and copying the matches
 * out, so callers can change the results without touching the asset. The look-ups by role gather
 * that role's entries first and turn to the "Basic" role on a miss. What counts as a miss differs:
 * FindNativeSkillUseDatas asks whether the role has entries, the others whether something matched.
 * Some look-ups append to the caller's list and others clear it first, which matters when a list
 * is reused.
 */
#include "data/UseAssetsData.h"

#include <algorithm>

#include "data/Constant.h"

namespace {

// The entries of one role name, in asset order.
template <class Entry>
std::vector<const Entry*> EntriesOf(const std::vector<Entry>& all, std::string_view roleName) {
    // The pointers lead into `all`, so they hold only while that vector is neither changed nor
    // destroyed. Several entries may share one role name.
    std::vector<const Entry*> entries;
    for (const auto& entry : all) {
        if (entry.roleName == roleName) entries.push_back(&entry);
    }
    return entries;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The `actName` of a Target record is compared with an effect's name here, not with an
// animation's.
void AppendTargets(const std::vector<const RoleUseData*>& entries, std::string_view effectName,
                   std::vector<UseData>& list) {
    for (const auto* entry : entries) {
        for (const auto& use : entry->useDatas) {
            if (use.data.type == EffectType::Target && use.actName == effectName) list.push_back(use);
        }
    }
}

}  // namespace

float BaseAssetData::GetIntervalTime(int n) const {
    // The default 0 counts as a fixed interval and starts the copies together; `intervals` is read
    // only when this field is negative. With 0.2, copy 3 waits 0.6.
    if (fixedInterval >= 0) return fixedInterval * static_cast<float>(n);
    if (n < 0 || intervals.empty()) return 0;
    float sum = 0;
    // Copy 0 already waits intervals[0], and positions past the end take the first interval again:
    // with {0.1, 0.3}, copy 2 waits 0.1 + 0.3 + 0.1 = 0.5.
    for (int i = 0; i <= n; ++i)
        sum += intervals[static_cast<std::size_t>(i) < intervals.size() ? i : 0];
    return sum;
}

void UsedAssetsData::FindNativeSkillUseDatas(std::string_view roleName, std::string_view animName,
                                             std::vector<UseData>& self, std::vector<UseData>& target,
                                             std::vector<UseData>& hits) const {
    auto entries = EntriesOf(roleUseDatas, roleName);
    if (entries.empty()) entries = EntriesOf(roleUseDatas, Constant::Name_Basic);
    std::vector<std::string> names;
    for (const auto* entry : entries) {
        for (const auto& use : entry->useDatas) {
            if (use.actName != animName) continue;
            (use.data.type == EffectType::Self ? self : target).push_back(use);
            // Self and Target records alike can name a hit effect. Empty names are left out, or
            // Target records with an empty `actName` would count as hits below.
            const auto& name = use.data.effectTemplateName;
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    // This takes a second pass because a hit record may stand before the animation record that
    // names it.
    for (const auto* entry : entries) {
        for (const auto& use : entry->useDatas) {
            if (use.data.type == EffectType::Target &&
                std::find(names.begin(), names.end(), use.actName) != names.end()) {
                hits.push_back(use);
            }
        }
    }
}

void UsedAssetsData::FindNativeSkillUseDatasByTarget(std::string_view roleName, std::string_view effectName,
                                                     std::vector<UseData>& list) const {
    // Starts afresh, unlike FindSkillHitDatas, which adds to what the caller already has.
    list.clear();
    AppendTargets(EntriesOf(roleUseDatas, roleName), effectName, list);
    if (list.empty()) AppendTargets(EntriesOf(roleUseDatas, Constant::Name_Basic), effectName, list);
}

UseData UsedAssetsData::FindNativeSkillUseDataByTarget(std::string_view roleName, std::string_view effectName) const {
    std::vector<UseData> list;
    FindNativeSkillUseDatasByTarget(roleName, effectName, list);
    // A miss gives a default record, whose empty `template_` means there is nothing to spawn.
    return list.empty() ? UseData{} : list.front();
}

void UsedAssetsData::FindSkillHitDatas(std::string_view roleName, std::string_view effectName,
                                       std::vector<UseData>& list) const {
    // The list may hold earlier results, so its growth, not its emptiness, tells whether the role
    // had a match.
    const std::size_t before = list.size();
    AppendTargets(EntriesOf(roleUseDatas, roleName), effectName, list);
    if (list.size() == before) AppendTargets(EntriesOf(roleUseDatas, Constant::Name_Basic), effectName, list);
}

void UsedAssetsData::FindSkillHitDatas(std::string_view roleName, const std::vector<std::string>& effectNames,
                                       std::vector<UseData>& list) const {
    const std::size_t before = list.size();
    const auto append = [&](const std::vector<const RoleUseData*>& entries) {
        for (const auto& name : effectNames)
            AppendTargets(entries, name, list);
    };
    // The fallback covers the names as a group: when the role has hits for A but none for B, B is
    // not looked up in "Basic".
    append(EntriesOf(roleUseDatas, roleName));
    if (list.size() == before) append(EntriesOf(roleUseDatas, Constant::Name_Basic));
}

void UsedAssetsData::FindNativeSkillExtendEffectDatas(std::string_view roleName, std::string_view stateName,
                                                      std::vector<ExtendEffectData>& open,
                                                      std::vector<ExtendEffectData>& close) const {
    open.clear();
    close.clear();
    const auto append = [&](std::string_view role) {
        for (const auto* entry : EntriesOf(roleExtendEffectDatas, role)) {
            for (const auto& effect : entry->effectDatas) {
                if (effect.actName != stateName) continue;
                // Both lists get the same records, each with its openTime and closeTime, so
                // testing `open` alone below is enough.
                open.push_back(effect);
                close.push_back(effect);
            }
        }
    };
    append(roleName);
    if (open.empty()) append(Constant::Name_Basic);
}

std::unique_ptr<std::vector<ItemUseData>> ItemUseAssetsData::GetItemCategoryData(UsebleCategory category,
                                                                                 int itemId) const {
    for (const auto& entry : datas) {
        if (entry.category != category) continue;
        // The first entry of the category decides; a later one with the same category is not
        // searched.
        auto uses = std::make_unique<std::vector<ItemUseData>>();
        for (const auto& use : entry.itemUseDatas) {
            if (use.itemId == itemId) uses->push_back(use);
        }
        return uses;
    }
    return nullptr;
}

std::vector<SkillUseData> ItemUseAssetsData::GetSkillUseDatas(int skillId) const {
    std::vector<SkillUseData> uses;
    for (const auto& use : skillDatas) {
        // The match is on the `ids` list, not on the record's own `id`, so one record can serve
        // several skills.
        if (Contains(use.ids, skillId)) uses.push_back(use);
    }
    return uses;
}

std::vector<SkillUseData> ItemUseAssetsData::GetSkillUseDatas(int skillId, int level, int index) const {
    const auto at = [&](int wantedLevel) {
        std::vector<SkillUseData> uses;
        for (const auto& use : skillDatas) {
            if (Contains(use.ids, skillId) && use.level == wantedLevel && use.index == index) uses.push_back(use);
        }
        return uses;
    };
    auto uses = at(level);
    // The retry keeps the hit index: level 3, index 1 falls back to level 1, index 1, and can
    // still come back empty.
    return uses.empty() ? at(1) : uses;
}

std::vector<SkillUseData> ItemUseAssetsData::GetBuffUseDatas(int buffId) const {
    std::vector<SkillUseData> uses;
    for (const auto& use : buffDatas) {
        if (Contains(use.ids, buffId)) uses.push_back(use);
    }
    return uses;
}

bool UnitUseItemInfo::GetUseItemInfoById(std::string_view roleName, int itemId, UseItemInfo& info) const {
    for (const std::string_view role : {roleName, Constant::Name_Basic}) {
        for (const auto* entry : EntriesOf(roleusebleDatas, role)) {
            for (const auto& use : entry->usebleDatas) {
                if (use.id == itemId) {
                    info = use;
                    return true;
                }
            }
        }
    }
    // Clears the caller's record, so a failed look-up leaves no values from an earlier item.
    info = UseItemInfo{};
    return false;
}

std::string ItemObjData::GetItemObjById(int id) const {
    for (const auto& conf : itemsObj) {
        if (conf.id == id) return conf.item;
    }
    return {};
}
