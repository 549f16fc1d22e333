/*
 * Picks, for one attacker, the hero it should go for and returns that hero's object id, or 0 when
 * there is none. The scored choice measures the attacker once, then rates each hero by the attack
 * left after walking up, the hero's block and, for a long reach, the distance; the simple choice
 * compares distances alone. Both walk the heroes in registry order and replace the leader only on
 * a strict improvement, so ties go to the earlier hero. Only the scored choice writes to the
 * shared selectDict, which the turn loop empties when the enemies' turn ends.
 */
#include "battle/TargetManager.h"

#include <atomic>
#include <cmath>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/UnitPathFinding.h"
#include "combat/AttackData.h"
#include "combat/BaseUnit.h"
#include "combat/UnitGeneralCalculation.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"

namespace {

// The success flag is dropped, so an attribute that the lookup leaves unwritten reads as 0.
float Live(int unitObjId, int attrId) {
    float value = 0;
    UnitGeneralCalculation::GetAttrValue(unitObjId, attrId, value, 0, ValueChannel::Stat);
    return value;
}

// Gives a copy of the cells; a unit without path finding yields an empty list, so check before
// taking the first cell.
std::vector<glm::ivec2> CellsOf(const MyControllerMono& mono) {
    return mono.unitPathFinding ? mono.unitPathFinding->positions : std::vector<glm::ivec2>{};
}

// The heroes of the registry, in its order, that have a scene object.
std::vector<MyControllerMono*> HeroMonos() {
    std::vector<MyControllerMono*> heroes;
    auto* data = DataManager::Instance();
    const auto units = data ? data->GetUnitsAtRuntime() : nullptr;
    if (!units) return heroes;
    for (const auto& unit : *units) {
        if (!std::dynamic_pointer_cast<PlayerUnit>(unit)) continue;
        if (auto* mono = PublicDataManager::FindController(unit->objInstanceId)) heroes.push_back(mono);
    }
    return heroes;
}

// What the attacker brings to a choice.
struct Attacker {
    int id = 0;
    std::vector<glm::ivec2> cells;
    UnitPathFinding* walker = nullptr;
    float actionPoints = 0;
    float threat = 0;
    float reach = 1;
    float threatRate = 0;
    float defenseRate = 0;
};

// Needs a live DataManager. TrySelectTarget calls it only after HeroMonos found a hero, which
// already proves there is one.
Attacker Measure(int attackerId, MyControllerMono& mono) {
    Attacker attacker;
    attacker.id = attackerId;
    attacker.cells = CellsOf(mono);
    attacker.walker = mono.unitPathFinding.get();
    attacker.actionPoints = Live(attackerId, AttrConstan::ActionPoint);
    attacker.threat = Live(attackerId, AttrConstan::Threat);
    auto* data = DataManager::Instance();
    float bonus = 0;
    if (const auto unit = data->GetUnitAtRuntime(attackerId)) {
        UnitGeneralCalculation::GetCardBuffAttrValue(unit, nullptr, AttrConstan::Card_Range, bonus, false,
                                                     AttackData{});
    }
    const float range = Live(attackerId, AttrConstan::Range) + bonus + Live(attackerId, AttrConstan::Card_Range);
    // The floor of 1 keeps a neighbouring hero in reach even when the attributes add up to 0 or
    // less.
    attacker.reach = std::max(range, 1.0f);
    attacker.threatRate = data->selectLevelConf.aIConf.threatRate;
    attacker.defenseRate = data->selectLevelConf.aIConf.defenseRate;
    return attacker;
}

// Kill mark, or what the attack would be worth against the hero's block, less a penalty for distance when the
// attacker fights from afar.
float Score(const Attacker& attacker, float attack, float block, float hp, int distance) {
    // An attack of 12 against block 4 brings down a hero with 8 hp or less. This returns before
    // the distance penalty, so all heroes that can be brought down start level.
    if (hp <= attack - block) return TargetManager::kKillMark;
    float score = attacker.threatRate * attack - attacker.defenseRate * block;
    if (attacker.reach > 2) score -= (attacker.threatRate + 1) * attacker.threat * static_cast<float>(distance);
    return score;
}

// The action points the approach along the path costs.
float ApproachCost(const Attacker& attacker, std::vector<MapNode*>& path, const std::vector<glm::ivec2>& heroCells) {
    int steps = static_cast<int>(path.size());
    // Cuts the caller's path at the first cell from which the hero is within reach; if no cell
    // qualifies, it stays whole. With reach 3 and the ninth cell the first to qualify, 9 cells
    // remain and 9 - 3 = 6 steps are charged, which costs 2 points.
    if (attacker.reach > 1) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            const glm::ivec2 cell(path[i]->X, path[i]->Y);
            if (static_cast<float>(CommonUtil::Distance(heroCells, cell)) > attacker.reach) continue;
            path.resize(i + 1);
            break;
        }
        steps = static_cast<int>(static_cast<float>(path.size()) - attacker.reach);
    }
    // Below 4 steps, negative counts included, the cost is 1; from there each started group of 3
    // costs a point, so 4 steps cost 2 and 7 cost 3.
    return steps < 4 ? 1.0f : std::ceil(static_cast<float>(steps) / 3.0f);
}

}  // namespace

TargetManager& TargetManager::Instance() {
    static std::atomic<TargetManager*> instance{nullptr};
    static std::mutex obj;
    // The acquire load pairs with the release store below, so a thread that sees the pointer also
    // sees the finished object. Under the lock a relaxed load is enough.
    if (TargetManager* made = instance.load(std::memory_order_acquire)) return *made;
    std::lock_guard lock(obj);
    if (!instance.load(std::memory_order_relaxed)) {
        static TargetManager single;
        instance.store(&single, std::memory_order_release);
    }
    return *instance.load(std::memory_order_relaxed);
}

int TargetManager::TrySelectTarget(int attackerId) {
    auto* attacker = PublicDataManager::FindController(attackerId);
    if (!attacker) return 0;
    const auto own = CellsOf(*attacker);
    int chosen = 0;
    int nearest = 0;
    for (auto* hero : HeroMonos()) {
        const int distance = CommonUtil::Distance(CellsOf(*hero), own);
        // The first hero is taken at whatever distance. With distances 5, 3 and 3 the second hero
        // wins.
        if (chosen != 0 && distance >= nearest) continue;
        chosen = hero->instanceID;
        nearest = distance;
    }
    return chosen;
}

int TargetManager::TrySelectTarget(int attackerId, std::optional<std::vector<MapNode*>>& tempPath) {
    // Emptied first, so an early return cannot leave a path from an earlier decision behind.
    tempPath.reset();
    auto* mono = PublicDataManager::FindController(attackerId);
    if (!mono) return 0;
    const auto heroes = HeroMonos();
    if (heroes.empty()) return 0;
    const Attacker attacker = Measure(attackerId, *mono);
    int chosen = 0;
    float best = 0;
    std::optional<std::vector<MapNode*>> chosenPath;
    for (auto* hero : heroes) {
        const int heroId = hero->instanceID;
        const auto heroCells = CellsOf(*hero);
        const int distance = CommonUtil::Distance(heroCells, attacker.cells);
        const float block = Live(heroId, AttrConstan::DefensePhy);
        const float hp = Live(heroId, AttrConstan::HP);
        float score = 0;
        std::optional<std::vector<MapNode*>> kept;
        if (static_cast<float>(distance) <= attacker.reach) {
            score = Score(attacker, attacker.actionPoints * attacker.threat, block, hp, distance);
        } else {
            if (!attacker.walker || heroCells.empty()) continue;
            auto path = attacker.walker->GetPathToTarget(heroCells.front().x, heroCells.front().y, false, true);
            // A hero with no way to it gets no score at all.
            if (!path) continue;
            const float cost = ApproachCost(attacker, *path, heroCells);
            // With 3 points, cost 1 and threat 5 the attack counts as 10 instead of 15.
            score = Score(attacker, (attacker.actionPoints - cost) * attacker.threat, block, hp, distance);
            kept = std::move(path);
        }
        const auto around = SqGrid::GetEnemiesCountByRound(heroId, 1);
        // The bonus goes to a hero that the attacker and at least one other unit already stand
        // next to. It also separates heroes that share the kill mark.
        if (around.size() >= 2 && std::find(around.begin(), around.end(), attackerId) != around.end()) {
            score += attacker.threat;
        }
        // Scores can be negative, so the first hero is recognised by `chosen`, not by `best`. The
        // path moves along with the choice and therefore belongs to the chosen hero.
        if (chosen != 0 && score <= best) continue;
        chosen = heroId;
        best = score;
        chosenPath = std::move(kept);
    }
    if (chosen == 0) return 0;
    tempPath = std::move(chosenPath);
    AddTarget(attackerId, chosen);
    return chosen;
}

void TargetManager::AddTarget(int attackerId, int targetId) {
    auto& counts = selectDict[targetId];
    // Counts decisions, not enemies: one enemy that settles on the same hero three times adds 3.
    counts[attackerId] += 1;
}

void TargetManager::CleanSelectDict() {
    selectDict.clear();
}
