// The events that a card's or attack's clip calls on the animation wrapper, in the order a clip places them:
// AttackStart, then hits and skill runs, then AttackEnd.
#include "actors/anim/Controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/anim/CollisionManager.h"
#include "actors/controllers/BaseTrigger.h"
#include "actors/controllers/NewCharacterController.h"
#include "battle/SelectUnitManager.h"
#include "battle/UnitPathFinding.h"
#include "cards/CardManager.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttackAnimEvent.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

namespace {

// Turns the named events of an animation clip into combat steps, with the collision registry as
// the memory they share. AttackStart resolves the clip's name to a skill and stores the skill's id
// and the item there, where later strikes and skill runs read them back. Strikes go through the
// weapon triggers, skill effects through the unit's UseItemSkill. The game type picks the path: in
// the card types TriggerBest runs the skill and closes the hit part, while weapon strikes by event
// id and skill moves need the Action type. AttackEnd closes the action and then settles the card
// and the hand view.
GameType CurrentGameType() {
    const auto* data = DataManager::Instance();
    // Without a data manager the game counts as a card game, so the branches for the Action type
    // stay closed.
    return data ? data->gameType : GameType::T_Card;
}

bool IsCardGame(GameType type) {
    return type == GameType::TurnBase || type == GameType::T_Card;
}

std::shared_ptr<BaseSkill> RuntimeSkill(int uniqueId) {
    const auto* data = DataManager::Instance();
    return data ? data->GetBaseSkillByUniqueIdAtRuntime(uniqueId) : nullptr;
}

std::shared_ptr<BaseUnit> RuntimeUnit(int unitObjId) {
    const auto* data = DataManager::Instance();
    return data ? data->GetUnitAtRuntime(unitObjId) : nullptr;
}

// Of the victims that still have a scene object, the one nearest to the point; the earlier record on a tie.
MyControllerMono* FindVictimerByCloseTo(glm::vec3 selfPoint, const std::vector<AttackData>& attackDatas) {
    MyControllerMono* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& record : attackDatas) {
        auto* victim = PublicDataManager::FindController(record.victimerId);
        if (!victim) continue;
        const glm::vec3 offset = victim->transform().position() - selfPoint;
        const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
        if (distance < best) {
            best = distance;
            closest = victim;
        }
    }
    // Null when the list is empty or no victim has a controller left; TriggerMoveSkill then sets
    // no velocity.
    return closest;
}

// How many extra passes a weapon makes for the part's extra hits: the extra hits over the window's count,
// rounded up; none while the extra hits do not reach one window.
int RepeatCount(int partAdd, int count) {
    if (partAdd < 1 || count > partAdd) return 0;
    // A window without a count would divide by zero below, so it gets a single extra pass.
    if (count <= 0) return 1;
    // With 5 extra hits and a count of 2 this is 2 plus 1 for the remainder, so 3 passes; 4 extra
    // hits give exactly 2, and 1 extra hit has already returned 0 above.
    return partAdd / count + (partAdd % count != 0 ? 1 : 0);
}

}  // namespace

// The clip's integer parameter is the id of the event row. Names are compared exactly, and a name
// outside this list is ignored without a log entry.
void Controller::OnAnimationEvent(std::string_view function, const engine::AnimationEvent& event) {
    const int id = event.intParameter;
    if (function == "AttackStart") {
        AttackStart(id);
    } else if (function == "TriggerBest") {
        TriggerBest(id);
    } else if (function == "TriggerSkill") {
        TriggerSkill(id);
    } else if (function == "TriggerSkillFromAnim") {
        TriggerSkillFromAnim(id);
    } else if (function == "TriggerAttack") {
        TriggerAttack(id);
    } else if (function == "AttackStop") {
        AttackStop(id);
    } else if (function == "AttackEnd") {
        AttackEnd(id);
    }
}

std::shared_ptr<AttackAnimEvent> Controller::GetAttackAnimEvent(int animEventId) const {
    const auto* data = DataManager::Instance();
    return data ? data->GetAnimEventById(animEventId) : nullptr;
}

// The list can hold null slots, so a non-empty result does not promise a usable weapon. A lookup
// that finds entries counts as one opened window, so call this once per event and not merely to
// peek at the weapons.
std::vector<BaseWeaponTrigger*> Controller::GetBaseWeaponTrigger(const AttackAnimEvent& event) {
    auto* registry = collisionManager.get();
    if (!registry) return {};
    auto weapons = registry->GetBaseWeaponTrigger<BaseWeaponTrigger>(static_cast<ColliderType>(event.Node));
    if (!weapons.empty()) registry->AddTriggerTimes();
    return weapons;
}

// Opens the action. Each early return leaves the new skill id unstored, except the last one, where
// the id is known but the skill has no runtime instance.
void Controller::AttackStart(int animEventId) {
    auto* registry = collisionManager.get();
    auto* unit = myController.get();
    if (!registry || !unit) return;
    registry->CleanData();
    // The name is read after CleanData, so whoever starts the clip must set it beforehand and
    // CleanData must leave it alone.
    const std::string animName = registry->currentAnimName;
    if (animName.empty()) {
        engine::Log::Error("Controller AttackStart Cann't Find [currentAnimName]");
        return;
    }
    const auto event = GetAttackAnimEvent(animEventId);
    if (!event) return;

    std::string itemUuid;
    int skillUniqueId = 0;
    // An item in use is looked up by clip name among the unit's usable items; in the other states
    // the unit itself maps the clip to a skill.
    if (unit->CurrentCharacterState == CharacterState::UseItem) {
        const auto found = unit->useableItemInfoDict.find(animName);
        if (found != unit->useableItemInfoDict.end()) {
            itemUuid = found->second.uuid;
            skillUniqueId = found->second.skillUniqueId;
        } else {
            engine::Log::Error("UseableItemInfoDict Don't ContainsKey : [{0}]", animName);
        }
    } else {
        skillUniqueId = unit->FindNativeSkillUniqueIdByAnimName(animName, itemUuid);
    }
    // Zero means no skill throughout this class: TriggerAttack and TriggerSkillFromAnim test the
    // stored id the same way.
    if (skillUniqueId == 0) {
        engine::Log::Error("Can't Find Skill By Anim : [{0}]", animName);
        return;
    }
    registry->currentSkillUniqueId = skillUniqueId;
    registry->currentItemUuid = itemUuid;
    const auto skill = RuntimeSkill(skillUniqueId);
    if (!skill) return;

    // Each skill instance calls its hero's weapons back once.
    if (dynamic_cast<NewCharacterController*>(unit) && !skill->weaponToOrigin) {
        unit->WeaponGotoOrigin(static_cast<ColliderType>(event->Node));
        skill->weaponToOrigin = true;
    }
    HandOutExtraHits(*event, skill);
    // This strike has to follow HandOutExtraHits, because the strike reads the extra hits of the
    // action and of this event from the registry.
    if (event->AllowTriggerAttackByStartHit()) TriggerAttack(GetBaseWeaponTrigger(*event), event.get());
}

// Shares the skill's extra hits among the events of the animation, so that each hit part later
// finds its own portion through GetCountByEventId.
void Controller::HandOutExtraHits(const AttackAnimEvent& event, const std::shared_ptr<BaseSkill>& skill) {
    auto* registry = collisionManager.get();
    auto* unit = myController.get();
    const auto* data = DataManager::Instance();
    if (!registry || !unit || !data) return;
    float value = 0;
    if (!UnitGeneralCalculation::GetAttrValueBySkillAction(SkillAction::HitAdd, RuntimeUnit(unit->instanceID),
                                                           skill->SkillId, value)) {
        return;
    }
    const int extraHits = combat::Truncate(value);
    if (extraHits < 1) return;
    // The total is stored before the events are looked up, so weapons still receive it when the
    // animation has no events to share it among.
    registry->currentActionHitAdd = extraHits;
    // Round-robin over the animation's events, from the first.
    const auto events = data->GetEventsByAnimId(event.AnimId);
    if (!events || events->empty()) return;
    for (int i = 0; i < extraHits; ++i) {
        const auto& each = (*events)[static_cast<std::size_t>(i) % events->size()];
        // With 5 extra hits and 3 events the counts become 2, 2 and 1. Counts are kept by event
        // id, so an event listed twice collects both portions; a null entry uses up its turn and
        // that hit is dropped.
        if (each) ++registry->eventAddCountDict[each->Id];
    }
}

// The combined event: depending on the game type it runs the skill, strikes with the weapons, or
// does both.
void Controller::TriggerBest(int animEventId) {
    const auto event = GetAttackAnimEvent(animEventId);
    if (!event) return;
    auto weapons = GetBaseWeaponTrigger(*event);
    const GameType gameType = CurrentGameType();
    // An Action game swaps the event's weapons for the character's base trigger unless the event
    // forbids it. The event's own weapons remain when the registry has no such base entry.
    if (!event->DisBestPoint && gameType == GameType::Action) {
        if (auto* registry = collisionManager.get()) {
            const ColliderType baseNode = static_cast<ColliderType>(event->Node) == ColliderType::WeaponB
                                              ? ColliderType::WeaponBodyBase
                                              : ColliderType::WeaponFrontBase;
            // This asks the registry directly instead of the helper above, so the swap does not
            // count a second window.
            auto bases = registry->GetBaseWeaponTrigger<BaseWeaponTrigger>(baseNode);
            if (!bases.empty()) weapons = std::move(bases);
        }
    }
    // Card games need no weapon contact: the skill runs at once, and TriggerSkill also closes the
    // hit part.
    if (IsCardGame(gameType)) {
        TriggerSkill(animEventId);
        return;
    }
    if (gameType != GameType::Action) return;
    TriggerAttack(weapons, event.get());
    // An event with a maximum of 0 hits runs the skill's effect directly, in addition to the
    // strike.
    if (event->ActionMaxHit == 0) TriggerSkillFromAnim(animEventId);
}

void Controller::TriggerSkill(int animEventId) {
    TriggerSkillFromAnim(animEventId);
    // The part is closed after the effect, since ActionStop forgets the counts of the current
    // part. It is closed even when the skill run returned early.
    if (auto* registry = collisionManager.get()) registry->ActionStop(animEventId);
}

// Runs the skill's effect without closing the hit part, so a clip can call it several times within
// one part.
void Controller::TriggerSkillFromAnim(int animEventId) {
    auto* registry = collisionManager.get();
    auto* unit = myController.get();
    if (!registry || !unit) return;
    const std::string animName = registry->currentAnimName;
    std::string itemUuid = registry->currentItemUuid;
    const int skillUniqueId = registry->currentSkillUniqueId;

    std::shared_ptr<BaseSkill> skill;
    if (unit->CurrentCharacterState == CharacterState::UseItem) {
        // An item action needs the uuid that AttackStart stored; without it the effect does not
        // run.
        if (itemUuid.empty()) return;
        const auto found = unit->useableItemInfoDict.find(animName);
        if (found == unit->useableItemInfoDict.end()) return;
        skill = RuntimeSkill(found->second.skillUniqueId);
        // Passive skills of an item are not run by a clip.
        if (!skill || dynamic_cast<PassiveSkill*>(skill.get())) return;
        itemUuid = found->second.uuid;
    } else {
        if (skillUniqueId == 0) return;
        skill = RuntimeSkill(skillUniqueId);
    }
    std::vector<AttackData> attackDatas;
    // The records this call leaves in attackDatas are the candidates from which a move skill picks
    // its target next.
    unit->UseItemSkill(animEventId, skill, itemUuid, attackDatas);
    TriggerMoveSkill(skill, attackDatas);
}

void Controller::TriggerAttack(int animEventId) {
    if (CurrentGameType() != GameType::Action) return;
    const auto event = GetAttackAnimEvent(animEventId);
    if (!event) return;
    TriggerAttack(GetBaseWeaponTrigger(*event), event.get());
    // The strike comes first because ActionStop closes the part whose counts it belongs to.
    if (event->AllowStopByHitPart()) {
        if (auto* registry = collisionManager.get()) registry->ActionStop(animEventId);
    }
}

// The common strike of all paths. It needs a weapon list, an event and a damage skill stored by
// AttackStart; when one is missing it logs the reason and nothing is struck.
void Controller::TriggerAttack(const std::vector<BaseWeaponTrigger*>& weapons, const AttackAnimEvent* event) {
    if (weapons.empty()) {
        engine::Log::Info("baseWeapons is empty");
        return;
    }
    if (!event) {
        engine::Log::Info("attackAnimEvent is null");
        return;
    }
    auto* registry = collisionManager.get();
    if (!registry || registry->currentSkillUniqueId == 0) {
        engine::Log::Info("currentSkillUniqueId is 0");
        return;
    }
    const auto skill = RuntimeSkill(registry->currentSkillUniqueId);
    if (!skill) {
        engine::Log::Info("skill is null");
        return;
    }
    if (!dynamic_cast<DamgeSkill*>(skill.get())) {
        engine::Log::Info("skill is not DamgeSkill");
        return;
    }
    // The part's share comes from HandOutExtraHits. A share of 3 with an attack count of 2 gives 2
    // extra passes.
    const int partAdd = registry->GetCountByEventId(event->Id);
    const int repeatCount = RepeatCount(partAdd, event->GetTrrigerAttackCount());
    const int actionHitAdd = registry->currentActionHitAdd;
    // A hit may end another weapon's character: strike only with the weapons that are still there.
    std::vector<engine::Handle<BaseWeaponTrigger>> strikers(weapons.begin(), weapons.end());
    int hits = 0;
    for (const auto& weapon : strikers) {
        // Null slots of the list are skipped here too, so a list of nulls ends with 0 hits.
        if (auto* live = weapon.get()) hits += live->TriggerAttack(*event, actionHitAdd, partAdd, repeatCount);
    }
    // The unit is fetched after the strikes, as they may have ended it as well.
    auto* unit = myController.get();
    if (hits <= 0 || !unit) return;
    float hitStop = 0;
    UnitGeneralCalculation::GetAttrValue(RuntimeUnit(unit->instanceID), AttrConstan::AllowAttackHitStop, hitStop, 0,
                                         ValueChannel::Stat);
    // The attacker slows down only if something was hit and its attribute allows it; the default
    // of 0 means no hit stop.
    if (hitStop > 0) AttackHitStop();
}

// A skill of another class, or a null one, fails the cast and moves nothing. Move targets other
// than the two below are ignored.
void Controller::TriggerMoveSkill(const std::shared_ptr<BaseSkill>& skill, const std::vector<AttackData>& attackDatas) {
    if (CurrentGameType() != GameType::Action) return;
    auto* moveSkill = dynamic_cast<MoveSkill*>(skill.get());
    auto* unit = myController.get();
    if (!moveSkill || !unit) return;
    if (moveSkill->MT == MoveTarget::None) {
        unit->SetTempVelocity("", 0, moveSkill->SkillId, nullptr);
    } else if (moveSkill->MT == MoveTarget::NeedTarget) {
        // The nearest victim is measured from the unit's position after the skill's effect has
        // run.
        if (auto* victim = FindVictimerByCloseTo(unit->transform().position(), attackDatas)) {
            unit->SetTempVelocity("", 0, moveSkill->SkillId, victim);
        }
    }
}

// Closes a hit part without striking or running the skill.
void Controller::AttackStop(int animEventId) {
    if (auto* registry = collisionManager.get()) registry->ActionStop(animEventId);
}

// The order matters: the unit finishes the action, the registry is closed, the card leaves the
// staging area, and then the end-of-action events fire for cards and buffs.
void Controller::AttackEnd(int animEventId) {
    engine::Log::Info("AttackEnd By AnimEventId [{0}]", animEventId);
    auto* registry = collisionManager.get();
    auto* unit = myController.get();
    if (!registry || !unit) return;
    // Item and skill are read before ActionEnd, which empties both in the registry.
    const std::string itemUuid = registry->currentItemUuid;
    const int skillUniqueId = registry->currentSkillUniqueId;
    unit->ActionDone(itemUuid, skillUniqueId);
    registry->ActionEnd(animEventId);

    const int unitObjId = unit->instanceID;
    CardManager::CardFromStagingAreaToPile(unitObjId);
    // What was played comes from the unit, because the registry no longer holds it at this point.
    const BaseUsableItemInfo played = unit->GetLastBaseUsableItemInfo();
    AttackData record;
    record.attackerId = unitObjId;
    record.itemUuid = played.uuid;
    record.itemId = played.itemId;
    record.skillUniqueId = played.skillUniqueId;
    // The cards first, then the buffs, each with a copy of its own.
    CardManager::TriggerCards(unitObjId, AttrConstan::Event_ActionEnd, record);
    UnitGeneralCalculation::TriggrEventBuff(unitObjId, AttrConstan::Event_ActionEnd, record);
    CardManager::UpdatePlayCardData(unitObjId, played.uuid);
    RefreshHandView(unitObjId);
}

// Restores the range display after an action, by priority: the unit's selected card, then the
// first highlighted hand card, then the nodes the unit can walk to.
void Controller::RefreshHandView(int unitObjId) {
    auto* input = SelectUnitManager::Instance();
    auto* hand = HandCardManager::Instance;
    if (!input || !hand) return;
    CardObject* selected = input->selectedCard.get();
    // A selected card of another unit does not count, nor does one without a runtime card.
    if (selected && selected->unitObjId == unitObjId && selected->GetRuntimeCard()) {
        selected->ShowCardRange();
    } else {
        CardObject* highlighted = nullptr;
        for (const auto& shown : hand->GetHandCards()) {
            if (shown && shown->IsHighligh()) {
                highlighted = shown.get();
                break;
            }
        }
        if (highlighted) {
            highlighted->ShowCardRange();
        } else if (auto* unit = PublicDataManager::FindController(unitObjId)) {
            if (auto* walker = unit->unitPathFinding.get()) walker->TryShowAvailbeWalkNode();
        }
    }
    // The card texts are refreshed whichever display was chosen.
    hand->UpdateCardInfo();
}
