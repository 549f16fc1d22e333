// Skill execution: who a skill use hits, how often within the animation's hit limits, in which order, what each
// target's record says and what the scene shows. The rules themselves are the combat calculation's.
#include <algorithm>
#include <cmath>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/SkillCast.h"
#include "actors/anim/CollisionManager.h"
#include "actors/controllers/EnemyCharacterController.h"
#include "battle/SelectUnitManager.h"
#include "battle/SqGrid.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/SkillRange.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttackAnimEvent.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/physics/character_motor.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

namespace {

// A caster standing behind its target faces the way the target faces, by more than this.
constexpr float kBehindDot = 0.35f;
constexpr int kSummonSound = AttrConstan::AudioClip_Summon;
// Used together with the buff id below in DamageRoad: the last allowed hit of this skill sets a
// delay of 1 on that buff of the victim, provided the caster's Vortex value is above 0.
constexpr int kVortexSkillId = 316;
constexpr int kVortexBuffId = 250;

// The value starts at 0, so a lookup that writes nothing reads as 0, which the callers here take
// as "effect off".
float LiveValue(const std::shared_ptr<BaseUnit>& unit, int attrId) {
    float value = 0;
    UnitGeneralCalculation::GetAttrValue(unit, attrId, value, 0, ValueChannel::Stat);
    return value;
}

// Compares ids, not pointers, and passes over null entries, so a list with gaps can be searched.
bool Holds(const UnitList& units, int unitObjId) {
    return std::any_of(units.begin(), units.end(),
                       [unitObjId](const UnitPtr& unit) { return unit && unit->objInstanceId == unitObjId; });
}

// Appends each id's unit that exists and is not yet a target, in the order given.
void AppendUnits(UnitList& targets, const std::vector<int>& ids) {
    const auto* data = DataManager::Instance();
    if (!data) return;
    for (const int id : ids) {
        // The search runs over the growing list, so an id that appears twice in ids is also added
        // only once.
        auto unit = data->GetUnitAtRuntime(id);
        if (unit && !Holds(targets, id)) targets.push_back(std::move(unit));
    }
}

// Turns the scene object towards a point on the floor's plane; a point at its own place changes nothing.
void LookAt(engine::Transform& transform, glm::vec3 point) {
    glm::vec3 towards = point - transform.position();
    // Without dropping the height, a point above or below the object would tilt it instead of only
    // turning it.
    towards.y = 0;
    if (glm::length(towards) <= 1e-5f) return;
    transform.LookAt(transform.position() + towards);
}

}  // namespace

bool MyControllerMono::UseItemSkill(int animEventId, std::shared_ptr<BaseSkill> skill, const std::string& itemUuid,
                                    std::vector<AttackData>& attackDatas) {
    // The id has to be read here, because the next line moves the skill away and leaves this
    // pointer empty.
    engine::Log::Error("ItemUuid By Id [{0}], UseSkill By Id [{1}]", itemUuid, skill ? skill->SkillId : 0);
    ExcuteBaseSkill(animEventId, std::move(skill), itemUuid, attackDatas, 0);
    return false;
}

// Casts with animation event 0 and the passive flag set, which lets PrepareCast go on without a
// card. The per-target records are thrown away; only the effects of the cast remain.
void MyControllerMono::UseSkillByPassive(int fromEventId, std::shared_ptr<BaseSkill> skill,
                                         const std::string& itemUuid) {
    if (!skill) return;
    engine::Log::Error("UseSkill By Id [{0}]", skill->SkillId);
    if (const auto actionInfo = UnitGeneralCalculation::GetActionInfo(instanceID, itemUuid, skill->uniqueId)) {
        CreateActionInfo(*actionInfo);
    }
    // The use is counted before the cast, so it counts even when PrepareCast then turns the skill
    // down. It must also stay above CastSkill because the skill is moved there.
    UnitGeneralCalculation::AddAnalyzeDataData(
        UnitGeneralCalculation::GetAnalyzeData(instanceID, itemUuid, skill->uniqueId).get(), AttrConstan::An_Total_Used,
        1);
    std::vector<AttackData> ignored;
    CastSkill(0, std::move(skill), itemUuid, ignored, fromEventId, true);
}

// The road of an ordinary use: the passive flag is off, so a missing card ends the cast before
// anything is hit or spawned.
bool MyControllerMono::ExcuteBaseSkill(int animEventId, std::shared_ptr<BaseSkill> skill, const std::string& itemUuid,
                                       std::vector<AttackData>& attackDatas, int fromEventId) {
    return CastSkill(animEventId, std::move(skill), itemUuid, attackDatas, fromEventId, false);
}

// Runs one skill use from start to end: prepare, choose the summon cell, collect targets, strike
// each, then spawn effects. The steps hand their results on through the SkillCast, so their order
// matters. The return value is false on every path; callers learn the outcome from attackDatas.
bool MyControllerMono::CastSkill(int animEventId, std::shared_ptr<BaseSkill> skill, const std::string& itemUuid,
                                 std::vector<AttackData>& attackDatas, int fromEventId, bool passiveCast) {
    // Cleared before the first early return, so a refused cast leaves no records of an earlier use
    // behind.
    attackDatas.clear();
    if (!skill) {
        engine::Log::Error("ExcuteBaseSkill BaseSkill By Id [{0}]", 0);
        return false;
    }
    engine::Log::Error("ExcuteBaseSkill BaseSkill By Id [{0}]", skill->Id);
    SkillCast cast;
    // The cast holds the skill from here on, whatever its other owners do during the execution.
    cast.skill = std::move(skill);
    if (!PrepareCast(cast, animEventId, itemUuid, fromEventId, passiveCast)) return false;
    FindSummonCell(cast);
    // Has to run before AddSpatter, which extends the target list and searches around its members.
    FindTargets(cast);
    AddSpatter(cast);
    // Read once before the first strike, so a buff or event set off by one strike cannot change
    // who takes the next one or where the shots go. Skills that deal no damage are not redirected.
    cast.redirect = std::dynamic_pointer_cast<DamgeSkill>(cast.skill)
                        ? LiveValue(cast.self, AttrConstan::AttackTargetChangeToSelf)
                        : 0;

    // A recovery skill aimed at a tile may hit nobody and still act on the ground: its special
    // effect then gets a null victim and the tile in the record. attackDatas stays empty in that
    // case.
    if (cast.targets.empty()) {
        const auto recovery = std::dynamic_pointer_cast<RecoverySkill>(cast.skill);
        if (recovery && cast.range && cast.range->TargetIsTile() && cast.hasSelectedTile) {
            AttackData record = cast.templateRecord;
            record.tile = cast.selectedTile;
            recovery->ExecuteSpecialEffect(cast.self, nullptr, record);
        }
    } else {
        // Sized up front so that record i belongs to target i. A target that is null or stopped by
        // a hit limit keeps its default record, and the others do not move up.
        attackDatas.assign(cast.targets.size(), AttackData{});
        for (std::size_t i = 0; i < cast.targets.size(); ++i)
            StrikeTarget(cast, i, attackDatas);
    }
    // Not tied to having targets: effects on the caster, on tiles or at the aim point are spawned
    // after an empty use as well.
    if (cast.allowSpawn) SpawnSkillUseDatas(cast);
    return false;
}

// Fills the parts of the cast that the later steps read and returns false when the use must not
// happen. The caster's unit and the range may still be null after a true result, which is why
// later steps test the range before reading it.
bool MyControllerMono::PrepareCast(SkillCast& cast, int animEventId, const std::string& itemUuid, int fromEventId,
                                   bool passiveCast) {
    const std::shared_ptr<BaseSkill>& skill = cast.skill;
    // This refuses skills of the passive class even when they come through UseSkillByPassive; the
    // flag lifts only the need for a card.
    if (std::dynamic_pointer_cast<PassiveSkill>(skill)) {
        engine::Log::Error("PassiveSkill NotAllow Execute. Skill Id Is [{0}], ItemUuid Is [{1}]", skill->SkillId,
                           itemUuid);
        return false;
    }
    skill->unitObjId = instanceID;
    auto* data = DataManager::Instance();
    cast.animEventId = animEventId;
    cast.itemUuid = itemUuid;
    cast.self = data ? data->GetUnitAtRuntime(instanceID) : nullptr;
    cast.card = CardManager::GetCardAtRuntime(instanceID, itemUuid);
    // A passive skill fires from an equipment or from nothing: it goes on without a card.
    if (!cast.card && !passiveCast) return false;
    cast.range = data ? data->GetSkillRange(skill->RangId) : nullptr;

    auto* select = SelectUnitManager::Instance();
    // The selection can be something other than a tile. The cast to the tile type then gives null
    // and the selected cell is not filled in.
    if (const auto* tile = select ? dynamic_cast<const GridTileMono*>(select->targetMono.get()) : nullptr) {
        cast.hasSelectedTile = true;
        cast.selectedTile = {tile->x, tile->y};
    }

    // The fields shared by all targets of this use. Each strike starts from its own copy and adds
    // what belongs to its target.
    cast.templateRecord.fromEventId = fromEventId;
    cast.templateRecord.attackerId = instanceID;
    cast.templateRecord.itemUuid = itemUuid;
    cast.templateRecord.itemId = cast.card ? cast.card->Id : 0;
    return true;
}

// Does nothing for other skills. For a summon it settles both whether anything may be spawned and
// on which cell the summon will stand.
void MyControllerMono::FindSummonCell(SkillCast& cast) {
    const auto summon = std::dynamic_pointer_cast<SummonSkill>(cast.skill);
    if (!summon) return;
    PublicDataManager::PlayAudioClip(kSummonSound);
    // When summoning is not allowed, the spawning step of the whole cast is skipped, not just the
    // summon itself.
    cast.allowSpawn = summon->AllowSummon();
    const bool tileRange = cast.range && cast.range->TargetIsTile();
    // An enemy's own choice of cell comes first, and a selected tile, if there is one, replaces it
    // just below.
    if (tileRange && IsEnemyController()) cast.summonCell = summonPoint;
    if (tileRange && cast.hasSelectedTile) {
        cast.summonCell = cast.selectedTile;
    } else if (cast.range && cast.range->Type == TargetType::Slef && unitPathFinding &&
               !unitPathFinding->positions.empty()) {
        // A summon cast on oneself starts on the first cell the caster occupies.
        cast.summonCell = unitPathFinding->positions.front();
    } else {
        engine::Log::Error("ExcuteBaseSkill SummonSkill summmonPosition Is Error By Id [{0}]", cast.skill->Id);
    }
}

void MyControllerMono::FindTargets(SkillCast& cast) {
    float cardRange = 0;
    int rangeOffset = 0;
    if (cast.card) {
        // A copy, so that whatever the card does with the record stays out of the template used
        // for the strikes.
        AttackData record = cast.templateRecord;
        cast.card->GetAttrValue(AttrConstan::Card_Range, cardRange, record, false);
        // The difference between the card's range and the skill's own radius: a card range of 5
        // with a radius of 3 gives 2. Without a card the offset stays 0 and the skill's own range
        // applies.
        rangeOffset = combat::Truncate(cardRange - (cast.range ? cast.range->Radius : 0.0f));
    }
    // Also supplies the attack position, so the turn below has to come after it. A null result
    // leaves the target list empty.
    auto targets = cast.skill->GetTargets(cast.self, cast.attackPosition, rangeOffset);
    if (targets) cast.targets = std::move(*targets);
    // The caster turns before the strikes because StrikeTarget compares its facing with the
    // target's to decide whether it stands behind.
    LookAt(transform(), cast.attackPosition);

    auto* data = DataManager::Instance();
    cast.event = data ? data->GetAnimEventById(cast.animEventId) : nullptr;
    // Taken once for the use; it selects the effect records to spawn and becomes the hit index of
    // the shots.
    cast.stop = collisionManager ? collisionManager->GetStopTimes() : 0;
}

// Adds further targets to a damaging skill in two steps, first enemies around the caster, then
// units around the targets. Added units are struck like the chosen ones and count in targetCount.
void MyControllerMono::AddSpatter(SkillCast& cast) const {
    if (!std::dynamic_pointer_cast<DamgeSkill>(cast.skill)) return;
    const float aroundSelf = LiveValue(cast.self, AttrConstan::SputteringBySelf);
    if (aroundSelf > 0)
        AppendUnits(cast.targets, SqGrid::GetEnemiesCountByRound(instanceID, combat::Truncate(aroundSelf)));

    float aroundTargets = 0;
    UnitGeneralCalculation::GetAttrValueBySkillAction(SkillAction::SputteringOnTarget, cast.self, cast.skill->SkillId,
                                                      aroundTargets);
    if (aroundTargets <= 0) return;
    std::vector<int> gathered;
    // Includes the enemies just added around the caster. The units found below are appended only
    // after the loop, so they do not spread the spatter further. With targets A and B, where A has
    // B and C nearby and B has A and C, the gathered ids are B, C, A and only C is new.
    const UnitList current = cast.targets;
    for (const auto& target : current) {
        if (!target) continue;
        for (const int id : SqGrid::GetAlliesCountByRound(target->objInstanceId, combat::Truncate(aroundTargets))) {
            if (std::find(gathered.begin(), gathered.end(), id) == gathered.end()) gathered.push_back(id);
        }
    }
    AppendUnits(cast.targets, gathered);
}

// Builds the record of one target and passes it to the road for the skill's kind. Null targets are
// skipped.
void MyControllerMono::StrikeTarget(SkillCast& cast, std::size_t index, std::vector<AttackData>& attackDatas) {
    const auto target = cast.targets[index];
    if (!target) return;
    // Owning references: a strike may kill the target, which leaves the registry while the road goes on.
    const engine::Handle<MyControllerMono> targetMono(PublicDataManager::FindController(target->objInstanceId));
    AttackData record = cast.templateRecord;
    bool isBlock = false;
    if (targetMono) {
        isBlock = targetMono->IsBlock(Position());
        targetMono->GetPositionAndDir(record.targetPosition, record.targetDir);
        // With forward vectors of length 1 this is the cosine of the angle between the two
        // facings: 1 when both look the same way, 0 at a right angle, -1 face to face. The limit
        // of 0.35 is passed when the facings differ by less than about 69.5 degrees.
        const float dot = glm::dot(transform().forward(), targetMono->transform().forward());
        engine::Log::Info("dot is {0}", dot);
        record.meBehindTarget = dot > kBehindDot;
        record.distance = unitPathFinding && targetMono->unitPathFinding
                              ? CommonUtil::Distance(unitPathFinding->positions, targetMono->unitPathFinding->positions)
                              : CommonUtil::Distance(std::vector<glm::ivec2>{}, std::vector<glm::ivec2>{});
    }
    // Redirection swaps only who takes the strike. Block, position, direction, distance and the
    // behind test above are still measured against the original target.
    const bool redirected = cast.redirect > 0;
    const auto victim = redirected ? cast.self : target;
    const engine::Handle<MyControllerMono> victimMono =
        redirected ? engine::Handle<MyControllerMono>(this) : targetMono;
    record.victimerId = redirected ? instanceID : target->objInstanceId;
    record.targetCount = static_cast<int>(cast.targets.size());
    record.block = isBlock;
    record.attackPosition = cast.attackPosition;

    const auto damage = std::dynamic_pointer_cast<DamgeSkill>(cast.skill);
    // Damage skills that work by projectile are not computed here. They fall to the last branch,
    // which stores the plain record, and their shots leave later from SpawnSkillUseDatas.
    if (damage && !damage->IsBullet) {
        HitRoad road{index, target->objInstanceId, victim, victimMono, isBlock};
        DamageRoad(cast, road, record, attackDatas);
    } else if (std::dynamic_pointer_cast<RecoverySkill>(cast.skill)) {
        HitRoad road{index, target->objInstanceId, victim, victimMono, isBlock};
        RecoveryRoad(cast, road, record, attackDatas);
    } else {
        attackDatas[index] = record;
    }
}

// Deals one hit, unless the animation's limits for this victim are used up. Limits are checked
// first, then the damage is computed and counted, then buffs, reactions and events follow.
void MyControllerMono::DamageRoad(SkillCast& cast, const HitRoad& road, AttackData record,
                                  std::vector<AttackData>& attackDatas) {
    auto* counters = collisionManager.get();
    // The counts are kept per victim on the caster's collision manager. Redirected strikes all
    // name the caster, so they share one count: with an ActionMaxHit of 2 and three targets, the
    // third strike finds 2 and is dropped. Without a manager both counts are 0.
    const int hitCount = counters ? counters->FindActionHitCount(record.victimerId) : 0;
    const int partHitCount = counters ? counters->FindActionPartHitCount(record.victimerId) : 0;
    const AttackAnimEvent* event = cast.event.get();
    if (!event) {
        engine::Log::Error("Cannot find AttackAnimEvent By Id  [{0}]", cast.animEventId);
    } else {
        if (event->ActionMaxHit == 0)
            engine::Log::Error("ActionMaxHit Is 0 Of AttackAnimEvent By Id:{0}", cast.animEventId);
        if (event->MaxHit == 0) engine::Log::Error("MaxHit Is 0 Of AttackAnimEvent By Id:{0}", cast.animEventId);
        // A limit of 0 means no limit. With a limit of 3, the hits that find 0, 1 and 2 go through
        // and the one that finds 3 ends here, leaving its record at the default.
        if (event->ActionMaxHit >= 1 && hitCount >= event->ActionMaxHit) {
            engine::Log::Info("BaseWeaponTrigger actionHitCount > ActionMaxHit");
            return;
        }
        if (event->MaxHit >= 1 && partHitCount >= event->MaxHit) {
            engine::Log::Info("BaseWeaponTrigger actionPartHitCount > PartMaxHit");
            return;
        }
    }

    // Zero-based: the first hit on a victim carries 0.
    record.hitIndex = hitCount;
    const AttackData completed = UnitGeneralCalculation::ComputeDamgeData(record, cast.skill);
    // Counted before buffs, OnHit and events run, so anything they set off already sees this hit
    // in the counts.
    if (counters) {
        counters->AddActionHitCount(completed.victimerId, hitCount + 1);
        counters->AddActionPartHitCount(completed.victimerId, partHitCount + 1);
    }

    // Buffs and the special effect belong to the final hit of a limited series: with ActionMaxHit
    // 3 only the hit that finds 2 qualifies. With no event or no limit there is no final hit to
    // wait for, so each hit qualifies.
    const bool lastAllowedHit = !event || event->ActionMaxHit == 0 || hitCount + 1 >= event->ActionMaxHit;
    if (lastAllowedHit) {
        cast.skill->TransmitBuff(cast.self, road.victim, completed, 1);
        if (const auto damage = std::dynamic_pointer_cast<DamgeSkill>(cast.skill)) {
            damage->ExecuteSpecialEffect(cast.self, road.victim, completed);
        }
        if (cast.skill->SkillId == kVortexSkillId && road.victim && LiveValue(cast.self, AttrConstan::Vortex) > 0) {
            road.victim->SetDelayById(kVortexBuffId, 1);
        }
        UnitGeneralCalculation::TriggrEventBuff(cast.self, AttrConstan::Event_DamgeSkillDone, completed);
    }

    const auto damage = std::dynamic_pointer_cast<DamgeSkill>(cast.skill);
    const int stopTimes = counters ? counters->GetStopTimes() : cast.stop;
    const HitInfo hitInfo =
        MakeHitInfo(road, cast, damage ? static_cast<HitType>(damage->GetHitType(stopTimes)) : HitType::Twinkle);
    if (auto* victimMono = road.victimMono.get()) {
        victimMono->OnHit(hitInfo);
        // The handle is tested again after each call, since the reaction to a hit may remove the
        // victim's controller.
        if (road.victimMono) ShowTargetEffects(*road.victimMono);
        if (road.victimMono) ShowHitTargetEffects(*road.victimMono);
    }
    // Raised for each hit that passed the limits, whereas the Done event above is raised only on a
    // last allowed hit.
    UnitGeneralCalculation::TriggrEventBuff(cast.self, AttrConstan::Event_DamgeSkillOnce, completed);
    attackDatas[road.index] = completed;
}

// Unlike the damage road it neither checks nor raises hit counts, so recovery is not held back by
// the animation's limits.
void MyControllerMono::RecoveryRoad(SkillCast& cast, const HitRoad& road, AttackData record,
                                    std::vector<AttackData>& attackDatas) {
    const AttackData completed = UnitGeneralCalculation::ComputeRecoveryData(std::move(record), cast.skill, true, true);
    cast.skill->TransmitBuff(cast.self, road.victim, completed, 1);
    // Applies to Power cards only; otherwise 0 adds nothing to the transmission above. A value of
    // 1.5 adds two, making three in all.
    const float doubling =
        cast.card && cast.card->CT == CardType::Power ? LiveValue(cast.self, AttrConstan::PoswerCardDouble) : 0;
    // A doubling value v adds ceil(v) more transmissions.
    for (int n = 1; static_cast<float>(n - 1) < doubling; ++n)
        cast.skill->TransmitBuff(cast.self, road.victim, completed, 1);
    if (const auto recovery = std::dynamic_pointer_cast<RecoverySkill>(cast.skill)) {
        recovery->ExecuteSpecialEffect(cast.self, road.victim, completed);
    }
    if (auto* victimMono = road.victimMono.get()) {
        ShowTargetEffects(*victimMono);
        // The victim plays a hit reaction only when hit effects are waiting to be shown; otherwise
        // it just gets its target effects.
        if (!tempHitTargetDatas.empty()) {
            victimMono->OnHit(MakeHitInfo(road, cast, HitType::Tap));
            if (road.victimMono) ShowHitTargetEffects(*road.victimMono);
        }
    }
    attackDatas[road.index] = completed;
}

MyControllerMono::HitInfo MyControllerMono::MakeHitInfo(const HitRoad& road, const SkillCast& cast,
                                                        HitType hitType) const {
    HitInfo hitInfo;
    hitInfo.attackerId = instanceID;
    // The target of this index, also when the damage was turned onto the caster.
    hitInfo.victimerId = road.targetId;
    hitInfo.skillUniqueId = cast.skill->uniqueId;
    hitInfo.attackPoint = cast.attackPosition;
    hitInfo.isNomalAttack = false;
    hitInfo.hitType = hitType;
    hitInfo.isBlock = road.isBlock;
    hitInfo.isParry = false;
    return hitInfo;
}

// Asks for the object's actual class at run time, so it also holds for classes derived from the
// enemy controller.
bool MyControllerMono::IsEnemyController() const {
    return dynamic_cast<const EnemyCharacterController*>(this) != nullptr;
}
