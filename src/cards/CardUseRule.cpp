// The enemy's card-use rules: whether to play a card now, and at whom or where.
#include "cards/CardUseRule.h"

#include <algorithm>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/SelectUnitManager.h"
#include "battle/SqGrid.h"
#include "battle/UnitPathFinding.h"
#include "cards/Card.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/CheckCondition.h"
#include "combat/SkillRange.h"
#include "combat/UnitGeneralCalculation.h"
#include "combat/summons/BaseSummon.h"
#include "data/AttrConstan.h"
#include "data/CommonUtil.h"
#include "data/DataManager.h"
#include "data/Tools.h"
#include "engine/core/log.h"

namespace {

using A = AttrConstan;

// Content ids whose cards are aimed by rules of their own.
constexpr int kBesideAHeroSkill = 5539;  // a free cell next to a hero
constexpr int kOwnCellTrapCard = 6509;   // a trap on the enemy's own cell
constexpr int kOwnCellTrapSkill = 5585;  // the trap that card lays
constexpr int kFleeCard = 6649;          // the free cell farthest from every hero
constexpr int kNoDistance = 999;

// Returns a copy of the cells the unit stands on. A unit without a footprint yields an empty list,
// so loops over it simply do nothing.
std::vector<glm::ivec2> CellsOf(const MyControllerMono& mono) {
    const auto* footprint = mono.unitPathFinding.get();
    return footprint ? footprint->positions : std::vector<glm::ivec2>{};
}

std::vector<MapNode*> NodesAround(const MyControllerMono& mono, int range) {
    const auto* footprint = mono.unitPathFinding.get();
    return footprint ? footprint->GetNodes(range) : std::vector<MapNode*>{};
}

// A cell without a node counts as occupied, so callers can ask about neighbours without checking
// the grid's edge first.
bool IsFree(int x, int y) {
    const auto* node = SqGrid::GetMapNode(x, y);
    return node && node->UnitId == MapNode::kFree;
}

// The touch input's target: a unit's scene object or a tile.
void Aim(BaseMono* target) {
    // A null target clears the field. Without a selection manager nothing is stored.
    auto* select = SelectUnitManager::Instance();
    if (!select) return;
    select->targetMono = target ? engine::Handle<BaseMono>(*target) : engine::Handle<BaseMono>();
}

// False means the cell has no tile and the previous target is untouched, so a caller can go on to
// try another cell.
bool AimAtTile(int x, int y) {
    auto* tile = SqGrid::GetGridTileMono(x, y);
    if (!tile) return false;
    Aim(tile);
    return true;
}

// A missing unit reads as 0, and so does an attribute that is not found.
float LiveOr0(const MyControllerMono* mono, int attrId) {
    float value = 0;
    if (mono) UnitGeneralCalculation::GetAttrValue(mono->instanceID, attrId, value, 0);
    return value;
}

// Orders the heroes as the rule asks; false when the rule wants the chosen target and there is none.
bool OrderCandidates(SortType order, const MyControllerMono& self, MyControllerMono* chosen, int targetId,
                     std::vector<MyControllerMono*>& playerMonos) {
    const auto by = [&](auto key, bool ascending) {
        // Sorting is stable and a descending order swaps the comparison instead of reversing the
        // list, so ties keep the caller's order. Heroes A, B, C with HP 30, 12, 30 become A, C, B
        // when sorted descending.
        std::stable_sort(playerMonos.begin(), playerMonos.end(), [&](MyControllerMono* a, MyControllerMono* b) {
            return ascending ? key(a) < key(b) : key(b) < key(a);
        });
    };
    const auto distance = [&](MyControllerMono* candidate) {
        // A null entry gets a distance of 999, which puts it last when the nearest come first and
        // first when the farthest do. Callers must still skip null entries.
        return candidate ? PublicDataManager::Distance(candidate->instanceID, self.instanceID) : kNoDistance;
    };
    const auto hp = [](MyControllerMono* candidate) { return LiveOr0(candidate, A::HP); };
    const auto defence = [](MyControllerMono* candidate) { return LiveOr0(candidate, A::DefensePhy); };
    switch (order) {
        case SortType::Recommend:
            // The caller's list is cut down to the chosen target. An id whose controller cannot be
            // found leaves the list empty and still answers true; the search for a fitting hero
            // then fails.
            if (targetId == 0) return false;
            playerMonos.clear();
            if (chosen) playerMonos.push_back(chosen);
            return true;
        case SortType::DistanceAsc:
            by(distance, true);
            return true;
        case SortType::DistanceDesc:
            by(distance, false);
            return true;
        case SortType::HpAsc:
            by(hp, true);
            return true;
        case SortType::HpDesc:
            by(hp, false);
            return true;
        case SortType::DefenceAsc:
            by(defence, true);
            return true;
        case SortType::DefenceDesc:
            by(defence, false);
            return true;
        default:
            return true;
    }
}

}  // namespace

bool CardUseRule::AllowUseCard(const std::shared_ptr<Card>& logicCard, const std::shared_ptr<BaseUnit>& unit,
                               int targetId) const {
    // A rule without conditions allows the card at once, even before the pointers are checked.
    if (ConditionIds.empty()) return true;
    if (!logicCard || !unit) return false;
    const auto& skill = logicCard->skill;
    float cardRange = 0;
    AttackData context;
    logicCard->GetAttrValue(A::Card_Range, cardRange, context, false);
    const auto* data = DataManager::Instance();
    const auto range = data && skill ? data->GetSkillRange(skill->RangId) : nullptr;
    int targetCount = 0;
    if (skill) {
        glm::vec3 position{0.0f};
        const auto targets =
            skill->GetTargets(unit, position, combat::Truncate(cardRange - (range ? range->Radius : 0)));
        targetCount = targets ? static_cast<int>(targets->size()) : 0;
    }
    // Each condition gets a fresh record, so what one check writes there does not reach the next.
    // The target count is worked out once above and shared.
    for (const int id : ConditionIds) {
        AttackData record;
        record.attackerId = unit->objInstanceId;
        record.victimerId = targetId;
        record.targetCount = targetCount;
        record.itemUuid = logicCard->itemUuid;
        record.itemId = logicCard->Id;
        record.skillId = skill ? skill->Id : 0;
        record.skillUniqueId = skill ? skill->uniqueId : 0;
        const auto condition = data ? data->GetAttrConditionById(id) : nullptr;
        // The tables name only conditions that exist; one that does not holds for nobody.
        if (!condition) engine::Log::Error("CardUseRule[{0}]'s Condition [{1}] can not found", Id, id);
        float result = 0;
        const bool holds = condition && condition->IsSuccess(unit->objInstanceId, targetId, result, record);
        // A single condition decides alone, whatever the rule's CT says.
        if (ConditionIds.size() == 1) return holds;
        // All stops at the first condition that fails and Arbitrarily at the first that holds.
        // Results of true then false refuse the card under All at the second check; false then
        // true allow it under Arbitrarily.
        if (CT == ConditionType::All && !holds) return false;
        if (CT == ConditionType::Arbitrarily && holds) return true;
    }
    // Coming this far means that nothing failed under All, or that nothing held under Arbitrarily.
    return CT == ConditionType::All;
}

// Works in two stages. A card with a rule is decided wholly inside the rule branch, which returns
// on each of its paths. A card without one is judged by launch type and target type, then by the
// summon and flee checks at the end. Yes for an Auto skill leaves the target field as it was.
bool CardUseRule::AllowUseCard(const std::shared_ptr<Card>& logicCard, MyControllerMono& mono,
                               const std::shared_ptr<BaseUnit>& unit, const SkillRange& skillRange, float cardRange,
                               float, std::vector<MyControllerMono*>& playerMonos, int targetId) {
    if (!logicCard) return false;
    const auto* grid = SqGrid::Instance();
    // The largest offset along either axis of the grid: a 10 by 8 grid gives 9. It serves as a
    // range that reaches across the whole grid.
    const int span = grid ? std::max(grid->width, grid->height) - 1 : 0;
    auto* chosen = PublicDataManager::FindController(targetId);
    const auto* data = DataManager::Instance();
    const auto rule = data ? data->GetCardUseRuleByCardId(logicCard->Id) : nullptr;
    const auto selfCells = CellsOf(mono);
    const auto distanceFromSelf = [&](int x, int y) { return CommonUtil::Distance(selfCells, glm::ivec2{x, y}); };

    if (rule) {
        if (!OrderCandidates(rule->ST, mono, chosen, targetId, playerMonos)) return false;
        // Asks the other overload whether the rule's conditions hold against this hero; null
        // entries fail.
        const auto passes = [&](MyControllerMono* candidate) {
            return candidate && rule->AllowUseCard(logicCard, unit, candidate->instanceID);
        };
        // The first pass looks for a free cell right beside a hero who passes, taking heroes in
        // the rule's order, and needs that cell within card range of the acting unit.
        if (logicCard->SkillId == kBesideAHeroSkill) {
            for (auto* candidate : playerMonos) {
                if (!passes(candidate)) continue;
                for (const auto* node : NodesAround(*candidate, 1)) {
                    if (node->UnitId == MapNode::kFree && distanceFromSelf(node->X, node->Y) <= cardRange &&
                        AimAtTile(node->X, node->Y)) {
                        return true;
                    }
                }
            }
            // Reached when no passing hero offered such a cell. This pass widens the search around
            // each hero to the whole grid, keeps the free cells within card range of the acting
            // unit, and records how far each lies from the hero.
            for (auto* candidate : playerMonos) {
                if (!passes(candidate)) continue;
                const auto candidateCells = CellsOf(*candidate);
                engine::OrderedMap<const MapNode*, int> reachable;
                for (const auto* node : NodesAround(*candidate, span)) {
                    if (node->UnitId != MapNode::kFree || distanceFromSelf(node->X, node->Y) > cardRange) continue;
                    reachable.insert_or_assign(node,
                                               CommonUtil::Distance(candidateCells, glm::ivec2{node->X, node->Y}));
                }
                if (reachable.empty()) continue;
                const auto* nearest = Tools::SortDictByDesc(reachable).begin()->first;
                if (AimAtTile(nearest->X, nearest->Y)) return true;
            }
            return false;
        }
        // The list is already in the rule's order, so the first hero who meets the conditions is
        // the target.
        const auto found = std::find_if(playerMonos.begin(), playerMonos.end(), passes);
        if (found == playerMonos.end()) return false;
        auto* candidate = *found;
        if (logicCard->Id == kOwnCellTrapCard) {
            if (selfCells.empty()) return false;
            const auto cell = selfCells[0];
            for (const int trapId : mono.GetTrapIds()) {
                // The cast yields null for a summon that is missing or not a trap, and such
                // entries are skipped. One matching trap already on the cell refuses the card, so
                // the enemy does not stack them.
                const auto* trap = dynamic_cast<TrapSummon*>(PublicDataManager::GetSummonAtRuntime(trapId));
                if (trap && trap->skillId == kOwnCellTrapSkill && trap->position == cell) return false;
            }
            return AimAtTile(cell.x, cell.y);
        }
        if (skillRange.LaunchType == LaunchType::Select && skillRange.TargetIsTile()) {
            for (const auto cell : CellsOf(*candidate)) {
                if (distanceFromSelf(cell.x, cell.y) < cardRange && AimAtTile(cell.x, cell.y)) return true;
            }
        }
        // Takes the hero's scene object as the target, also for a tile skill when the loop above
        // settled on none of the hero's cells.
        Aim(candidate);
        return true;
    }

    // A Select skill needs the chosen target within range. When that fails there is no return
    // here, so the summon and flee checks below still get their turn.
    if (skillRange.LaunchType == LaunchType::Select) {
        if (skillRange.Type == TargetType::TileEnemy && chosen) {
            for (const auto cell : CellsOf(*chosen)) {
                if (distanceFromSelf(cell.x, cell.y) <= cardRange && AimAtTile(cell.x, cell.y)) return true;
            }
        } else if (skillRange.Type == TargetType::Enemy && chosen &&
                   PublicDataManager::Distance(mono.instanceID, targetId) <= cardRange) {
            Aim(chosen);
            return true;
        }
    } else if (skillRange.LaunchType == LaunchType::Auto) {
        const int reach = combat::Truncate(cardRange);
        // An effect whose radius spans the grid reaches everyone from anywhere, so no search is
        // needed. With a span of 9, a radius of 9 is enough.
        if (skillRange.Radius >= static_cast<float>(span)) return true;
        switch (skillRange.Type) {
            case TargetType::Slef:
                return true;
            case TargetType::Teammate:
            case TargetType::TeammateNoMe:
                // An empty search does not refuse the card yet; it leaves the switch and goes on
                // to the checks below.
                if (!SqGrid::GetAlliesCountByRound(mono.instanceID, reach).empty()) return true;
                break;
            case TargetType::Enemy:
                if (!SqGrid::GetEnemiesCountByRound(mono.instanceID, reach).empty()) return true;
                break;
            default:
                break;
        }
    }

    const int reach = combat::Truncate(cardRange);
    if (logicCard->IsHaveCardFeature(CardFeature::Summon)) {
        // A 2 x 2 body needs the cell and its right, upper and upper-right neighbours free.
        auto cells = NodesAround(mono, reach);
        // Tries cells in random order without repeats. Each draw is removed from this local copy
        // of the list, so the loop ends after at most one try per cell.
        while (!cells.empty()) {
            const int at = CommonUtil::Random(static_cast<int>(cells.size()));
            const auto* node = cells[static_cast<std::size_t>(at)];
            cells.erase(cells.begin() + at);
            const int x = node->X;
            const int y = node->Y;
            // With the drawn cell at (4, 7), the cells (5, 7), (4, 8) and (5, 8) must be free as
            // well.
            if (node->UnitId == MapNode::kFree && IsFree(x + 1, y) && IsFree(x, y + 1) && IsFree(x + 1, y + 1) &&
                AimAtTile(x, y)) {
                return true;
            }
        }
    }
    if (logicCard->Id == kFleeCard) {
        const MapNode* farthest = nullptr;
        int farthestSum = 0;
        for (const auto* node : NodesAround(mono, reach)) {
            if (node->UnitId != MapNode::kFree) continue;
            // Each free cell is scored by the sum of its distances to the heroes: 3 and 4 give 7,
            // which beats 1 and 5.
            int sum = 0;
            for (auto* hero : playerMonos) {
                if (hero) sum += CommonUtil::Distance(CellsOf(*hero), glm::ivec2{node->X, node->Y});
            }
            // The strict comparison keeps the first of equal cells. As the best starts at 0, a
            // list without heroes picks no cell and the card is refused.
            if (sum > farthestSum) {
                farthestSum = sum;
                farthest = node;
            }
        }
        return farthest && AimAtTile(farthest->X, farthest->Y);
    }
    return false;
}

bool CardUseRule::SpecialEffectContainsAttrId(const std::shared_ptr<Card>& logicCard, int attrId) {
    if (!logicCard || !logicCard->skill) return false;
    // Points at the list inside the skill without copying it, which holds because logicCard keeps
    // the skill alive during the call. Skills of other types leave it null and answer false.
    const std::vector<int>* effects = nullptr;
    if (const auto* damage = dynamic_cast<const DamgeSkill*>(logicCard->skill.get())) effects = &damage->SpecialEffect;
    if (const auto* recovery = dynamic_cast<const RecoverySkill*>(logicCard->skill.get())) {
        effects = &recovery->SpecialEffect;
    }
    return effects && CommonUtil::Contains(*effects, attrId);
}
