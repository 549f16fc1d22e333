/*
 * Carries out the special effects of a skill, one effect id and value per call.
 * BaseSkill::ExecuteSpecialEffect copies the incoming record and offers the id to a chain of
 * handlers, named effects first, then buff actions, captures and generic attributes; the first
 * that accepts it ends the chain. The handlers move units over the grid, swap or transfer
 * attributes and buffs, detonate summons, and send numeric changes through UnitGeneralCalculation
 * with records built for the purpose. The sign of the value or id often decides whether the user
 * or the target is affected. Grid footprints change at once, while bodies may follow by a tween.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/gtc/quaternion.hpp>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/SqGrid.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "cards/CardAction.h"
#include "cards/CardManager.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/SkillExtendAction.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/buffs/BaseBuff.h"
#include "combat/summons/BaseSummon.h"
#include "data/AttrConstan.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "engine/world/tween.h"
#include "engine/world/world.h"

namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr int kExplodeRange = 1;
constexpr int kTransferRange = 11;
constexpr int kBuffActionBase = 4000000;
constexpr int kBuffActionMax = 4999999;

// A record handed to the calculation by an effect: the source of the incoming record, one entry.
AttackData EffectRecord(const AttackData& in, int attacker, int victim, int id, float value) {
    // CreateAttackData supplies the base; attacker and victim are set here because an effect can
    // turn back on its own user.
    AttackData record = BaseSkill::CreateAttackData(in);
    record.attackerId = attacker;
    record.victimerId = victim;
    record.skillEffectAttrs.push_back(id);
    record.skillEffectValues.push_back(value);
    return record;
}

void DealDamage(const AttackData& in, int attacker, int victim, int id, float value) {
    UnitGeneralCalculation::ComputeDamgeData(EffectRecord(in, attacker, victim, id, value), nullptr, false);
}

void ChangeAttr(const AttackData& in, int attacker, int victim, int id, float value) {
    UnitGeneralCalculation::ComputeAttrData(EffectRecord(in, attacker, victim, id, value), 0, false, true, true);
}

// Reads the current Stat value. The local starts at 0, so a lookup that writes nothing reads as 0.
float Live(const UnitPtr& unit, int attr) {
    float value = 0;
    UnitGeneralCalculation::GetAttrValue(unit, attr, value, 0, ValueChannel::Stat);
    return value;
}

MyControllerMono* MonoOf(const UnitPtr& unit) {
    return PublicDataManager::FindController(BaseSkill::GetUnitObjId(unit));
}

// Success also guarantees a unitPathFinding on both controllers, so callers dereference it without
// a further test. On failure either output may be null.
bool BothMonos(MyControllerMono*& self, MyControllerMono*& target, const UnitPtr& selfUnit, const UnitPtr& targetUnit) {
    self = MonoOf(selfUnit);
    target = MonoOf(targetUnit);
    if (self && target && self->unitPathFinding && target->unitPathFinding) return true;
    engine::Log::Error("selfMono or targetMono is null");
    return false;
}

void MoveBody(MyControllerMono& mono, glm::vec3 to) {
    // Without a current world the body is placed directly instead of being tweened.
    if (engine::World::Current()) {
        engine::TweenMove(mono.transform(), to, kMoveSeconds);
    } else {
        mono.SetPosition(to);
    }
}

// Moves the footprint by `steps` x `step` at once; the body follows by a tween.
void MoveFootprint(MyControllerMono& mono, glm::ivec2 step, int steps) {
    if (!mono.unitPathFinding) return;
    auto& footprint = *mono.unitPathFinding;
    std::vector<glm::ivec2> cells = footprint.positions;
    for (auto& cell : cells)
        cell += step * steps;
    // The grid is updated before the body moves, so later steps see the new cells while the body
    // is still on its way. A cell at (2,3) with step (1,0) and 2 steps goes to (4,3).
    footprint.SetPositions(cells);
    MoveBody(mono, SqGrid::GetPhyPosition(cells));
}

// Slides up to `n` steps, stopping before the first refused one; answers the cells moved.
int Slide(MyControllerMono& mono, glm::ivec2 step, int n) {
    int allowed = 0;
    // Each test takes the full offset from the present footprint, as nothing has moved yet. With n
    // 3 and the second step refused, allowed stays 1 and the unit moves one step.
    while (allowed < n && mono.unitPathFinding && mono.unitPathFinding->IsAllowMove(step * (allowed + 1)))
        ++allowed;
    if (allowed > 0) MoveFootprint(mono, step, allowed);
    return allowed;
}

// Jumps the furthest allowed distance up to `n` steps; cells in between may be held.
int Throw(MyControllerMono& mono, glm::ivec2 step, int n) {
    // Tries the longest jump first: with n 3, a refused 3 and an allowed 2 give 2, even if 1 would
    // be refused.
    for (int k = n; k >= 1; --k) {
        if (!mono.unitPathFinding || !mono.unitPathFinding->IsAllowMove(step * k)) continue;
        MoveFootprint(mono, step, k);
        return k;
    }
    return 0;
}

AttackData MoveRecord(const AttackData& in, int attackerMoved, int victimMoved) {
    AttackData record = BaseSkill::CreateAttackData(in);
    record.attackerId = in.attackerId;
    record.victimerId = in.victimerId;
    record.attackerMoveCount = attackerMoved;
    record.victimerMoveCount = victimMoved;
    return record;
}

// The events of a target moved by the user's effect.
void VictimMoved(const AttackData& in, const UnitPtr& self, const UnitPtr& target, int moved, bool knockback) {
    if (auto* turns = TurnBaseAnalyzeManager::Instance()) {
        turns->PutDataInThisRound(in.attackerId, AttrConstan::An_Total_MoveEnemyCount, 1);
    }
    const AttackData record = MoveRecord(in, 0, moved);
    // The same record goes to the buffs of both units and to the attacker's cards; the knockback
    // event follows for the target alone.
    UnitGeneralCalculation::TriggrEventBuff(self, AttrConstan::Even_SpecialSkillt_Victimer_Move, record);
    UnitGeneralCalculation::TriggrEventBuff(target, AttrConstan::Even_SpecialSkillt_Victimer_Move, record);
    CardManager::TriggerCards(in.attackerId, AttrConstan::Even_SpecialSkillt_Victimer_Move, record);
    if (knockback) {
        UnitGeneralCalculation::TriggrEventBuff(target, AttrConstan::Even_SpecialSkillt_Victimer_Knockback, record);
    }
}

// Advance (towards) or retreat (away): the user moves when the value is positive, else the target.
void MoveAlongLine(const UnitPtr& self, const UnitPtr& target, float value, const AttackData& in, bool towards) {
    // A magnitude below 1 truncates to 0 and does nothing.
    const int n = std::abs(combat::Truncate(value));
    MyControllerMono* selfMono = nullptr;
    MyControllerMono* targetMono = nullptr;
    if (n == 0 || !BothMonos(selfMono, targetMono, self, target)) return;
    glm::ivec2 step = selfMono->unitPathFinding->GetTargetDir(targetMono->unitPathFinding->positions);
    // The step points from the user to the target; turning it round serves retreat. Negative
    // values apply the same step to the target, so advance pushes the target away and retreat
    // pulls it closer.
    if (!towards) step = -step;
    if (value > 0) {
        const int moved = Slide(*selfMono, step, n);
        if (moved > 0) {
            CardManager::TriggerCards(in.attackerId, AttrConstan::Even_SpecialSkillt_Attacker_Move,
                                      MoveRecord(in, moved, 0));
        }
        return;
    }
    const int moved = Slide(*targetMono, step, n);
    // Pushing the target away counts as knockback and pulling it closer does not, which is why
    // towards is passed on.
    if (moved > 0) VictimMoved(in, self, target, moved, towards);
}

void BlowSideways(const UnitPtr& self, const UnitPtr& target, float value, const AttackData& in, bool toLeft,
                  bool jump) {
    const int n = std::abs(combat::Truncate(value));
    MyControllerMono* selfMono = nullptr;
    MyControllerMono* targetMono = nullptr;
    if (n == 0 || !BothMonos(selfMono, targetMono, self, target)) return;
    const auto& cells = targetMono->unitPathFinding->positions;
    if (cells.empty()) return;
    const glm::ivec2 step = selfMono->unitPathFinding->GetTargetDirToLR(cells.front(), toLeft);
    if (jump) {
        // A jump may pass over held cells and ends here without the move events that a slide
        // raises.
        Throw(*targetMono, step, n);
        return;
    }
    const int moved = Slide(*targetMono, step, n);
    if (moved > 0) VictimMoved(in, self, target, moved, false);
}

// Both footprints are freed before either is written, so neither unit is left off the grid.
void SwapPositions(const UnitPtr& self, const UnitPtr& target) {
    MyControllerMono* selfMono = nullptr;
    MyControllerMono* targetMono = nullptr;
    if (!BothMonos(selfMono, targetMono, self, target)) return;
    auto& own = *selfMono->unitPathFinding;
    auto& other = *targetMono->unitPathFinding;
    const std::vector<glm::ivec2> ownCells = own.positions;
    const std::vector<glm::ivec2> otherCells = other.positions;
    const glm::vec3 ownPlace = selfMono->transform().position();
    const glm::vec3 otherPlace = targetMono->transform().position();
    std::vector<glm::ivec2> cellsA;
    std::vector<glm::ivec2> cellsB;
    glm::vec3 placeA(0.0f);
    glm::vec3 placeB(0.0f);
    own.SetPositions({});
    other.SetPositions({});
    // The old cells are written back into the fields directly, not through SetPositions, so the
    // swap test has both footprints to work with while the grid cells stay free.
    own.positions = ownCells;
    other.positions = otherCells;
    bool allowed = true;
    // Units of equal radius trade cells and places as they are. For different radii each footprint
    // works out where a unit of the other's size would stand; cellsA and placeA belong to the
    // user's spot and go to the target.
    if (own.radius == other.radius) {
        cellsA = ownCells;
        cellsB = otherCells;
        placeA = ownPlace;
        placeB = otherPlace;
    } else {
        allowed = own.IsAllowSwapPosition(other.radius, cellsA, placeA) &&
                  other.IsAllowSwapPosition(own.radius, cellsB, placeB);
    }
    // Emptied again so that the SetPositions calls below start from a footprint that holds
    // nothing, as after the release.
    own.positions.clear();
    other.positions.clear();
    if (!allowed) {
        own.SetPositions(ownCells);
        other.SetPositions(otherCells);
        return;
    }
    own.SetPositions(cellsB);
    other.SetPositions(cellsA);
    selfMono->SetPosition(placeB);
    targetMono->SetPosition(placeA);
}

// The target's enemies around it take its HP times `value`; then it dies. Nothing without such an enemy.
bool Detonate(const UnitPtr& self, const UnitPtr& summon, float value, const AttackData& in) {
    const int summonId = BaseSkill::GetUnitObjId(summon);
    const auto enemies = SqGrid::GetEnemiesCountByRound(summonId, kExplodeRange);
    if (enemies.empty()) return false;
    // HP is read once before the damage goes out, so each enemy is dealt the same amount: 40 HP
    // with value 0.5 sends 20 to each.
    const float hp = Live(summon, AttrConstan::HP);
    const int user = BaseSkill::GetUnitObjId(self);
    for (const int enemy : enemies)
        DealDamage(in, user, enemy, AttrConstan::DmgPhysical, hp * value);
    auto* mono = PublicDataManager::FindController(summonId);
    // True tells the caller that the blast took place, even if no controller is left to end.
    if (!mono) return true;
    if (auto* pet = mono->GetPetSummon()) {
        pet->Over(user, 0.1f);
    } else {
        PublicDataManager::KillMono(user, summonId, AttackData{});
    }
    return true;
}

void TurnAround(const UnitPtr& self, const UnitPtr& target) {
    MyControllerMono* selfMono = nullptr;
    MyControllerMono* targetMono = nullptr;
    if (!BothMonos(selfMono, targetMono, self, target)) return;
    const glm::vec3 facing = selfMono->transform().forward();
    // A zero vector cannot be normalised and would give an invalid rotation.
    if (facing == glm::vec3(0.0f)) return;
    // The target ends up facing the same way as the user, so one that stood face to face with the
    // user shows its back.
    const glm::quat rotation = glm::quatLookAtLH(glm::normalize(facing), glm::vec3(0, 1, 0));
    if (engine::World::Current()) engine::TweenRotate(targetMono->transform(), rotation, kMoveSeconds);
}

void MoveBuffs(const std::shared_ptr<BaseUnit>& source, const std::shared_ptr<BaseUnit>& receiver, int count) {
    auto* data = DataManager::Instance();
    if (!source || !data) return;
    int moved = 0;
    // A copy of the list, walked from its last entry, because DelBuff changes source->buffs. The
    // find below skips buffs that have already left the unit during the walk.
    const auto buffs = source->buffs;
    for (auto it = buffs.rbegin(); it != buffs.rend() && moved < count; ++it) {
        const auto& buff = *it;
        if (!buff->IsDeBuff() || std::find(source->buffs.begin(), source->buffs.end(), buff) == source->buffs.end()) {
            continue;
        }
        std::shared_ptr<BaseBuff> copy;
        // The receiver gets a new buff with the old stacks and origin. The original is removed and
        // counted even if no copy could be made.
        if (data->GetBaseBuff(buff->Id, copy, true)) {
            DataManager::AddBaseBuff(receiver, buff->releaseObjId, copy, buff->GetStackCount(), buff->fromSkillUniqueId,
                                     buff->fromItemUuid, 0);
        }
        source->DelBuff(buff);
        ++moved;
    }
}

void MultiplyStacks(const UnitPtr& unit, int times, bool debuffs) {
    if (!unit) return;
    // A copy of the list: the stack events can end buffs, and a buff that has left is not raised any more.
    for (const auto& buff : std::vector<std::shared_ptr<BaseBuff>>(unit->buffs)) {
        if (std::find(unit->buffs.begin(), unit->buffs.end(), buff) == unit->buffs.end()) continue;
        // The amount handed over is the current stacks times the factor: 3 stacks with times 2
        // pass 6. The debuffs flag selects which kind is touched.
        if (debuffs ? buff->IsDeBuff() : buff->IsGainBuff()) buff->ExtendOrStack(buff->stackCount * times, 0);
    }
}

}  // namespace

void BaseSkill::ExecuteSpecialEffect(const UnitPtr& selfUnit, const UnitPtr& targetUnit, int specialEffectName,
                                     float specialEffectValue, const AttackData& oldAttackData) {
    // The handlers work on a copy marked as a success, so the caller's record stays unchanged.
    AttackData record = oldAttackData;
    record.result = AttackResult::Success;
    if (ExecuteNamedSpecialSkill(selfUnit, targetUnit, specialEffectName, specialEffectValue, record)) return;
    if (ExecuteBuffAction(selfUnit, targetUnit, specialEffectName, specialEffectValue, record)) return;
    if (specialEffectName == AttrConstan::SpecialSkill_Eenmy_DiscardCard) return;
    if (ExecuteCapture(selfUnit, targetUnit, specialEffectName, specialEffectValue, record)) return;
    ExecuteGenericEffect(selfUnit, targetUnit, specialEffectName, specialEffectValue, record);
}

// Returns true when the id belongs here, even if the effect could not be applied, for example for
// lack of a target; false lets the next handler try.
bool BaseSkill::ExecuteNamedSpecialSkill(const UnitPtr& self, const UnitPtr& target, int id, float value,
                                         AttackData& in) {
    const int n = std::abs(combat::Truncate(value));
    // A positive value picks the user; other values, 0 included, pick the target.
    const UnitPtr& chosen = value > 0 ? self : target;
    const int user = GetUnitObjId(self);
    switch (id) {
        case AttrConstan::SpecialSkill_Dispel:
            // Dispel works on the target and Purify on the user; both pass the signed, truncated
            // value, not n.
            if (target) target->DelBuff(101, 201, combat::Truncate(value));
            return true;
        case AttrConstan::SpecialSkill_Purify:
            if (self) self->DelBuff(201, 301, combat::Truncate(value));
            return true;
        case AttrConstan::SpecialSkill_Interrupt:
            PublicDataManager::SwitchActionToSheath(GetUnitObjId(target));
            return true;
        case AttrConstan::SpecialSkill_SwapPosition:
            SwapPositions(self, target);
            return true;
        case AttrConstan::SpecialSkill_BalanceDefensePhy: {
            // Both values are read before either is replaced: 10 and 4 give 7 for both.
            const float mean = (Live(self, AttrConstan::DefensePhy) + Live(target, AttrConstan::DefensePhy)) * 0.5f;
            UnitGeneralCalculation::ReplaceAttrValue(self, AttrConstan::DefensePhy, mean);
            UnitGeneralCalculation::ReplaceAttrValue(target, AttrConstan::DefensePhy, mean);
            return true;
        }
        case AttrConstan::SpecialSkill_UnitProtrusion:
            MoveAlongLine(self, target, value, in, true);
            return true;
        case AttrConstan::SpecialSkill_UnitRetreat:
            MoveAlongLine(self, target, value, in, false);
            return true;
        case AttrConstan::SepcialSkill_Absorb_DeBuff:
            // A positive value draws debuffs from the target to the user, others push them the
            // opposite way: -2 hands over the last 2 debuffs of the user.
            if (value > 0) {
                MoveBuffs(target, self, n);
            } else {
                MoveBuffs(self, target, n);
            }
            return true;
        case AttrConstan::SepcialSkill_DeBuffStack_Rate:
            MultiplyStacks(chosen, n, true);
            return true;
        case AttrConstan::SepcialSkill_BuffStack_Rate:
            MultiplyStacks(chosen, n, false);
            return true;
        case AttrConstan::SpecialSkill_TargetTurnAround:
            TurnAround(self, target);
            return true;
        case AttrConstan::SpecialSkill_Gobble_Summon: {
            auto* mono = MonoOf(target);
            auto* pet = mono ? mono->GetPetSummon() : nullptr;
            if (!pet) return true;
            pet->BeGobble(user);
            auto* data = DataManager::Instance();
            const auto attacker = data ? data->GetUnitAtRuntime(in.attackerId) : nullptr;
            // The events go to the record's attacker after the pet is gobbled, passive skills
            // before buffs.
            UnitGeneralCalculation::TriggerPassiveSkill(attacker, AttrConstan::Event_Gobble_Summon, in);
            UnitGeneralCalculation::TriggrEventBuff(attacker, AttrConstan::Event_Gobble_Summon, in);
            return true;
        }
        case AttrConstan::SpecialSkill_Explode_Summon:
            if (target) Detonate(self, target, value, in);
            return true;
        case AttrConstan::SpecialSkill_Teleport: {
            const auto* node = SqGrid::GetMapNode(in.tile.x, in.tile.y);
            auto* mono = MonoOf(self);
            // The tile must exist and be free, and the controller must be there, before anything
            // moves; otherwise the grid and the body could end up apart.
            if (!node || node->UnitId != MapNode::kFree || !mono || !mono->unitPathFinding) return true;
            mono->unitPathFinding->SetPositions({in.tile});
            mono->SetPosition(SqGrid::GetPhyPosition(in.tile.x, in.tile.y));
            return true;
        }
        case AttrConstan::SpecialSkill_SwapHP: {
            const float a = Live(self, AttrConstan::HP);
            const float b = Live(target, AttrConstan::HP);
            // The swap is made of two opposite differences from values read beforehand. With 30
            // for the user and 80 for the target, the user is sent +50 and the target -50.
            ChangeAttr(in, user, user, AttrConstan::HP, b - a);
            ChangeAttr(in, user, GetUnitObjId(target), AttrConstan::HP, a - b);
            return true;
        }
        case AttrConstan::SpecialSkill_SwapDefenseFromEnemies: {
            auto* data = DataManager::Instance();
            if (!target || !data) return true;
            const bool hero = std::dynamic_pointer_cast<PlayerUnit>(target) != nullptr;
            std::vector<UnitPtr> candidates;
            if (const auto units = data->GetUnitsAtRuntime()) {
                for (const auto& unit : *units) {
                    if (unit == target) continue;
                    // Candidates share the target's side, heroes with heroes and others with
                    // others, and the target itself is excluded. One is drawn at random and the
                    // two defences are swapped by differences.
                    if ((std::dynamic_pointer_cast<PlayerUnit>(unit) != nullptr) == hero) candidates.push_back(unit);
                }
            }
            if (candidates.empty()) return true;
            const auto other =
                candidates[static_cast<std::size_t>(CommonUtil::Random(static_cast<int>(candidates.size())))];
            const float a = Live(target, AttrConstan::DefensePhy);
            const float b = Live(other, AttrConstan::DefensePhy);
            ChangeAttr(in, user, GetUnitObjId(target), AttrConstan::DefensePhy, b - a);
            ChangeAttr(in, user, GetUnitObjId(other), AttrConstan::DefensePhy, a - b);
            return true;
        }
        case AttrConstan::SpecialSkill_UnitRetreatToLeft:
            BlowSideways(self, target, value, in, true, false);
            return true;
        case AttrConstan::SpecialSkill_UnitRetreatToRight:
            BlowSideways(self, target, value, in, false, false);
            return true;
        case AttrConstan::SpecialSkill_UnitBlowUpToLeft:
            BlowSideways(self, target, value, in, true, true);
            return true;
        case AttrConstan::SpecialSkill_UnitBlowUpToRight:
            BlowSideways(self, target, value, in, false, true);
            return true;
        case AttrConstan::SpecialSkill_Explode_AllSummon: {
            auto* mono = MonoOf(self);
            if (!mono) return true;
            auto* data = DataManager::Instance();
            // A copy of the list: a pet leaves it only when it has ended.
            for (const int petId : std::vector<int>(mono->GetPetIds().rbegin(), mono->GetPetIds().rend())) {
                const auto pet = data ? data->GetUnitAtRuntime(petId) : nullptr;
                // A pet without a controller is dropped from the list and does not explode.
                if (!PublicDataManager::FindController(petId)) {
                    mono->DelPetId(petId);
                    continue;
                }
                // Detonate answers false when no enemy is near; the pet is then left as it is and
                // stays listed.
                if (Detonate(self, pet, value, in)) mono->DelPetId(petId);
            }
            return true;
        }
        case AttrConstan::SpecialSkill_Explode_AllTrap: {
            auto* mono = MonoOf(self);
            if (!mono) return true;
            // A copy of the list: a trap with firings left stays in it.
            for (const int trapId : std::vector<int>(mono->GetTrapIds().rbegin(), mono->GetTrapIds().rend())) {
                auto* trap = PublicDataManager::FindSummon(trapId);
                // Traps that are gone or not initialised are removed instead of fired.
                if (!trap || !trap->init) {
                    mono->DelTrapId(trapId);
                    continue;
                }
                trap->UseSkill();
            }
            return true;
        }
        default:
            return false;
    }
}

bool BaseSkill::ExecuteBuffAction(const UnitPtr& self, const UnitPtr& target, int id, float value, AttackData& in) {
    // Ids from 4000001 to 4999999 are examined here. One in this range that no test accepts
    // returns false and goes on to the later handlers.
    if (id < kBuffActionBase + 1 || id > kBuffActionMax) return false;
    const int n = std::abs(combat::Truncate(value));
    const UnitPtr& chosen = value > 0 ? self : target;
    int buffId = 0;
    // The matching test supplies buffId to its branch.
    if (AttrConstan::IsDispelBuffStack(id, buffId)) {
        if (chosen) chosen->DelBuffStackById(buffId, n);
    } else if (AttrConstan::IsAddBuffStack(id, buffId)) {
        if (chosen) chosen->AddBuffStackById(buffId, n);
    } else if (AttrConstan::IsSetDelay(id, buffId)) {
        if (chosen) chosen->SetDelayById(buffId, n);
    } else if (AttrConstan::IsTriggerBuff(id, buffId)) {
        AttackData record = CreateAttackData(in);
        // The new record carries the buff id and a cleared fromEventId into the event.
        record.fromEventId = 0;
        record.attackerId = GetUnitObjId(self);
        record.buffId = buffId;
        UnitGeneralCalculation::TriggrEventBuff(chosen, AttrConstan::Event_InitiativeTriggerBuff, record);
    } else if (AttrConstan::IsDispelBuff(id, buffId)) {
        float protectedBy = 0;
        // A positive protection attribute for this buff stops the dispel. The id still counts as
        // handled, so no later handler sees it.
        if (UnitGeneralCalculation::GetAttrValue(chosen, AttrConstan::GetUnableDispel(buffId), protectedBy, 0,
                                                 ValueChannel::Stat) &&
            protectedBy > 0) {
            engine::Log::Info("Buff UnableDispel By Id [{0}]", buffId);
        } else if (chosen) {
            chosen->DelBuffById(buffId, n);
        }
    } else if (AttrConstan::IsTransferBuff(id, buffId)) {
        // Transfer uses neither the sign nor the size of the value; it starts from the target and
        // moves one buff with its stacks.
        TransferBuff(target, buffId);
    } else {
        return false;
    }
    return true;
}

bool BaseSkill::ExecuteCapture(const UnitPtr& self, const UnitPtr& target, int id, float value, AttackData& in) {
    int attr = 0;
    bool limited = false;
    switch (id) {
        case AttrConstan::SpecialSkill_Capture_Strength:
            attr = AttrConstan::Strength;
            break;
        case AttrConstan::SpecialSkill_Capture_Agility:
            attr = AttrConstan::Agility;
            break;
        case AttrConstan::SpecialSkill_Capture_ActionPoint:
            attr = AttrConstan::ActionPoint;
            break;
        case AttrConstan::SpecialSkill_Capture_DefensePhy:
            attr = AttrConstan::DefensePhy, limited = true;
            break;
        case AttrConstan::SpecialSkill_Capture_HP:
            attr = AttrConstan::HP, limited = true;
            break;
        default:
            return false;
    }
    const int user = GetUnitObjId(self);
    const int victim = GetUnitObjId(target);
    float amount = value;
    if (limited) {
        float have = 0;
        if (!UnitGeneralCalculation::GetAttrValue(target, attr, have, 0, ValueChannel::Stat) || have == 0) return true;
        // DefensePhy and HP are capped by what the target has: 5 with a value of 8 moves 5, and 12
        // moves 8. The other three attributes are sent uncapped.
        amount = have <= value ? have : value;
    }
    ChangeAttr(in, user, victim, attr, -amount);
    ChangeAttr(in, user, user, attr, amount);
    return true;
}

void BaseSkill::ExecuteGenericEffect(const UnitPtr& self, const UnitPtr& target, int id, float value, AttackData& in) {
    auto* data = DataManager::Instance();
    const int user = GetUnitObjId(self);
    const int absoluteId = std::abs(id);
    if (AttrConstan::IsCardAction(absoluteId)) {
        if (const auto action = data ? data->GetCardActionById(absoluteId) : nullptr) {
            // For card actions the sign of the id chooses the side: negative acts for the victim,
            // and the lookup uses the absolute id.
            const bool forVictim = id < 0;
            action->Execute(forVictim ? in.victimerId : in.attackerId, combat::Truncate(value), forVictim);
        }
        return;
    }
    if (AttrConstan::IsSkillExtendAction(id)) {
        if (const auto extend = data ? data->GetSkillExtendActionById(id) : nullptr) {
            AttackData record = CreateAttackData(in);
            record.attackerId = in.attackerId;
            record.victimerId = in.victimerId;
            // The value becomes effectTimes, which multiplies the action's values and buff stacks;
            // 2.9 counts as 2.
            extend->Execute(record, combat::Truncate(value));
        }
        return;
    }
    if (AttrConstan::AttrIsDamage(id)) {
        // Damage takes its side from the sign of the value and its size from the magnitude: -30
        // deals 30 to the target, 30 deals it to the user.
        DealDamage(in, user, value > 0 ? user : GetUnitObjId(target), id, std::fabs(value));
        return;
    }
    if (AttrConstan::IsOriginAttr(absoluteId) || absoluteId == AttrConstan::MaxHP) {
        // Attributes take the side from the sign of the id and keep the sign of the value: a
        // negative id with -5 sends a change of -5 to the target.
        ChangeAttr(in, user, id > 0 ? user : GetUnitObjId(target), absoluteId, value);
        return;
    }
    engine::Log::Error("Don't kown this attr {0}", id);
}

// Moves the last buff with this id from the target to a random ally within kTransferRange; without
// allies the buff stays.
void BaseSkill::TransferBuff(const UnitPtr& target, int buffId) {
    auto* data = DataManager::Instance();
    if (!target || target->buffs.empty() || !data) return;
    std::vector<int> allies = SqGrid::GetAlliesCountByRound(target->objInstanceId, kTransferRange);
    std::erase(allies, target->objInstanceId);
    if (allies.empty()) return;
    const auto receiver =
        data->GetUnitAtRuntime(allies[static_cast<std::size_t>(CommonUtil::Random(static_cast<int>(allies.size())))]);
    std::shared_ptr<BaseBuff> found;
    for (auto it = target->buffs.rbegin(); it != target->buffs.rend(); ++it) {
        if ((*it)->Id == buffId) {
            found = *it;
            break;
        }
    }
    if (!found) return;
    std::shared_ptr<BaseBuff> copy;
    if (data->GetBaseBuff(buffId, copy, true)) {
        DataManager::AddBaseBuff(receiver, found->releaseObjId, copy, found->GetStackCount(), found->fromSkillUniqueId,
                                 found->fromItemUuid, 0);
    }
    // Removal comes last because the new buff takes its stacks and origin from found, and it
    // happens even when no copy was made.
    target->DelBuff(found);
}
