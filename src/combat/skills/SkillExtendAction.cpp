/*
 * Applies a configured bundle of attribute changes, damage and buffs to a group of units gathered
 * around one unit of an attack. Execute first asks PickUnits for the object ids, then splits the
 * attribute columns into damage and plain changes, and hands both to UnitGeneralCalculation as
 * copies of the incoming record with the victim replaced. Buffs come last, after the attribute and
 * damage calls have run. Execute and PickUnits write no members, so nothing carries over from one
 * call to the next.
 */
#include "combat/SkillExtendAction.h"

#include <algorithm>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/SqGrid.h"
#include "combat/AttackData.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "combat/summons/BaseSummon.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"

namespace {

// A side by the registered unit's kind; a candidate without a unit passes every side test.
enum class Side { Unknown, Hero, Other };

Side SideOf(int unitObjId) {
    auto* data = DataManager::Instance();
    const auto unit = data ? data->GetUnitAtRuntime(unitObjId) : nullptr;
    if (!unit) return Side::Unknown;
    return std::dynamic_pointer_cast<PlayerUnit>(unit) ? Side::Hero : Side::Other;
}

}  // namespace

// Candidates come from the grid around the centre, are filtered by TT, lose duplicates, and are
// then cut down to Count. The centre is the victim or the attacker by Type, except that Slef takes
// the attacker whatever Type says.
std::vector<int> SkillExtendAction::PickUnits(const AttackData& data) const {
    const int centre = Type == FromType::Target ? data.victimerId : data.attackerId;
    std::vector<int> candidates;
    switch (TT) {
        case TargetType::Slef:
            candidates = {data.attackerId};
            break;
        case TargetType::Teammate:
        case TargetType::TeammateNoMe:
        case TargetType::Enemy:
        case TargetType::YourSummon:
        case TargetType::Anybody:
            candidates = SqGrid::GetAnyBodyByRound(centre, Range);
            break;
        default:
            return {};
    }
    const Side centreSide = SideOf(centre);
    std::vector<int> picked;
    for (const int id : candidates) {
        const Side side = SideOf(id);
        // An unregistered centre switches the side test off for all candidates, since there is no
        // side to compare them with.
        const bool known = side != Side::Unknown && centreSide != Side::Unknown;
        if ((TT == TargetType::Teammate || TT == TargetType::TeammateNoMe) && known && side != centreSide) continue;
        if (TT == TargetType::TeammateNoMe && id == centre) continue;
        if (TT == TargetType::Enemy && known && side == centreSide) continue;
        if (TT == TargetType::YourSummon) {
            const auto* mono = PublicDataManager::FindController(id);
            const auto* pet = mono ? mono->GetPetSummon() : nullptr;
            // With Yours set the pet's master must be the attacker, even when the circle is
            // centred on the victim. A SummonId below 1 accepts pets of any kind.
            if (!pet || (Yours && pet->masterObjId != data.attackerId) || (SummonId >= 1 && pet->petId != SummonId)) {
                continue;
            }
        }
        if (!CommonUtil::Contains(picked, id)) picked.push_back(id);
    }
    if (TT == TargetType::TeammateNoMe) std::erase(picked, centre);
    if (Count <= 0) return {};
    CommonUtil::GetRandomListByMax(picked, Count);
    return picked;
}

void SkillExtendAction::Execute(const AttackData& data, int effectTimes) const {
    const std::vector<int> picked = PickUnits(data);
    if (picked.empty()) return;
    std::vector<int> attrIds;
    std::vector<float> attrValues;
    std::vector<int> damageIds;
    std::vector<float> damageValues;
    for (std::size_t i = 0; i < AttrIds.size() && i < AttrValues.size(); ++i) {
        if (AttrIds[i] == 0) continue;
        // effectTimes multiplies the values rather than repeating the calls: a value of 3 with
        // effectTimes 2 sends one entry of 6.
        const float value = AttrValues[i] * static_cast<float>(effectTimes);
        // Both references are chosen by the same test, so ids and values stay index-aligned in
        // whichever pair receives them.
        auto& ids = AttrConstan::AttrIsDamage(AttrIds[i]) ? damageIds : attrIds;
        auto& values = AttrConstan::AttrIsDamage(AttrIds[i]) ? damageValues : attrValues;
        ids.push_back(AttrIds[i]);
        values.push_back(value);
    }
    if (!attrIds.empty()) {
        for (const int id : picked) {
            AttackData record = data;
            record.victimerId = id;
            record.skillEffectAttrs = attrIds;
            record.skillEffectValues = attrValues;
            UnitGeneralCalculation::ComputeAttrData(std::move(record), 0, false, true, true);
        }
    }
    if (!damageIds.empty()) {
        for (const int id : picked) {
            AttackData record = data;
            record.victimerId = id;
            record.skillEffectAttrs = damageIds;
            record.skillEffectValues = damageValues;
            UnitGeneralCalculation::ComputeDamgeData(std::move(record), nullptr, false);
            PublicDataManager::FindHitEffectsAndShow(data.attackerId, id);
        }
    }
    auto* store = DataManager::Instance();
    if (BuffIds.empty() || !store) return;
    for (const int id : picked) {
        const auto unit = store->GetUnitAtRuntime(id);
        for (std::size_t i = 0; i < BuffIds.size(); ++i) {
            std::shared_ptr<BaseBuff> copy;
            if (!store->GetBaseBuff(BuffIds[i], copy, true)) continue;
            // Missing stack entries count as 1, so a buff without one and effectTimes 3 is added
            // with 3 stacks.
            const int stacks = i < BuffStacks.size() ? BuffStacks[i] : 1;
            DataManager::AddBaseBuff(unit, data.attackerId, copy, stacks * effectTimes, data.skillUniqueId,
                                     data.itemUuid, 0);
        }
    }
}
