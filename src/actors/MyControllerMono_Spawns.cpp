// After a skill use has dealt with its targets, its effect records are spawned over time: effects on the caster or
// on each target, projectiles aimed at a victim or a tile, effects at the aim point and objects on the tiles around
// a selected tile. A spawned summon is then set up as a unit of the battle; a spawned projectile is aimed and fired.
// Every delayed spawn waits in a routine of the caster with its own copies of what it needs.
#include <algorithm>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/SkillCast.h"
#include "actors/anim/CollisionManager.h"
#include "battle/SqGrid.h"
#include "cards/CardManager.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/SkillRange.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/summons/BaseSummon.h"
#include "data/AttrConstan.h"
#include "engine/core/log.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "scene/ObjBullet.h"
#include "scene/SpawnTools.h"

namespace {

// Seconds between spawning a summon and setting it up. The object may vanish in that time, so both
// set-up routines test their handle after waiting.
constexpr float kSummonSetUpWait = 0.1f;
// A victim without hit-box or body nodes is aimed at this far above its feet.
constexpr glm::vec3 kAimAboveFeet{0.0f, 1.0f, 0.0f};

}  // namespace

// Schedules the spawns of each effect record that fits the skill's id, level and stop count. It
// only starts routines, and the cast is gone once the caller returns, so no routine may keep a
// reference into it.
void MyControllerMono::SpawnSkillUseDatas(const SkillCast& cast) {
    const auto records = PublicDataManager::GetSkillUseDatas(cast.skill->SkillId, cast.skill->Level, cast.stop);
    const engine::Handle<MyControllerMono> self(this);
    const bool tileRange = cast.range && cast.range->TargetIsTile();
    const float radiusByTarget = cast.range ? cast.range->RadiusByTarget : 0.0f;
    for (const auto& record : records) {
        // Each record repeats its spawn this many times, and repetition n waits for its own
        // interval; a count of 0 spawns nothing.
        const int count = record.data.GetSpwanCount();
        switch (record.data.type) {
            case EffectType::Self:
                for (int n = 0; n < count; ++n) {
                    StartRoutine(SpawnObj(self, record, n, cast.itemUuid, cast.card, cast.skill, cast.summonCell,
                                          record.data.GetIntervalTime(n)));
                }
                break;
            case EffectType::Target:
                for (const auto& target : cast.targets) {
                    // Looked up afresh because the strikes have already run: a target that lost
                    // its controller to them gets no effect.
                    const engine::Handle<MyControllerMono> targetMono(
                        target ? PublicDataManager::FindController(target->objInstanceId) : nullptr);
                    if (!targetMono) continue;
                    for (int n = 0; n < count; ++n) {
                        StartRoutine(SpawnObj(targetMono, record, n, cast.itemUuid, cast.card, cast.skill,
                                              cast.summonCell, record.data.GetIntervalTime(n)));
                    }
                }
                break;
            case EffectType::Bullet: {
                // The victim id is set only for shots at units. BulletTryStart tells the two kinds
                // apart by it: an id of 0 sends the shot to the tile.
                AttackData shot;
                shot.attackerId = instanceID;
                shot.itemUuid = cast.itemUuid;
                shot.hitIndex = cast.stop;
                shot.attackPosition = cast.attackPosition;
                shot.targetCount = static_cast<int>(cast.targets.size());
                // Shots at an area go to the tile once per count, however many targets there are:
                // a count of 3 with four targets gives 3 shots here, but 12 on the road below.
                if (tileRange && radiusByTarget > 0) {
                    // Leaves the switch, not the loop over the records, so the remaining records
                    // are still spawned.
                    if (!cast.hasSelectedTile) break;
                    shot.tile = cast.selectedTile;
                    for (int n = 0; n < count; ++n) {
                        StartRoutine(
                            SpawnObj(cast.animEventId, cast.skill, record, shot, n, record.data.GetIntervalTime(n)));
                    }
                    break;
                }
                for (const auto& target : cast.targets) {
                    if (!target) continue;
                    // The same record is rewritten for each target. This works because each
                    // routine takes it by value, so shots already waiting keep their own victim.
                    shot.victimerId = cast.redirect > 0 ? instanceID : target->objInstanceId;
                    for (int n = 0; n < count; ++n) {
                        StartRoutine(
                            SpawnObj(cast.animEventId, cast.skill, record, shot, n, record.data.GetIntervalTime(n)));
                    }
                }
                break;
            }
            case EffectType::Tile:
                for (int n = 0; n < count; ++n)
                    StartRoutine(SpawnObj(cast.attackPosition, record, n, record.data.GetIntervalTime(n)));
                break;
            case EffectType::TileRadius: {
                const int radius = combat::Truncate(radiusByTarget);
                // An area needs a centre and a radius of at least 1 after truncation; otherwise
                // this record spawns nothing.
                if (!cast.hasSelectedTile || radius < 1) break;
                std::vector<MapNode*> nodes;
                SqGrid::GetTileNode(cast.selectedTile, radius, nodes);
                for (int n = 0; n < count; ++n) {
                    for (const auto* node : nodes) {
                        // Cells that already hold one of this caster's traps are left out. The
                        // test is made now, when the spawns are scheduled, not when their waits
                        // end. With 8 nodes, 2 of them trapped, and a count of 2, 12 routines
                        // start.
                        if (!node || HasTrapOn({node->X, node->Y})) continue;
                        // The node's own cell takes the place of the cast's summon cell, so each
                        // object is set up where its tile is.
                        StartRoutine(SpawnObj(self, record, n, cast.itemUuid, cast.card, cast.skill,
                                              glm::ivec2(node->X, node->Y), record.data.GetIntervalTime(n)));
                    }
                }
                break;
            }
            default:
                break;
        }
    }
}

// Looks only at the traps listed on this controller. Ids that no longer lead to a summon, or lead
// to one of another kind, do not block the cell.
bool MyControllerMono::HasTrapOn(glm::ivec2 cell) const {
    return std::any_of(trapIds.begin(), trapIds.end(), [cell](int trapId) {
        const auto* trap = dynamic_cast<const TrapSummon*>(PublicDataManager::GetSummonAtRuntime(trapId));
        return trap && trap->position == cell;
    });
}

// The parameters are taken by value because the coroutine outlives the call that started it; a
// reference would dangle after the first wait.
engine::Routine MyControllerMono::SpawnObj(engine::Handle<MyControllerMono> mono, SkillUseData skillUseData, int index,
                                           std::string itemUuid, std::shared_ptr<Card> card,
                                           std::shared_ptr<BaseSkill> skill, glm::ivec2 summmonPosition,
                                           float waitTime) {
    co_await engine::Seconds(waitTime);
    // The unit that was to carry the effect may have gone during the wait.
    if (!mono) co_return;
    auto* spawned =
        SpawnTools::SpawnItemSkillAssets(*mono, skillUseData, index, skill ? skill->uniqueId : 0, itemUuid, true);
    // Runs on the caster even when the effect sits on a target, so a summon spawned there still
    // belongs to the caster. For other skills the call returns at once.
    SummonSkillTryAddObjId(card, skill, spawned, summmonPosition);
}

engine::Routine MyControllerMono::SpawnObj(int animEventId, std::shared_ptr<BaseSkill> skill, SkillUseData skillUseData,
                                           AttackData attackData, int index, float waitTime) {
    co_await engine::Seconds(waitTime);
    auto* spawned = SpawnTools::SpawnItemSkillAssets(*this, skillUseData, index, skill ? skill->uniqueId : 0,
                                                     attackData.itemUuid, false);
    // The record's effect template name travels along as the hit name handed to the projectile.
    BulletTryStart(animEventId, skill, spawned, attackData, skillUseData.data.effectTemplateName);
}

// Takes neither skill nor card and drops the spawned object, so nothing spawned this way is set up
// as a summon or fired.
engine::Routine MyControllerMono::SpawnObj(glm::vec3 position, SkillUseData skillUseData, int index, float waitTime) {
    co_await engine::Seconds(waitTime);
    SpawnTools::SpawnItemSkillAssets(position, skillUseData, index);
}

// Finds out what was spawned and starts the matching set-up. An object with neither component
// stays a mere effect.
void MyControllerMono::SummonSkillTryAddObjId(const std::shared_ptr<Card>& card,
                                              const std::shared_ptr<BaseSkill>& skill, engine::Object* spawnObj,
                                              glm::ivec2 summonPosition) {
    const auto summonSkill = std::dynamic_pointer_cast<SummonSkill>(skill);
    if (!summonSkill || !spawnObj) return;
    // Tested first because such an object may carry a controller too; SummonInit then sees to that
    // controller itself, and the branch below must not set it up a second time.
    if (auto* summon = spawnObj->GetComponent<BaseSummon>()) {
        engine::Log::Info("SummonSkillAddObjId BaseSummon ObjId is [{0}]", summon->objInstanceId);
        // Noted on the skill before the set-up wait, so the id is listed even if the summon
        // disappears before its Init.
        summonSkill->summonObjIds.push_back(summon->objInstanceId);
        StartRoutine(
            SummonInit(engine::Handle<BaseSummon>(summon), card, summonSkill, summonPosition, kSummonSetUpWait));
        return;
    }
    if (auto* summonMono = spawnObj->GetComponent<MyControllerMono>()) {
        StartRoutine(SummonMonoInit(engine::Handle<MyControllerMono>(summonMono), summonPosition, kSummonSetUpWait));
    }
}

engine::Routine MyControllerMono::SummonInit(engine::Handle<BaseSummon> baseSummon, std::shared_ptr<Card> card,
                                             std::shared_ptr<SummonSkill> summonSkill, glm::ivec2 summonPosition,
                                             float waitTime) {
    co_await engine::Seconds(waitTime);
    if (!baseSummon) co_return;
    baseSummon->Init(instanceID, card, summonSkill, summonPosition);
    // Fetched after Init and held as a handle, since Init may remove the summon. A summon without
    // a controller is finished here: it gets no cell placement, cards or action points from this
    // routine.
    const engine::Handle<MyControllerMono> summonMono(baseSummon ? baseSummon->GetComponent<MyControllerMono>()
                                                                 : nullptr);
    if (!summonMono) co_return;
    PlaceOnCell(*summonMono, summonPosition);
    // Copied out so that the card calls do not depend on the controller still being there.
    const int summonId = summonMono->instanceID;
    CardManager::CreateByUnitId(summonId);
    CardManager::InitHandCards(summonId, false);
    // Gives the new unit its starting action points by overwriting the current value with the
    // initial one. If no initial value is found, it starts with 0.
    if (const auto unit = summonMono ? summonMono->GetBaseUnit() : nullptr) {
        float initActionPoint = 0;
        UnitGeneralCalculation::GetAttrValue(unit, AttrConstan::InitActionPoint, initActionPoint, 0,
                                             ValueChannel::Stat);
        UnitGeneralCalculation::ReplaceAttrValue(unit, AttrConstan::ActionPoint, initActionPoint);
    }
    // Comes last, so the pet's buffs start on a unit that already has its cell, cards and action
    // points.
    if (auto* pet = summonMono ? summonMono->GetPetSummon() : nullptr) pet->InitBuffs();
}

// Set-up for a spawned controller without a BaseSummon. The unit is initialised here and listed as
// a pet of the caster, but unlike in SummonInit it gets no hand cards and no action points.
engine::Routine MyControllerMono::SummonMonoInit(engine::Handle<MyControllerMono> summonMono, glm::ivec2 summonPosition,
                                                 float waitTime) {
    co_await engine::Seconds(waitTime);
    if (!summonMono) co_return;
    summonMono->InitUnit();
    AddPetId(summonMono->instanceID);
    PlaceOnCell(*summonMono, summonPosition);
    CardManager::CreateByUnitId(summonMono->instanceID);
}

// Sets the grid cells first, then the place in the scene, and the footprint's direction last, when
// both agree. A controller without a footprint is still moved.
void MyControllerMono::PlaceOnCell(MyControllerMono& summon, glm::ivec2 cell) {
    auto* footprint = summon.unitPathFinding.get();
    if (footprint) footprint->SetPositions({cell});
    summon.SetPosition(SqGrid::GetPhyPosition(cell.x, cell.y));
    if (footprint) footprint->SetDir();
}

void MyControllerMono::BulletTryStart(int animEventId, const std::shared_ptr<BaseSkill>& skill,
                                      engine::Object* spawnObj, const AttackData& attackData,
                                      const std::string& hitName) {
    auto* bullet = spawnObj ? spawnObj->GetComponent<ObjBullet>() : nullptr;
    // Spawned objects without a projectile component need no aiming and are left as they are.
    if (!bullet) return;
    const glm::vec3 start = spawnObj->transform().position();
    glm::vec3 stop(0.0f);
    if (attackData.victimerId != 0) {
        auto* victim = PublicDataManager::FindController(attackData.victimerId);
        if (!victim) {
            // A victim gone before the shot left: the shot goes back unfired.
            SpawnTools::DeSpawn(SpawnTools::GetRealTemplateName(*spawnObj), *spawnObj, 0);
            return;
        }
        // A redirected shot has the caster as its victim and so no path to fly. It is aimed one
        // unit ahead instead: from (2, 1, 0) with forward (0, 0, 1) it goes to (2, 1, 1).
        stop = victim == this ? start + transform().forward() : AimPoint(*victim);
    } else {
        stop = SqGrid::GetPhyPosition(attackData.tile.x, attackData.tile.y);
    }
    bullet->Fire(start, stop, animEventId, skill, attackData, hitName);
}

// Prefers the victim's first hit-box node, then its first body node, then a point above its feet.
glm::vec3 MyControllerMono::AimPoint(const MyControllerMono& victim) {
    const auto* registry = victim.collisionManager.get();
    const std::vector<CollisionManager::ColliderInfo>* nodes = nullptr;
    if (registry) {
        nodes = registry->GetColliderInfos(ColliderType::HitB);
        // Body nodes are asked for only when there is no hit-box list at all. A list that exists
        // but is empty goes straight to the point above the feet.
        if (!nodes) nodes = registry->GetColliderInfos(ColliderType::Body);
    }
    // The node pointer is tested too, as an entry may have none. For a victim at (3, 0, 5) the
    // fallback is (3, 1, 5).
    if (!nodes || nodes->empty() || !nodes->front().node) return victim.Position() + kAimAboveFeet;
    return nodes->front().node->transform().position();
}
