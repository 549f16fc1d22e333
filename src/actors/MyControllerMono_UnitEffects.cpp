// The effect bookkeeping of a unit's scene object: which effect records an animation brings, when the unit's own
// effects are spawned, the effects shown on targets and where hits land, the end of an action cycle's effects, and
// the pools that a battle's cards can need.
#include <algorithm>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/controllers/EffectTrigger.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/BaseItem.h"
#include "combat/BaseSkill.h"
#include "combat/InventoryData.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/summons/BaseSummon.h"
#include "data/DataManager.h"
#include "engine/world/object.h"
#include "engine/world/time.h"
#include "engine/world/transform.h"
#include "scene/SpawnTools.h"

namespace {

// The skill whose object summon templates must be pooled as well.
constexpr int kObjSummonSkillId = 7101;
// The death state's animation, and the effect name of hits that come outside an animation.
constexpr std::string_view kDeathAnim = "Die";
constexpr const char* kOutsideAnimationHit = "Hit02";

// The item or card an item-use animation stands for.
std::shared_ptr<BaseUsableItem> UsedItem(int unitObjId, const std::string& itemUuid) {
    // The uuid is looked up in a different place for each game type: among the unit's cards in a
    // card battle, otherwise in the inventory, where the entry is cast to a usable item. The
    // result can be null, and the caller then uses the unit's native effects.
    const auto* data = DataManager::Instance();
    if (!data) return nullptr;
    if (data->gameType == GameType::T_Card) return CardManager::GetCardAtRuntime(unitObjId, itemUuid);
    const auto inventoryItem = data->GetInventoryItemAtRuntime(itemUuid);
    return inventoryItem ? inventoryItem->GetBaseItem<BaseUsableItem>() : nullptr;
}

// Empty and unknown template names are passed over, so callers can hand in records unfiltered.
void PrepareTemplatePool(const std::string& templateName) {
    if (templateName.empty()) return;
    if (auto* effect = SpawnTools::FindTemplate(templateName)) SpawnTools::Spawn(*effect);
}

// A linear search that keeps the order of first appearance.
template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

void MyControllerMono::FindUseDatasByAnim(const std::string& animName) {
    // The marks tell ShowUseDatas which copies are already out. They are reset together with the
    // lists, because a mark left from the last animation would suppress a copy of the new one at
    // the same place.
    for (auto& row : tempUseDataIndexArrays)
        row.fill(0);
    tempSelfUseDatas.clear();
    tempTargetUseDatas.clear();
    tempHitTargetDatas.clear();

    const auto used = useableItemInfoDict.find(animName);
    // Both conditions are needed: an animation listed for an item still uses the native effects
    // when it plays outside the UseItem state.
    if (CurrentCharacterState == CharacterState::UseItem && used != useableItemInfoDict.end()) {
        const BaseUsableItemInfo info = used->second;
        const auto item = UsedItem(instanceID, info.uuid);
        const auto records =
            item ? PublicDataManager::GetItemCategoryData(PublicDataManager::GetUsebleCategory(item.get()), item->Id)
                 : nullptr;
        // An item without records does not end the search; the native look-up below then runs as
        // for any other animation.
        if (records && !records->empty()) {
            std::vector<std::string> hitNames;
            for (const auto& record : *records) {
                tempSelfUseDatas.push_back(PublicDataManager::ToUseData(record, animName, info.skillUniqueId));
                // An item's records name the effects shown where it hits. The names are gathered
                // first and resolved in one call afterwards.
                if (!record.data.effectTemplateName.empty()) hitNames.push_back(record.data.effectTemplateName);
            }
            if (usedAssetsData) usedAssetsData->FindSkillHitDatas(GetObjName(), hitNames, tempHitTargetDatas);
            // This is the zero point for every start time that ShowUseDatas checks, so it has to
            // be taken anew with each new set of records.
            findUseDatasTime = engine::Time::time();
            return;
        }
    }

    if (usedAssetsData) {
        usedAssetsData->FindNativeSkillUseDatas(GetObjName(), animName, tempSelfUseDatas, tempTargetUseDatas,
                                                tempHitTargetDatas);
    }
    std::string itemUuid;
    const int skillUniqueId = FindNativeSkillUniqueIdByAnimName(animName, itemUuid);
    // All three lists get the skill that belongs to the animation. ShowUseDatas later reads it
    // back from the first record to find the skill and its speed.
    for (auto* list : {&tempSelfUseDatas, &tempTargetUseDatas, &tempHitTargetDatas}) {
        for (auto& record : *list)
            record.skillUniqueId = skillUniqueId;
    }
    findUseDatasTime = engine::Time::time();
}

// Meant to be called repeatedly while the animation runs: each call spawns the copies that have
// become due and marks them, so a copy comes out once per FindUseDatasByAnim.
void MyControllerMono::ShowUseDatas() {
    if (tempSelfUseDatas.empty()) return;
    const auto* data = DataManager::Instance();
    // The first record speaks for the whole list, since the records share one skill id. Without a
    // skill, 0 is passed on for its id and level.
    const auto skill = data ? data->GetBaseSkillByUniqueIdAtRuntime(tempSelfUseDatas.front().skillUniqueId) : nullptr;
    const float speed = UnitGeneralCalculation::GetAttackSpeed(GetBaseUnit(), skill ? skill->SkillId : 0);
    const float elapsed = engine::Time::time() - findUseDatasTime;
    // By index: a spawn may start components that change the pending lists.
    for (std::size_t i = 0; i < tempSelfUseDatas.size() && i < tempUseDataIndexArrays.size(); ++i) {
        // A copy, because the spawn below may change the list and would leave a reference
        // dangling.
        const UseData record = tempSelfUseDatas[i];
        auto& marks = tempUseDataIndexArrays[i];
        // The count is capped by the row of marks; copies beyond it are not spawned.
        const int count = std::min(record.data.GetSpwanCount(), static_cast<int>(marks.size()));
        for (int n = 0; n < count; ++n) {
            if (marks[n] != 0) continue;
            // The speed is a factor on the delay, so a larger value means later. With speed 0.5, a
            // start time of 0.4 and an interval time of 0.2 for this copy, it is due 0.3 after the
            // look-up.
            if (elapsed < speed * (record.data.startTime + record.data.GetIntervalTime(n))) continue;
            engine::Object* spawned = SpawnTools::SpawnNativeSkillAssets(*this, record, n);
            // Nothing came out: tried again next frame.
            if (!spawned) continue;
            if (auto* area = spawned->GetComponent<EffectTrigger>()) {
                area->Init(instanceID, skill ? skill->SkillId : 0, skill ? skill->Level : 0);
            }
            // Only effects bound to the action cycle are held here, for CleanAsstes to give back.
            // Others are not tracked by the unit.
            if (record.destroy == DestroyType::ActCycle) tempSelfUseTemplates.push_back(SpawnTools::Hold(*spawned));
            marks[n] = 1;
            // The spawn may have shortened the list; when this record's place is gone, the whole
            // pass ends.
            if (i >= tempSelfUseDatas.size()) return;
        }
    }
}

void MyControllerMono::ShowTargetEffects(MyControllerMono& target) {
    // The loop runs over a copy, so a spawn that alters the pending list cannot disturb it.
    const std::vector<UseData> records = tempTargetUseDatas;
    for (const auto& record : records)
        SpawnTools::SpawnSkillTargetAssets(*this, target, record, 0);
}

// The hit records stay in place afterwards, so one animation can show its effects on several
// victims in turn.
void MyControllerMono::ShowHitTargetEffects(MyControllerMono& victim) {
    SpawnTools::ShowHitTargetEffects(tempHitTargetDatas, transform().position(), victim.collisionManager.get(),
                                     victim.capsuleCollider.get());
}

void MyControllerMono::SetTargetEffectData(const std::string& effectName, bool remove) {
    if (remove) {
        // Walking backwards keeps the indices still to be visited valid after an erase. All
        // records with the name go, not just the first.
        for (auto record = tempHitTargetDatas.size(); record-- > 0;) {
            if (tempHitTargetDatas[record].actName == effectName)
                tempHitTargetDatas.erase(tempHitTargetDatas.begin() + static_cast<std::ptrdiff_t>(record));
        }
        return;
    }
    if (!usedAssetsData) return;
    UseData record = usedAssetsData->FindNativeSkillUseDataByTarget(GetObjName(), effectName);
    // A record without a template has nothing to show and is not added. There is no check for
    // duplicates, so adding a name twice can store it twice.
    if (!record.data.template_.empty()) tempHitTargetDatas.push_back(std::move(record));
}

void MyControllerMono::FindHitEffects(const std::string& effectTemplateName) {
    if (usedAssetsData) usedAssetsData->FindSkillHitDatas(GetObjName(), effectTemplateName, tempHitTargetDatas);
}

void MyControllerMono::FindHitEffectsAndShow(MyControllerMono& victim, const std::string& effectTemplateName) {
    // Cleared so that only this hit's effects are shown. The records the current animation had
    // gathered are lost with it, and later hits use the new ones.
    tempHitTargetDatas.clear();
    FindHitEffects(effectTemplateName);
    ShowHitTargetEffects(victim);
}

void MyControllerMono::CleanAsstes() {
    // Copies that are not yet due are cancelled too. The target and hit lists are left as they
    // are.
    tempSelfUseDatas.clear();
    // The list is moved out before anything is returned, so a despawn that reaches back into this
    // unit cannot change what the loop walks over. The clear that follows is needed because a
    // moved-from vector has no guaranteed content.
    const auto spawned = std::move(tempSelfUseTemplates);
    tempSelfUseTemplates.clear();
    // One that already went back (its own end time, a pool clean-up) is not returned twice, and one the pool has
    // since handed to another unit is that unit's now.
    for (const auto& effect : spawned)
        SpawnTools::DeSpawn(effect);
}

// Works in two stages: first it gathers the animations and skills the cards can lead to, each
// once, then it spawns the templates behind them.
void MyControllerMono::SpawnAfx(const std::vector<int>& cardIds) {
    auto* data = DataManager::Instance();
    if (cardIds.empty() || !data) return;
    std::vector<std::string> animNames;
    std::vector<int> skillIds;
    const auto addCard = [&](const Card& card) {
        if (!card.UseAnim.empty()) AddOnce(animNames, card.UseAnim);
    };
    for (int cardId : cardIds) {
        const auto card = data->GetCardById(cardId, false);
        if (!card) continue;
        // Added before the check for a known skill, because two cards may share a skill and still
        // use different animations.
        addCard(*card);
        if (std::find(skillIds.begin(), skillIds.end(), card->SkillId) != skillIds.end()) continue;
        skillIds.push_back(card->SkillId);
        const auto skill = data->GetBaseSkillBySkillId(card->SkillId, 1, false);
        if (!skill) continue;
        // Cards that the card's skill makes; theirs are not followed further.
        for (int childId : skill->GetChildCardIds()) {
            const auto child = data->GetCardById(childId, false);
            if (!child) continue;
            addCard(*child);
            AddOnce(skillIds, child->SkillId);
        }
    }

    if (usedAssetsData) {
        // Beside the cards' own animations, the effects every battle can bring: the fall, hits outside an
        // animation, and where the cards' projectiles land.
        AddOnce(animNames, std::string(kDeathAnim));
        std::vector<std::string> hitNames{kOutsideAnimationHit};
        for (int skillId : skillIds) {
            for (const auto& record : PublicDataManager::GetSkillUseDatas(skillId)) {
                if (!record.data.effectTemplateName.empty()) AddOnce(hitNames, record.data.effectTemplateName);
            }
        }
        for (const auto& animName : animNames) {
            // Local lists are used instead of the unit's pending ones, so preparing the pools does
            // not disturb an animation that is running.
            std::vector<UseData> self;
            std::vector<UseData> target;
            std::vector<UseData> hits;
            usedAssetsData->FindNativeSkillUseDatas(GetObjName(), animName, self, target, hits);
            for (const auto* list : {&self, &target, &hits}) {
                for (const auto& record : *list)
                    PrepareTemplatePool(record.data.template_);
            }
        }
        for (const auto& hitName : hitNames) {
            std::vector<UseData> hits;
            usedAssetsData->FindSkillHitDatas(GetObjName(), hitName, hits);
            for (const auto& record : hits)
                PrepareTemplatePool(record.data.template_);
        }
    }
    // The skills' own effects do not depend on usedAssetsData, so they are prepared even for a
    // unit without it.
    for (int skillId : skillIds) {
        for (const auto& record : PublicDataManager::GetSkillUseDatas(skillId)) {
            if (record.data.template_.empty()) continue;
            auto* effect = SpawnTools::FindTemplate(record.data.template_);
            if (!effect) continue;
            SpawnTools::Spawn(*effect);
            if (std::find(record.ids.begin(), record.ids.end(), kObjSummonSkillId) == record.ids.end()) continue;
            // The component is read from the template itself, not from the spawned copy. Empty
            // entries in its list are skipped.
            if (const auto* summon = effect->GetComponent<ObjSummon>()) {
                for (const auto& summoned : summon->templates) {
                    if (summoned) SpawnTools::Spawn(*summoned);
                }
            }
        }
    }
}
