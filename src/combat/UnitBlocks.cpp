// A hero's equipment slots, skill block and quick-item slots.
#include "combat/UnitBlocks.h"

#include "combat/BaseItem.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/InventoryData.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "engine/core/log.h"

namespace {

// The equipment kind each slot takes, by slot index.
constexpr std::array<EquipType, UnitEquips::SlotCount> kSlotTypes = {
    EquipType::WeaponComponent,
    EquipType::WeaponComponent,
    EquipType::WeaponComponent,
    EquipType::Head,
    EquipType::Shoulder,
    EquipType::Torso,
    EquipType::Hand,
    EquipType::Hand,
    EquipType::Waist,
    EquipType::Leg,
    EquipType::Feet,
    EquipType::Ring,
    EquipType::Ring,
    EquipType::Necklace,
};

// Null when there is no data store; callers test for it before looking anything up.
std::shared_ptr<InventoryData> Inventory() {
    auto* data = DataManager::Instance();
    return data ? data->GetInventoryData() : nullptr;
}

}  // namespace

// The order has to match kSlotTypes, because SwitchEquip uses one index for both: index 6 is
// Hand1Id here and EquipType::Hand there. The pointers lead into this object, so writing through
// them changes the slot, and they must not outlive it.
std::array<std::string*, UnitEquips::SlotCount> UnitEquips::Slots() {
    return {&WeaponComponent1Id,
            &WeaponComponent2Id,
            &WeaponComponent3Id,
            &HeadId,
            &ShoulderId,
            &TorsoId,
            &Hand1Id,
            &Hand2Id,
            &WaistId,
            &LegId,
            &FeetId,
            &Ring1Id,
            &Ring2Id,
            &NecklaceId};
}

// Clearing first matters because EquipInit adds to attrDict; running EquipInit a second time
// without it would count the worn values twice.
void UnitEquips::Init(PlayerUnit& unit) {
    attrDict.clear();
    EquipInit(unit);
}

void UnitEquips::EquipInit(PlayerUnit& unit) {
    for (std::string* slot : Slots())
        EquipInit(unit, *slot);
}

void UnitEquips::EquipInit(PlayerUnit& unit, const std::string& equipUniqueId) {
    EquipInit(unit, GetEquipment(equipUniqueId), equipUniqueId);
}

void UnitEquips::EquipInit(PlayerUnit& unit, const std::shared_ptr<Equipment>& equipment,
                           const std::string& equipUniqueId) {
    // An empty slot, or a uuid the inventory does not hold, ends here and adds nothing.
    if (!equipment) return;
    equipment->Init(unit, equipUniqueId);
    // Each value goes to two places: attrDict keeps the sum of the equipment alone, which GetValue
    // reads, while AddStatAttr passes the same value to the unit itself.
    for (const auto& [id, value] : equipment->GetAttrs()) {
        CommonUtil::AddValue(attrDict, id, value, true);
        unit.AddStatAttr(id, value);
    }
}

std::shared_ptr<Equipment> UnitEquips::GetEquipment(const std::string& equipUniqueId) {
    const auto inventory = Inventory();
    const auto item = inventory ? inventory->GetInventoryItem(equipUniqueId) : nullptr;
    if (!item || !item->GetBaseItem()) return nullptr;
    auto equipment = item->GetBaseItem<Equipment>();
    // Logged only when the inventory does hold the item but it is of another kind; an unknown uuid
    // returns null silently.
    if (!equipment) engine::Log::Error("BaseItem Id Is [{0}], The Type Not Equipment", equipUniqueId);
    return equipment;
}

// A missing attribute sets the output to 0 and answers false, which lets a caller tell it from a
// stored 0.
bool UnitEquips::GetValue(int attrName, float& attrValue) const {
    const auto found = attrDict.find(attrName);
    attrValue = found == attrDict.end() ? 0.0f : found->second;
    return found != attrDict.end();
}

// Validates everything first, then swaps the slot and applies the difference between old and new
// equipment as one attribute record. Every failure returns before the slot or the unit has
// changed.
InstallResult UnitEquips::SwitchEquip(PlayerUnit& unit, const std::shared_ptr<InventoryItem>& installItem,
                                      int selectIndex) {
    const auto equipment = installItem ? installItem->GetBaseItem<Equipment>() : nullptr;
    if (!equipment) return InstallResult::Fail_CannotFindEquip;
    if (unit.Level < equipment->UsedReLevel) return InstallResult::Fail_UnitLvError;
    // Has to come before the index is used on kSlotTypes and Slots(), neither of which checks its
    // range.
    if (selectIndex < 0 || selectIndex >= SlotCount) return InstallResult::Fail_EquipTypeError;
    if (equipment->Et != kSlotTypes[static_cast<std::size_t>(selectIndex)]) return InstallResult::Fail_EquipTypeError;
    std::string& slot = *Slots()[static_cast<std::size_t>(selectIndex)];
    // The worn piece is looked up before the slot is overwritten, since its uuid is stored nowhere
    // else in this block.
    const auto worn = GetEquipment(slot);
    slot = installItem->itemUuid;
    engine::OrderedMap<int, float> changes;
    if (worn) {
        worn->Exit();
        // Old values enter negated and new ones positive, so only the net change remains: a worn 5
        // against a new 8 of the same attribute gives +3, and equal values cancel to 0.
        for (const auto& [id, value] : worn->GetAttrs())
            CommonUtil::AddValue(changes, id, -value, true);
    }
    equipment->Init(unit, installItem->itemUuid);
    for (const auto& [id, value] : equipment->GetAttrs())
        CommonUtil::AddValue(changes, id, value, true);
    if (changes.empty()) return InstallResult::Success;
    AttackData record;
    record.attackerId = unit.objInstanceId;
    record.victimerId = unit.objInstanceId;
    record.itemId = equipment->Id;
    record.tempSave = true;
    // The two lists are filled in step, so a value always sits at the index of its attribute. Net
    // zeros are left out of both. attrDict is updated here directly, while the unit's own values
    // are changed through the record below.
    for (const auto& [id, value] : changes) {
        if (value == 0) continue;
        CommonUtil::AddValue(attrDict, id, value, true);
        record.skillEffectAttrs.push_back(id);
        record.skillEffectValues.push_back(value);
    }
    UnitGeneralCalculation::ComputeAttrData(record, 0, false, true, true);
    return InstallResult::Success;
}

void UnitEquips::TriggerPassiveSkills(int objId, int eventId, const AttackData& attackData) {
    for (std::string* slot : Slots())
        TriggerPassiveSkills(objId, *slot, eventId, attackData);
}

// Acts only when the equipment's skill is a PassiveSkill; any other kind, or none, is passed over.
// The uuid is handed on so that the skill knows which piece it was triggered from.
void UnitEquips::TriggerPassiveSkills(int objId, const std::string& equipUniqueId, int eventId,
                                      const AttackData& attackData) {
    if (equipUniqueId.empty()) return;
    const auto equipment = GetEquipment(equipUniqueId);
    auto passive = equipment ? std::dynamic_pointer_cast<PassiveSkill>(equipment->skill) : nullptr;
    if (passive) passive->TriggerMySkill(objId, equipUniqueId, eventId, attackData);
}

// ---- Skill block: heroes learn nothing through it

void UnitSkills::InitSolts(const PlayerRole&) {}
// The empty bodies let callers treat this block like the equipment block without asking whether it
// has content.
void UnitSkills::Init(BaseUnit&) {}
void UnitSkills::TriggerPassiveSkills(PlayerUnit&, int, const AttackData&) {}
bool UnitSkills::UnLockSkill(BaseUnit&, const std::shared_ptr<SkillSign>&) {
    return false;
}
// Success here does not mean that a level was gained; nothing is looked up or changed.
UpgradeSkillResult UnitSkills::UpgradeSkill(BaseUnit&, int) {
    return UpgradeSkillResult::Success;
}

// The output is still set to 0, so a caller that ignores the result does not read a stale value.
bool UnitSkills::GetValue(int, float& attrValue) const {
    attrValue = 0;
    return false;
}

// ---- Quick items

void UnitActions::Init(const BaseUnit& unit) {
    // Only the id is kept, and the unit is looked up again at each use, so this block does not
    // keep the unit alive.
    unitObjId = unit.objInstanceId;
}

// Resolves slot to uuid to inventory entry and lets the entry decide. An id that finds no unit
// skips the attribute test below, but the entry's Use then refuses the null unit with
// Fail_CanNotUse.
UseResult UnitActions::UseItem(int index) {
    const auto unit = combat::FindUnit(unitObjId);
    if (unit) {
        // Any nonzero value of this attribute blocks all quick items; a unit without the attribute
        // is not blocked.
        const auto refused = unit->statAttrDict.find(AttrConstan::AllowNotUseItem);
        if (refused != unit->statAttrDict.end() && refused->second != 0) return UseResult::Fail_CanNotUse;
    }
    engine::Log::Info("Use Item By Index {0}", index);
    if (index < 0 || index >= SlotCount) return UseResult::Fail_Unknow;
    const auto inventory = Inventory();
    const auto item =
        inventory ? inventory->GetInventoryItem(quickItemUUIDs[static_cast<std::size_t>(index)]) : nullptr;
    if (!item) return UseResult::Fail_Unknow;
    const UseResult result = item->Use(unit);
    if (result != UseResult::Success_Consume) return result;
    // The entry only reports that a piece is used up; the stack is lowered here. With two pieces
    // of three uses each, the third use leaves one piece and ConsumeItem sets its use count back
    // to 0. The local pointer keeps the entry alive even if it leaves the list.
    if (item->GetBaseItem()) inventory->ConsumeItem(item->GetBaseItem()->Id, 1);
    return UseResult::Success_Consume;
}
