/*
 * Runs the life of summons on the board and the actions of object and location summons. Init ties
 * a summon to its master, registers it under its instance id and sets its end: by elapsed seconds
 * in Action games, by round number otherwise. ObjSummon::UseSkill gathers targets around the
 * summon's cell, widens them with splash, applies the skill to each and then checks whether the
 * end round has come. Awake must precede Init, because Init registers with the id Awake stores.
 * Over unregisters the summon and hands its object back to the pool.
 */
#include "combat/summons/BaseSummon.h"

#include <algorithm>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/SqGrid.h"
#include "battle/TurnBaseAnalyzeManager.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/SkillRange.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/Constant.h"
#include "data/DataManager.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/world/object.h"
#include "engine/world/pool.h"
#include "engine/world/transform.h"
#include "scene/SpawnTools.h"

namespace {

constexpr float kEffectSeconds = 5.0f;
constexpr int kMostEntriesPerUnit = 2;

int CurrentRound() {
    const auto* turns = TurnBaseAnalyzeManager::Instance();
    return turns ? turns->round : 0;
}

// A null unit counts as no hero, so the side tests below check the master for null separately.
bool IsHero(const std::shared_ptr<BaseUnit>& unit) {
    return std::dynamic_pointer_cast<PlayerUnit>(unit) != nullptr;
}

}  // namespace

// ---- Life

void BaseSummon::Awake() {
    objInstanceId = GetInstanceID();
}

void BaseSummon::Init(int newMasterObjId, const std::shared_ptr<Card>&, const std::shared_ptr<SummonSkill>& summonSkill,
                      glm::ivec2 summonPosition) {
    auto* data = DataManager::Instance();
    // The master may stay null; later steps have to cope with that, as BaseUpdate and
    // LocationSummon::UseSkill do by returning early.
    master = data ? data->GetUnitAtRuntime(newMasterObjId) : nullptr;
    masterObjId = newMasterObjId;
    dur = summonSkill ? summonSkill->LiveDur : 0;
    startTime = combat::GameTime();
    PublicDataManager::AddSummonAtRuntime(objInstanceId, *this);
    if (combat::CurrentGameType() != GameType::Action) {
        float rate = 0;
        float add = 0;
        const int skillId = summonSkill ? summonSkill->SkillId : 0;
        UnitGeneralCalculation::GetAttrValueBySkillAction(SkillAction::SummonTimeRate, master, skillId, rate);
        UnitGeneralCalculation::GetAttrValueBySkillAction(SkillAction::SummonTimeAdd, master, skillId, add);
        position = summonPosition;
        // The rate scales the base duration and the flat bonus is added unscaled. With dur 2, rate
        // 0.5 and add 1 in round 5, the summon lasts 1 + 2 * 1.5 = 4 rounds, so endRound is 9.
        endRound = CurrentRound() + combat::Truncate(add + dur * (1 + rate));
        glm::vec3 place = SqGrid::GetPhyPosition(position.x, position.y);
        // Keeps the object's own height; the grid decides x and z alone.
        place.y = transform().position().y;
        transform().SetPosition(place);
    }
    engine::Log::Info("BaseSummon Init objInstanceId is [{0}]", objInstanceId);
}

// Does nothing outside Action games, so there neither the timer nor BaseUpdate runs, and an object
// summon ends through TryOver instead.
void BaseSummon::Update() {
    if (combat::CurrentGameType() != GameType::Action) return;
    // A dur of 0 never times out. Over sets startTime to 0, which keeps this test from ending the
    // summon again on each frame until the object is despawned.
    if (dur > 0 && startTime > 0 && combat::GameTime() - startTime >= dur) {
        Over(0, 0.1f);
        return;
    }
    BaseUpdate();
}

void BaseSummon::Over(int, float waitTime) {
    engine::Log::Info("{0} is over", gameObject().name());
    PublicDataManager::DelSummonAtRuntime(objInstanceId);
    startTime = 0;
    SpawnTools::DeSpawn(SpawnTools::GetRealTemplateName(gameObject()), gameObject(), waitTime);
}

// ---- Shared steps

bool BaseSummon::MasterValue(int attrId, float& value) const {
    // Zeroed first, so a lookup that writes nothing leaves 0 and not the caller's old value.
    value = 0;
    return UnitGeneralCalculation::GetAttrValue(master, attrId, value, 0, ValueChannel::Stat);
}

std::shared_ptr<BaseSkill> BaseSummon::FetchSkill(int skillId, int skillLv) {
    auto* data = DataManager::Instance();
    return data ? data->GetBaseSkillBySkillId(skillId, skillLv < 2 ? 1 : skillLv, true) : nullptr;
}

void BaseSummon::SpawnTemplates(const std::vector<engine::Handle<engine::Object>>& templates, glm::vec3 at,
                                float scale) const {
    for (const auto& handle : templates) {
        auto* effect = handle.get();
        if (!effect) continue;
        auto* pool = SpawnTools::Spawn(*effect);
        auto* copy = pool ? pool->Spawn(at, effect->transform().rotation()) : nullptr;
        if (!copy) continue;
        // Multiplies the template's own scale, so a factor of 1 keeps its authored size.
        copy->transform().SetLocalScale(effect->transform().localScale() * scale);
        pool->Despawn(*copy, kEffectSeconds);
    }
}

// Looks around the summon's cell, not the master's. Sides are told by whether unit and master are
// both heroes or both not; without a master, the teammate and enemy types match nobody.
std::vector<std::shared_ptr<BaseUnit>> BaseSummon::GetTargetsBySummon(const SkillRange& skillRange) const {
    std::vector<std::shared_ptr<BaseUnit>> targets;
    auto* data = DataManager::Instance();
    if (!data) return targets;
    // Takes whoever stands on the summon's own cell, ignoring Radius and Count.
    if (skillRange.Type == TargetType::Slef) {
        const auto* node = SqGrid::GetMapNode(position.x, position.y);
        if (node && node->HashUnit()) {
            if (auto unit = data->GetUnitAtRuntime(node->UnitId)) targets.push_back(std::move(unit));
        }
        return targets;
    }
    std::vector<MapNode*> nodes;
    SqGrid::GetHasUnitNode(position, combat::Truncate(skillRange.Radius), nodes);
    engine::OrderedMap<int, int> listed;
    const bool masterIsHero = IsHero(master);
    for (const auto* node : nodes) {
        auto unit = data->GetUnitAtRuntime(node->UnitId);
        if (!unit) continue;
        int& count = listed[node->UnitId];
        // A unit found on several nodes is listed at most twice: one on four nodes gets two
        // entries, and the skill is then applied to it twice.
        if (++count > kMostEntriesPerUnit) continue;
        bool keep = false;
        switch (skillRange.Type) {
            case TargetType::Teammate:
            case TargetType::TeammateNoMe:
                keep = master && IsHero(unit) == masterIsHero;
                break;
            case TargetType::Enemy:
                keep = master && IsHero(unit) != masterIsHero;
                break;
            case TargetType::Anybody:
                keep = true;
                break;
            default:
                break;
        }
        if (keep) targets.push_back(std::move(unit));
    }
    // Removes all of the master's entries before the cut to Count, so the master cannot take up a
    // place.
    if (skillRange.Type == TargetType::TeammateNoMe) std::erase(targets, master);
    if (skillRange.Count <= 0) return {};
    CommonUtil::GetRandomListByMax(targets, skillRange.Count);
    return targets;
}

// ---- Object summons

void ObjSummon::UseSkill(const std::shared_ptr<BaseUnit>&) {
    const auto skill = FetchSkill(skillId, skillLv);
    if (!skill) {
        engine::Log::Error("ObjSummon UseSkill BaseSkill Is Null By Id [{0}]", skillId);
        TryOver();
        return;
    }
    auto* data = DataManager::Instance();
    const auto range = data ? data->GetSkillRange(skill->RangId) : nullptr;
    if (!range) {
        engine::Log::Error("ObjSummon UseSkill SkillRange Is Null By Id [{0}]", skill->RangId);
        TryOver();
        return;
    }
    auto targets = GetTargetsBySummon(*range);
    if (targets.empty()) {
        const glm::vec3 here = transform().position();
        SpawnTemplates(templates, glm::vec3(here.x, 0.0f, here.z), 1.0f);
        TryOver();
        return;
    }
    // Must come before the count: two targets plus one splashed unit give each hit a targetCount
    // of 3. Targets without a controller are skipped below but still counted.
    AddSpatter(targets);
    const int count = static_cast<int>(targets.size());
    for (const auto& target : targets) {
        auto* mono = PublicDataManager::FindController(target->objInstanceId);
        if (!mono) {
            engine::Log::Error("MyControllerMono Is Null By Id [{0}]", target->objInstanceId);
            continue;
        }
        SpawnTemplates(templates, mono->transform().position(), 1.0f);
        ApplySkill(skill, target, count);
    }
    TryOver();
}

// Reads the splash radius in two steps: the skill names an attribute id, and the master's value of
// that attribute is the reach. If either lookup fails, the targets stay as they are.
void ObjSummon::AddSpatter(std::vector<std::shared_ptr<BaseUnit>>& targets) const {
    float reach = 0;
    int spatterId = 0;
    if (!AttrConstan::ActionBySkill(SkillAction::SputteringOnTarget, skillId, spatterId) ||
        !UnitGeneralCalculation::GetAttrValue(master, spatterId, reach, 0, ValueChannel::Stat)) {
        return;
    }
    std::vector<int> around;
    for (const auto& target : targets) {
        for (const int id : SqGrid::GetAlliesCountByRound(target->objInstanceId, combat::Truncate(reach))) {
            if (id != target->objInstanceId && !CommonUtil::Contains(around, id)) around.push_back(id);
        }
    }
    auto* data = DataManager::Instance();
    // The copy holds the targets from before splash. With A and B as targets and C near both,
    // around becomes B, C, A, and only C is added.
    const std::vector<std::shared_ptr<BaseUnit>> original = targets;
    for (const int id : around) {
        auto unit = data ? data->GetUnitAtRuntime(id) : nullptr;
        if (unit && !CommonUtil::Contains(original, unit)) targets.push_back(std::move(unit));
    }
}

void ObjSummon::ApplySkill(const std::shared_ptr<BaseSkill>& skill, const std::shared_ptr<BaseUnit>& target,
                           int targetCount) {
    AttackData record;
    record.attackerId = masterObjId;
    record.victimerId = target->objInstanceId;
    record.targetCount = targetCount;
    if (auto damage = std::dynamic_pointer_cast<DamgeSkill>(skill)) {
        const AttackData result = UnitGeneralCalculation::ComputeDamgeData(record, skill);
        damage->ExecuteSpecialEffect(master, target, result);
        skill->TransmitBuff(master, target, result, 1);
        PublicDataManager::FindHitEffectsAndShow(masterObjId, target->objInstanceId);
    } else if (auto recovery = std::dynamic_pointer_cast<RecoverySkill>(skill)) {
        if (const auto entries = recovery->Use(master, target, record)) {
            for (const auto& entry : *entries) {
                // Names and values are pushed in pairs, so equal indexes belong together; both
                // must be filled before ComputeAttrData reads the record.
                record.skillEffectAttrs.push_back(entry.attrName);
                record.skillEffectValues.push_back(entry.attrValue);
            }
        }
        const AttackData result = UnitGeneralCalculation::ComputeAttrData(record, 0, false, true, true);
        recovery->ExecuteSpecialEffect(master, target, result);
        skill->TransmitBuff(master, target, result, 1);
    }
}

void ObjSummon::BaseUpdate() {
    // Follow and FR behave alike here: the summon is set to the master's position plus an offset
    // along the world axes, without turning with the master.
    if (moveType == MoveType::None || !master) return;
    transform().SetPosition(master->position + offset);
}

void ObjSummon::TryOver() {
    // With endRound 9, a use in round 8 leaves the summon standing and one in round 9 or later
    // ends it. A dur of 0 keeps it without limit.
    if (dur > 0 && CurrentRound() >= endRound) Over(0, 2.0f);
}

// ---- Location summons

// A hero may not pass through the ground to its summon; any other master stops where ground or an air wall
// stands between.
void LocationSummon::UseSkill(const std::shared_ptr<BaseUnit>&) {
    if (!master) return;
    auto* masterMono = PublicDataManager::FindController(masterObjId);
    // Read before anything moves, since a swap later puts the summon on this spot.
    const glm::vec3 masterPosition = masterMono ? masterMono->Position() : master->position;
    const glm::vec3 summonPosition = transform().position();
    const auto& layers = Constant::Get();
    engine::RaycastHit hit;
    glm::vec3 destination = summonPosition;
    if (master->layer == layers.ILayer_Player) {
        const auto mask = static_cast<std::uint32_t>(layers.Mask_Ground);
        // A blocked hero leaves both master and summon where they are.
        if (engine::Physics::Linecast(masterPosition, summonPosition, hit, mask)) return;
    } else {
        const auto mask = static_cast<std::uint32_t>(layers.Mask_Ground | layers.Mask_AirWall);
        if (engine::Physics::Linecast(masterPosition, summonPosition, hit, mask)) destination = hit.point;
    }
    PublicDataManager::MonoSetPosition(masterObjId, destination);
    // The summon takes the master's old place even if the master was stopped short at a hit point;
    // with Goto it stays put.
    if (locationType == LocationType::Swap) transform().SetPosition(masterPosition);
}
