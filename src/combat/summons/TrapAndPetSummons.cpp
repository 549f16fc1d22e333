/*
 * Runs two kinds of summons: traps that cast a skill when touched or fired, and pets that are
 * units with a controller of their own. A trap's physics callbacks lead through CheckCollider,
 * which casts, raises events and counts the firing; the count can end the trap. The flags init and
 * triggerSkill decide whether a touch is heeded at all. A pet takes its id from its controller in
 * Init, and InitBuffs, Activation and Over look it up by that id, so Init must come first. Both
 * kinds add their id to the master's controller and take it off again in Over.
 */
#include <algorithm>
#include <cstdint>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/controllers/BaseTrigger.h"
#include "battle/SelectUnitManager.h"
#include "battle/SqGrid.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "combat/summons/BaseSummon.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

namespace {

constexpr float kEndWait = 0.1f;
constexpr float kFireAllScale = 2.0f;
constexpr int kFireAllRange = 1;
constexpr int kLeaveTrapCount = 999;

// Looks the buff up by id and hands it to the unit; when the lookup fails, nothing is added and
// nothing is logged.
void AddBuffById(const std::shared_ptr<BaseUnit>& unit, int releaser, int buffId, int stacks) {
    auto* data = DataManager::Instance();
    std::shared_ptr<BaseBuff> copy;
    if (data && data->GetBaseBuff(buffId, copy, true)) DataManager::AddBaseBuff(unit, releaser, copy, stacks, 0, "", 0);
}

}  // namespace

// ---- Traps

void TrapSummon::Init(int newMasterObjId, const std::shared_ptr<Card>& card,
                      const std::shared_ptr<SummonSkill>& summonSkill, glm::ivec2 summonPosition) {
    // The base Init runs first with the new master id, because the lines below work from the
    // member masterObjId.
    BaseSummon::Init(newMasterObjId, card, summonSkill, summonPosition);
    myInstanceID = GetInstanceID();
    PublicDataManager::AddSummon(myInstanceID, *this);
    if (auto* mono = PublicDataManager::FindController(masterObjId)) mono->AddTrapId(myInstanceID);
    // Touches are ignored until this is set, so a trap can't fire before it is registered with its
    // master.
    init = true;
    triggerSkill = false;
    // Starting total for the log and for a UseSkill() call made before any touch; a touch works it
    // out again with the master's bonus.
    tempTriggerTimes = triggrtTimes;
    triggrtedTimes = 0;
}

void TrapSummon::Over(int killerId, float waitTime) {
    // Cleared before the base call, so bodies still touching the trap during waitTime can't fire
    // it again.
    init = false;
    if (auto* mono = PublicDataManager::FindController(masterObjId)) mono->DelTrapId(myInstanceID);
    BaseSummon::Over(killerId, waitTime);
}

// Adds one firing, then asks IsOver, so the firing just made is part of the decision to end the
// trap.
void TrapSummon::CountFiring() {
    triggrtedTimes += 1;
    if (IsOver()) Over(0, kEndWait);
}

void TrapSummon::UseSkill(const std::shared_ptr<BaseUnit>& targetUnit) {
    float bonus = 0;
    MasterValue(AttrConstan::TrapTriggerTimesAdd, bonus);
    // Starts from triggrtTimes each time, so the bonus never piles up: with 2 times and a bonus of
    // 1 the total is 3 on every touch. It is set before CheckCollider counts the firing.
    tempTriggerTimes = triggrtTimes + combat::Truncate(bonus);
    const auto skill = FetchSkill(skillId, skillLv);
    if (!skill) {
        engine::Log::Error("TrapSummon UseSkill BaseSkill Is Null By Id [{0}]", skillId);
        return;
    }
    const int targetId = BaseSkill::GetUnitObjId(targetUnit);
    auto* mono = PublicDataManager::FindController(targetId);
    if (!mono) {
        engine::Log::Error("MyControllerMono Is Null By Id [{0}]", targetId);
        return;
    }
    SpawnTemplates(templates, mono->transform().position(), 1.0f);
    // The toucher goes in first, so the Contains test below keeps it from being hit twice if the
    // grid lists it too.
    std::vector<std::shared_ptr<BaseUnit>> targets{targetUnit};
    float spatter = 0;
    if (MasterValue(AttrConstan::TrapSputtering, spatter) && spatter > 0) {
        auto* data = DataManager::Instance();
        // The circle is centred on the trap's own cell, not on the toucher, while targetId is the
        // unit whose allies are asked for. Ids without a runtime unit are skipped.
        for (const int id :
             SqGrid::GetAlliesCountByRound(position.x, position.y, targetId, combat::Truncate(spatter))) {
            auto unit = data ? data->GetUnitAtRuntime(id) : nullptr;
            if (unit && !CommonUtil::Contains(targets, unit)) targets.push_back(std::move(unit));
        }
    }
    float rate = 1;
    // A failed read falls back to 1, whatever it left in rate.
    if (!MasterValue(AttrConstan::TrapAddStackRate, rate)) rate = 1;
    UseSkill(skill, targets, rate);
}

// Fires without a toucher: the targets come from the grid around the trap, seen from the master.
// Unlike a touch it raises no Event_Trigger_Trap and leaves tempTriggerTimes as it was.
void TrapSummon::UseSkill() {
    const auto skill = FetchSkill(skillId, skillLv);
    if (!skill) {
        engine::Log::Error("TrapSummon UseSkill BaseSkill Is Null By Id [{0}]", skillId);
        return;
    }
    SpawnTemplates(templates, transform().position(), kFireAllScale);
    auto* data = DataManager::Instance();
    std::vector<std::shared_ptr<BaseUnit>> targets;
    for (const int id : SqGrid::GetEnemiesCountByRound(position.x, position.y, masterObjId, kFireAllRange)) {
        auto unit = data ? data->GetUnitAtRuntime(id) : nullptr;
        if (unit && !CommonUtil::Contains(targets, unit)) targets.push_back(std::move(unit));
    }
    float rate = 1;
    if (!MasterValue(AttrConstan::TrapAddStackRate, rate)) rate = 1;
    UseSkill(skill, targets, rate);
    // One call counts as one firing, however many targets were found.
    CountFiring();
    triggerSkill = true;
}

void TrapSummon::UseSkill(const std::shared_ptr<BaseSkill>& skill,
                          const std::vector<std::shared_ptr<BaseUnit>>& targets, float addStackRate) {
    engine::Log::Info("{0} 触发总次数{1} 已经触发次数{2}", gameObject().name(), tempTriggerTimes, triggrtedTimes);
    float trapBonus = 0;
    int trapBonusId = 0;
    // The bonus attribute's id is derived from DmgTrap and read from the master once, before the
    // loop, so the same bonus serves each target.
    if (AttrConstan::ActionByAttr(AttrAction::Add, AttrConstan::DmgTrap, trapBonusId)) {
        MasterValue(trapBonusId, trapBonus);
    }
    for (const auto& target : targets) {
        // A fresh record per target keeps the effect lists of one victim out of the next one's
        // damage.
        AttackData record;
        record.attackerId = masterObjId;
        record.victimerId = target->objInstanceId;
        record.targetCount = 1;
        if (auto damage = std::dynamic_pointer_cast<DamgeSkill>(skill)) {
            const auto entries = damage->Use(master, target, record);
            if (!entries || entries->empty()) return;
            for (const auto& entry : *entries) {
                record.skillEffectAttrs.push_back(entry.attrName);
                // Names and values are parallel lists, so both get one push per entry. Only
                // DmgTrap entries take the bonus: with a bonus of 5, a DmgTrap value of 30 becomes
                // 35 and other entries stay as they are.
                record.skillEffectValues.push_back(entry.attrName == AttrConstan::DmgTrap ? entry.attrValue + trapBonus
                                                                                          : entry.attrValue);
            }
            // The result feeds both the special effect and the buffs, so the damage has to be
            // computed before either.
            const AttackData result = UnitGeneralCalculation::ComputeDamgeData(record, nullptr, false);
            damage->ExecuteSpecialEffect(master, target, result);
            skill->TransmitBuff(master, target, result, combat::Truncate(addStackRate));
            PublicDataManager::FindHitEffectsAndShow(masterObjId, target->objInstanceId);
        } else if (auto recovery = std::dynamic_pointer_cast<RecoverySkill>(skill)) {
            const AttackData result = UnitGeneralCalculation::ComputeRecoveryData(record, skill, true, true);
            // Recovery passes a fixed 1 here; addStackRate counts for damage skills only.
            skill->TransmitBuff(master, target, result, 1);
            recovery->ExecuteSpecialEffect(master, target, result);
        }
    }
}

// The layer mask is the trap's only side test: it must name exactly the touching collider's layer.
// A collider without a unit scene object counts through its trap hit trigger's owner.
std::shared_ptr<BaseUnit> TrapSummon::ToucherOf(engine::Collider& other) const {
    // A collider on layer 3 needs a mask of exactly 8; a mask of 8 + 16 matches neither layer.
    if (static_cast<std::uint32_t>(layer) != (1u << static_cast<unsigned>(other.layer()))) return nullptr;
    const auto* actor = other.gameObject().GetComponent<MyControllerMono>();
    if (!actor) {
        const auto* hitTrigger = other.gameObject().GetComponent<TriggerTrap>();
        actor = hitTrigger ? hitTrigger->actionController.get() : nullptr;
    }
    if (!actor) {
        engine::Log::Error("ObjMove [{0}] Need Script MyControllerMono", other.gameObject().name());
        return nullptr;
    }
    auto* data = DataManager::Instance();
    // Null here means no known unit, which the callers treat as no touch.
    return data ? data->GetUnitAtRuntime(actor->instanceID) : nullptr;
}

// The order is cast, toucher's events, master's events, count. The toucher's events carry an empty
// record, the master's name both sides. Counting comes last because it may call Over, and by then
// the events have run.
void TrapSummon::CheckCollider(engine::Collider& other) {
    const auto unit = ToucherOf(other);
    if (!unit) return;
    UseSkill(unit);
    UnitGeneralCalculation::TriggerPassiveSkill(unit, AttrConstan::Event_Trigger_Trap, AttackData{});
    UnitGeneralCalculation::TriggrEventBuff(unit, AttrConstan::Event_Trigger_Trap, AttackData{});
    AttackData record;
    record.attackerId = masterObjId;
    record.victimerId = unit->objInstanceId;
    UnitGeneralCalculation::TriggerPassiveSkill(master, AttrConstan::Event_Trigger_Trap, record);
    UnitGeneralCalculation::TriggrEventBuff(master, AttrConstan::Event_Trigger_Trap, record);
    CountFiring();
    // Holds the trap after a firing; without it OnTriggerStay would fire again on its next call.
    triggerSkill = true;
}

void TrapSummon::OnTriggerEnter(engine::Collider& other) {
    if (init && !triggerSkill) CheckCollider(other);
}

// Catches a body that was already inside when the trap became ready, or that is still inside after
// a rearm, for which no new enter event comes.
void TrapSummon::OnTriggerStay(engine::Collider& other) {
    if (init && !triggerSkill) CheckCollider(other);
}

void TrapSummon::OnTriggerExit(engine::Collider& other) {
    // Only this one skill rearms on exit and takes its buff off the leaver; with another skill,
    // leaving changes nothing.
    if (!init || skillId != kRearmOnExitSkill) return;
    triggerSkill = false;
    if (const auto unit = ToucherOf(other)) unit->DelBuffById(kLeaveTrapBuff, kLeaveTrapCount);
}

// ---- Pets

void PetSummon::Init(int newMasterObjId, const std::shared_ptr<Card>& card,
                     const std::shared_ptr<SummonSkill>& summonSkill, glm::ivec2 summonPosition) {
    BaseSummon::Init(newMasterObjId, card, summonSkill, summonPosition);
    auto* mono = gameObject().GetComponent<MyControllerMono>();
    // Without a controller the pet gets no id here and InitUnit is not run.
    if (!mono) return;
    myInstanceID = mono->instanceID;
    mono->InitUnit();
}

// Needs the id set by Init: it registers the pet with the master, puts the starting buffs on the
// pet, then tells the master's passives and event buffs about the summoning.
void PetSummon::InitBuffs() {
    if (auto* mono = PublicDataManager::FindController(masterObjId)) mono->AddPetId(myInstanceID);
    auto* data = DataManager::Instance();
    const auto pet = data ? data->GetUnitAtRuntime(myInstanceID) : nullptr;
    for (std::size_t i = 0; i < buffIds.size(); ++i) {
        // Stacks pair with buffs by index and a missing one counts as 1: three buffs with stacks 2
        // and 4 get 2, 4 and 1.
        AddBuffById(pet, myInstanceID, buffIds[i], i < stacks.size() ? stacks[i] : 1);
    }
    AttackData record;
    record.attackerId = masterObjId;
    record.victimerId = myInstanceID;
    record.petId = petId;
    UnitGeneralCalculation::TriggerPassiveSkill(master, AttrConstan::Event_SummonOnce, record);
    UnitGeneralCalculation::TriggrEventBuff(master, AttrConstan::Event_SummonOnce, record);
    SqGrid::AllRenderToNoraml();
    SelectUnitManager::TryShowWalkNode(masterObjId);
}

// Gives the buffs to the master, not to the pet, and then ends the pet through Over.
void PetSummon::BeGobble(int killerId) {
    engine::Log::Info("BeGobble");
    if (!beGobbleBuffIds.empty()) {
        float doubled = 0;
        MasterValue(AttrConstan::GobbleEffectDouble, doubled);
        for (std::size_t i = 0; i < beGobbleBuffIds.size(); ++i) {
            const int base = i < beGoStacks.size() ? beGoStacks[i] : 1;
            // The bonus scales the base: 2 stacks with a factor of 1 give 2 + 2 = 4, with a factor
            // of 0 they stay 2.
            const int stackCount = base + combat::Truncate(doubled * static_cast<float>(base));
            AddBuffById(master, masterObjId, beGobbleBuffIds[i], stackCount);
        }
    }
    Over(killerId, kEndWait);
}

void PetSummon::Activation(int ap) {
    auto* data = DataManager::Instance();
    const auto pet = data ? data->GetUnitAtRuntime(myInstanceID) : nullptr;
    // The points are added before the event is raised, so buffs that react to it meet the new
    // value.
    UnitGeneralCalculation::AddAttrValue(pet, AttrConstan::ActionPoint, static_cast<float>(ap));
    UnitGeneralCalculation::TriggrEventBuff(pet, AttrConstan::Event_Damge, AttackData{});
}

// The caller's wait time is ignored; the base call gets kEndWait. The death event goes out first,
// while the master's controller still lists the pet; then the id is taken off, the pet's own
// controller is ended, and the base ending follows.
void PetSummon::Over(int killerId, float) {
    UnitGeneralCalculation::TriggrEventBuff(myInstanceID, AttrConstan::Event_Die, AttackData{});
    if (auto* mono = PublicDataManager::FindController(masterObjId)) mono->DelPetId(myInstanceID);
    if (auto* own = gameObject().GetComponent<MyControllerMono>()) own->Over(killerId, AttackData{});
    BaseSummon::Over(killerId, kEndWait);
}
