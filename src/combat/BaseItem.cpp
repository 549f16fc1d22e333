// Item behaviour: the start of a use and its statistics, the use limits and grants of usable items,
// wearing and taking off equipment, and using a prop.
#include "combat/BaseItem.h"

#include "actors/PublicDataManager.h"
#include "battle/ActionAnalyzeManager.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "data/DataManager.h"
#include "data/UnitAttr.h"
#include "engine/core/log.h"

namespace {

// The grants of a usable item, after the Rate grants are scaled by the user's base values and the
// conversion has expanded them. False when a Rate grant finds no base value and `stopOnMissing` is set.
bool CollectGrants(const BaseUsableItem& item, const std::shared_ptr<BaseUnit>& unit, bool stopOnMissing,
                   engine::OrderedMap<int, float>& grants) {
    const auto conversion = unit->GetConversion();
    // AttrValues is indexed by the length of AttrNames, so the two must be equally long;
    // Equipment::Init and Prop::Use check this before calling.
    for (std::size_t i = 0; i < item.AttrNames.size(); ++i) {
        const int id = item.AttrNames[i];
        float v = item.AttrValues[i];
        // A Rate value is a fraction of the user's base value: 0.1 on a base of 200 grants 20.
        // Other values are taken as they are.
        if (item.GetAddTypeByIndex(static_cast<int>(i)) == AddType::Rate) {
            float base = 0;
            if (!UnitGeneralCalculation::GetAttrValue(unit, id, base, 0, ValueChannel::Attrs)) {
                engine::Log::Error("[{0}]找不到要修改的属性值", item.Name);
                if (stopOnMissing) return false;
                continue;
            }
            v *= base;
        }
        std::vector<int> related;
        std::vector<float> relatedValues;
        // When the conversion expands the attribute, only the related entries are granted, and the
        // id itself counts only if it is among them. Without a conversion, or when it declines,
        // the value goes in under its own id.
        if (conversion && conversion->AddRelatedAttrs(id, v, related, relatedValues)) {
            for (std::size_t r = 0; r < related.size() && r < relatedValues.size(); ++r) {
                CommonUtil::AddValue(grants, related[r], relatedValues[r], true);
            }
        } else {
            CommonUtil::AddValue(grants, id, v, true);
        }
    }
    return true;
}

}  // namespace

void BaseItem::CreateActionInfo(int newUnitObjId, glm::vec3, glm::vec3, bool, float) {
    // Kept because AddAnalyzeDataData books later statistics on this unit.
    unitObjId = newUnitObjId;
    if (auto* turnLoop = TurnBaseAnalyzeManager::Instance()) turnLoop->CreateData4Once(unitObjId, itemUuid, 0);
}

void BaseItem::AddAnalyzeDataData(int dataName, float dataValue) {
    // The two bookings are independent: the action statistics depend on the game type, the turn
    // statistics only on whether the turn manager exists.
    if (combat::CurrentGameType() == GameType::Action) {
        ActionAnalyzeManager::PutDataInThisRound(unitObjId, itemUuid, 0, dataName, dataValue);
    }
    if (auto* turnLoop = TurnBaseAnalyzeManager::Instance()) {
        turnLoop->PutDataInThisRound(unitObjId, itemUuid, 0, dataName, dataValue);
    }
}

int BaseUsableItem::GetMaxUsedTimes(const std::shared_ptr<BaseUnit>& unit) const {
    // An item without a positive limit answers 0 before the bonuses are looked up, so no bonus can
    // give it uses.
    if (MaxUsedTimes <= 0) return 0;
    float rate = 0;
    float add = 0;
    UnitGeneralCalculation::GetAttrValueByItemAction(ItemAction::MaxUsedTimesRate, unit, Id, rate);
    UnitGeneralCalculation::GetAttrValueByItemAction(ItemAction::MaxUsedTimesAdd, unit, Id, add);
    // The rate applies to the base limit before the flat bonus is added: a limit of 3 with rate
    // 0.5 and add 1 gives 5.5, truncated to 5.
    return combat::Truncate(static_cast<float>(MaxUsedTimes) * (1 + rate) + add);
}

void BaseUsableItem::InitSkill(int level) {
    // A skill already held at this level is kept, so repeated uses do not fetch it again.
    if (skill && skill->Level == level) return;
    if (auto* data = DataManager::Instance()) skill = data->GetBaseSkillBySkillId(SkillId, level, true);
}

AddType BaseUsableItem::GetAddTypeByIndex(int index) const {
    // AddTypes may be shorter than the attribute list; entries beyond its end count as Fixed.
    if (index < 0 || static_cast<std::size_t>(index) >= AddTypes.size()) return AddType::Fixed;
    return static_cast<AddType>(AddTypes[static_cast<std::size_t>(index)]);
}

int BaseUsableItem::GetBuffStackByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= BuffStacks.size()) return 1;
    const int stacks = BuffStacks[static_cast<std::size_t>(index)];
    // A missing, zero or negative entry still means one stack.
    return stacks >= 2 ? stacks : 1;
}

// ---- Equipment

void Equipment::Init(PlayerUnit& unit, const std::string& newItemUuid) {
    attrDict.clear();
    if (!unit.GetConversion()) {
        engine::Log::Error("[{0}]的上级单位不存在", Name);
        return;
    }
    if (AttrNames.size() != AttrValues.size()) {
        engine::Log::Error("[{0}]的参数数量不一致", Name);
        return;
    }
    // The unit must already be owned by a shared_ptr, or shared_from_this throws.
    const auto wearer = unit.shared_from_this();
    // Equipment is strict: one Rate grant without a base value ends the set-up before any buff is
    // added.
    if (!CollectGrants(*this, wearer, true, attrDict)) return;
    if (BuffIds.empty()) return;
    // One slot for each buff id; a buff that cannot be found leaves its slot null, and Exit skips
    // it.
    hasBuffs.assign(BuffIds.size(), nullptr);
    auto* data = DataManager::Instance();
    if (!data) return;
    for (std::size_t i = 0; i < BuffIds.size(); ++i) {
        std::shared_ptr<BaseBuff> buff;
        if (!data->GetBaseBuff(BuffIds[i], buff, true)) continue;
        const int stacks = GetBuffStackByIndex(static_cast<int>(i));
        const int added = DataManager::AddBaseBuff(wearer, unit.objInstanceId, buff, stacks, 0, newItemUuid, 0);
        // Statistics are booked only if stacks were really added: one for the event, and the
        // number of stacks.
        if (added > 0) {
            AddAnalyzeDataData(AttrConstan::An_Total_BuffAddCount(BuffIds[i]), 1);
            AddAnalyzeDataData(AttrConstan::An_Total_BuffAddStack(BuffIds[i]), static_cast<float>(added));
        }
        hasBuffs[i] = buff;
    }
}

void Equipment::Exit() {
    for (const auto& buff : hasBuffs) {
        if (!buff) continue;
        // The wearer is looked up through the buff's own unit id, so a unit that no longer exists
        // is passed over.
        if (auto wearer = combat::FindUnit(buff->unitObjId)) wearer->DelBuff(buff);
    }
    // Emptied so that a second Exit removes nothing.
    hasBuffs.clear();
}

bool Equipment::Use(const std::shared_ptr<BaseUnit>& unit, const std::string& useUuid) {
    // The skill is readied before the item is handed on for use.
    InitSkill(1);
    return unit && PublicDataManager::MonoUseItem(*this, unit->objInstanceId, useUuid);
}

// ---- Props

bool Prop::Use(const std::shared_ptr<BaseUnit>& unit, const std::string& useUuid) {
    InitSkill(1);
    if (!unit || !PublicDataManager::MonoUseItem(*this, unit->objInstanceId, useUuid)) return false;
    // A prop without grants has done its work once the use was accepted.
    if (AttrNames.empty() || AttrValues.empty()) return true;
    if (AttrNames.size() != AttrValues.size()) {
        engine::Log::Error("[{0}]的参数数量不一致", Name);
        return false;
    }
    engine::OrderedMap<int, float> grants;
    // Unlike equipment, a prop drops just the Rate grant that finds no base value and still
    // applies the others, so the result is not consulted.
    CollectGrants(*this, unit, false, grants);
    AttackData record;
    // The user is both attacker and victim, since a prop's grants act on whoever uses it.
    record.attackerId = unit->objInstanceId;
    record.victimerId = unit->objInstanceId;
    record.itemUuid = useUuid;
    for (const auto& [id, value] : grants) {
        record.skillEffectAttrs.push_back(id);
        record.skillEffectValues.push_back(value);
    }
    UnitGeneralCalculation::ComputeAttrData(record, 0, false, true, true);
    return true;
}
