// Item use: a card, equipment or prop becomes an action of the unit, with its animation, effects and buffs.
#include <algorithm>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "combat/BaseItem.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/physics.h"
#include "scene/SpawnTools.h"

bool MyControllerMono::UseItem(BaseUsableItem& baseItem, const std::string& itemUuid) {
    // The use state is kept even when the state check below refuses the item.
    CurrentUseItemState = baseItem.UseItemState;
    const auto& allowStates = baseItem.AllowStates;
    if (!allowStates.empty() && std::find(allowStates.begin(), allowStates.end(),
                                          static_cast<int>(CurrentCharacterState)) == allowStates.end()) {
        return false;
    }

    const BaseUsableItemInfo used{itemUuid, baseItem.Id, baseItem.skill ? baseItem.skill->uniqueId : 0};
    const bool hasAnimation = !baseItem.UseAnim.empty();
    // An item without animation that comes during an action (a curse drawn by the running card) leaves the
    // action's record alone: the action's end settles the card that started it.
    if (hasAnimation || CurrentCharacterState != CharacterState::UseItem) lastBaseUsableItemInfo = used;

    if (!hasAnimation) {
        SpawnItemEffects(baseItem, itemUuid);
        const auto skill = baseItem.skill;
        if (skill && !std::dynamic_pointer_cast<PassiveSkill>(skill)) {
            std::vector<AttackData> ignored;
            UseItemSkill(0, skill, itemUuid, ignored);
        }
    } else {
        TransitionToState(CharacterState::UseItem, baseItem.UseAnim, false);
        useableItemInfoDict.insert_or_assign(baseItem.UseAnim, used);
    }

    AddItemBuffs(baseItem, itemUuid);
    SetTempVelocity(baseItem.UseAnim, baseItem.Id, 0, nullptr);
    CreateActionInfo(baseItem);
    UnitGeneralCalculation::AddAnalyzeDataData(&baseItem, AttrConstan::An_Total_Used, 1);
    return true;
}

void MyControllerMono::SpawnItemEffects(const BaseUsableItem& baseItem, const std::string& itemUuid) {
    const auto records =
        PublicDataManager::GetItemCategoryData(PublicDataManager::GetUsebleCategory(&baseItem), baseItem.Id);
    if (!records) return;
    for (const auto& record : *records) {
        // A target effect has no target to stand on when the item is used without animation.
        if (record.data.type == EffectType::Target) {
            engine::Log::Error("Item Id [{0}] 's type is EffectType.Target", record.itemId);
            continue;
        }
        for (int index = 0; index < record.data.GetSpwanCount(); ++index)
            SpawnTools::SpawnItemAssets(*this, record, index, itemUuid);
    }
}

void MyControllerMono::AddItemBuffs(const BaseUsableItem& baseItem, const std::string& itemUuid) {
    auto* data = DataManager::Instance();
    if (!data) return;
    const auto unit = data->GetUnitAtRuntime(instanceID);
    for (std::size_t i = 0; i < baseItem.BuffIds.size(); ++i) {
        const int stackCount = baseItem.GetBuffStackByIndex(static_cast<int>(i));
        std::shared_ptr<BaseBuff> buff;
        if (!data->GetBaseBuff(baseItem.BuffIds[i], buff, true)) continue;
        DataManager::AddBaseBuff(unit, instanceID, buff, stackCount, 0, itemUuid, 0);
    }
}

void MyControllerMono::CreateActionInfo(IActionInfo& actionInfo) const {
    glm::vec3 position(0.0f);
    glm::vec3 dir(0.0f);
    GetPositionAndDir(position, dir);
    auto* motor = GetMotor();
    const bool grounded = motor && motor->groundingStatus().isStableOnGround;
    // Off the ground, how far the ground or a platform lies below.
    float distanceGround = 0;
    engine::RaycastHit hit;
    if (!grounded && RaycastGroundAndPlatformFromTop(hit)) distanceGround = hit.distance;
    actionInfo.CreateActionInfo(instanceID, position, dir, grounded, distanceGround);
}
