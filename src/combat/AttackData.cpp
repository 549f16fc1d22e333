/*
 * Answers what a record holds in its own arrays: which buffs took part, and how much of an
 * attribute was requested or applied. The getters set their output to 0 before any test, so a
 * false return leaves 0 there.
 */
#include "combat/AttackData.h"

#include <algorithm>
#include <numeric>

namespace {

bool Holds(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Guards shared by the three getters: an id of 0 or empty arrays answer nothing.
bool Answerable(int id, const std::vector<int>& attrs, const std::vector<float>& values) {
    return id != 0 && !attrs.empty() && !values.empty();
}

}  // namespace

// With a chain of [5], adding 7 and another record's [5, 9] gives [5, 7, 9].
void AttackData::AddBuffUniqueId(int uniqueId, const AttackData& attackData) {
    if (!Holds(buffUniqueId, uniqueId)) buffUniqueId.push_back(uniqueId);
    // Copied first: the other record may be this one.
    const std::vector<int> chain = attackData.buffUniqueId;
    for (int id : chain) {
        if (!Holds(buffUniqueId, id)) buffUniqueId.push_back(id);
    }
}

bool AttackData::ContainsBuffUniqueId(int uniqueId) const {
    return Holds(buffUniqueId, uniqueId);
}

bool AttackData::GetEffectTargetValue(int inputAttrName, float& effectTargetValue) const {
    effectTargetValue = 0;
    if (!Answerable(inputAttrName, effectTargetAttrs, effectTargetValues)) return false;
    // Stops at the shorter array, so an id without a value is never read.
    const std::size_t count = std::min(effectTargetAttrs.size(), effectTargetValues.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (effectTargetAttrs[i] == inputAttrName) {
            effectTargetValue = effectTargetValues[i];
            return true;
        }
    }
    return false;
}

bool AttackData::GetSkillEffectAttr(int inputAttrName, float& damageValue) const {
    damageValue = 0;
    if (!Answerable(inputAttrName, skillEffectAttrs, skillEffectValues)) return false;
    // Tells a request whose entries sum to 0, which still returns true, from one with no matching
    // entry.
    bool found = false;
    const std::size_t count = std::min(skillEffectAttrs.size(), skillEffectValues.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (skillEffectAttrs[i] != inputAttrName) continue;
        damageValue += skillEffectValues[i];
        found = true;
    }
    return found;
}

bool AttackData::GetSkillEffectAttrByPercent(int inputAttrName, float& percent) const {
    percent = 0;
    float matched = 0;
    if (!GetSkillEffectAttr(inputAttrName, matched)) return false;
    // For ids 1, 2, 1 with values 10, 30, 20, id 1 matches 30 of 60 and its share is 0.5.
    const float total = std::accumulate(skillEffectValues.begin(), skillEffectValues.end(), 0.0f);
    // A request that sums to nothing has no shares.
    percent = total == 0.0f ? 0.0f : matched / total;
    return true;
}
