/*
 * Reads the live battle into values the players can weigh before a touch. Units come from the
 * DataManager's registry, while their cells come from the UnitPathFinding on their controller's
 * object; SightOf joins the two, and Distance and StepsIntoReach then work on those copied cells.
 * HandOf does the same for cards, pairing the shown card with its rules. Nothing is kept between
 * calls, so a sight grows stale once a touch changes the battle and has to be taken again. Where a
 * manager is absent the queries answer empty, zero, false or kFar.
 */
#include "playtest/BattleSight.h"

#include <algorithm>
#include <cmath>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/SelectUnitManager.h"
#include "battle/SqGrid.h"
#include "battle/UnitPathFinding.h"
#include "cards/Card.h"
#include "cards/view/CardObject.h"
#include "cards/view/HandCardManager.h"
#include "combat/AttackData.h"
#include "combat/BaseSkill.h"
#include "combat/BaseUnit.h"
#include "combat/SkillRange.h"
#include "data/AttrConstan.h"
#include "data/Constant.h"
#include "data/DataManager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/world/object.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"

namespace playtest {
namespace {

// Stands for "no such cell": Distance answers it when either body has no cells, StepsIntoReach
// when the search runs dry. As Distance starts from it, it is also the largest distance ever
// reported.
constexpr int kFar = 999;

float StatOf(BaseUnit& unit, int attr) {
    float value = 0;
    unit.GetAttr(attr, value, ValueChannel::Stat);
    return value;
}

// A card value as its text shows it; zero when the card has none.
float CardValue(Card& card, int attr) {
    AttackData context;
    float value = 0;
    return card.GetAttrValue(attr, value, context, false) ? value : 0.0f;
}

// The side is told by the unit's runtime type. The cells may come back empty: UnitsOf drops such a
// unit, UnitById passes it on.
UnitSight SightOf(BaseUnit& unit) {
    UnitSight sight;
    sight.id = unit.objInstanceId;
    sight.hero = dynamic_cast<const PlayerUnit*>(&unit) != nullptr;
    sight.cells = CellsOf(unit.objInstanceId);
    sight.hp = StatOf(unit, AttrConstan::HP);
    sight.block = StatOf(unit, AttrConstan::DefensePhy);
    return sight;
}

}  // namespace

// A TileTeammate card answers true here and in AimsAtFriend, so a caller that asks both must
// choose which to ask first.
bool CardSight::AimsAtTile() const {
    switch (target) {
        case TargetType::Tile:
        case TargetType::AnyTile:
        case TargetType::TileTeammate:
        case TargetType::TileEnemy:
        case TargetType::TileAnybody:
            return true;
        default:
            return false;
    }
}

bool CardSight::AimsAtFriend() const {
    return target == TargetType::Teammate || target == TargetType::TeammateNoMe || target == TargetType::TileTeammate ||
           target == TargetType::YourSummon;
}

std::vector<UnitSight> UnitsOf(bool heroes) {
    std::vector<UnitSight> found;
    const DataManager* data = DataManager::Instance();
    const auto units = data ? data->GetUnitsAtRuntime() : nullptr;
    // The conditional makes a temporary list, a copy or an empty one, that lives as long as the
    // loop. Its shared pointers keep the units alive meanwhile.
    for (const auto& unit : units ? *units : std::vector<std::shared_ptr<BaseUnit>>{}) {
        if (!unit || unit->IsDying() || !PublicDataManager::FindController(unit->objInstanceId)) continue;
        UnitSight sight = SightOf(*unit);
        if (sight.hero == heroes && !sight.cells.empty()) found.push_back(std::move(sight));
    }
    return found;
}

// Unlike UnitsOf this asks for no controller, so a living unit may come back without cells;
// Distance to it is then kFar.
std::optional<UnitSight> UnitById(int id) {
    const DataManager* data = DataManager::Instance();
    const auto unit = data ? data->GetUnitAtRuntime(id) : nullptr;
    if (!unit || unit->IsDying()) return std::nullopt;
    return SightOf(*unit);
}

std::vector<glm::ivec2> CellsOf(int unitObjId) {
    const MyControllerMono* mono = PublicDataManager::FindController(unitObjId);
    const UnitPathFinding* path = mono ? mono->gameObject().GetComponent<UnitPathFinding>() : nullptr;
    return path ? path->positions : std::vector<glm::ivec2>{};
}

// Obstacles do not count here. Bodies on (0,0), (1,0) and on (3,1) are 3 apart: the first cell
// gives 3 + 1 = 4, the second 2 + 1 = 3.
int Distance(const std::vector<glm::ivec2>& a, const std::vector<glm::ivec2>& b) {
    int best = kFar;
    for (const auto& p : a)
        for (const auto& q : b)
            best = std::min(best, std::abs(p.x - q.x) + std::abs(p.y - q.y));
    return best;
}

// With a free row from (0,0), a foe on (4,0) and reach 1, the search passes (1,0) and (2,0) and
// answers 3 at (3,0). With no foes it visits every cell it can walk to and answers kFar.
int StepsIntoReach(glm::ivec2 from, const std::vector<UnitSight>& foes, int reach) {
    const auto inReach = [&](glm::ivec2 cell) {
        return std::any_of(foes.begin(), foes.end(),
                           [&](const UnitSight& foe) { return Distance({cell}, foe.cells) <= reach; });
    };
    // The start is tested apart because the walker's own body fills it, so the free-cell test
    // below would turn it down.
    if (inReach(from)) return 0;
    const SqGrid* grid = SqGrid::Instance();
    const int columns = grid ? grid->bMap.M : 0;
    const int rows = grid ? grid->bMap.N : 0;
    // Keeps slot(from) inside the table, as a negative coordinate would turn into a huge index.
    // Without a grid both sizes are 0 and the search ends here too.
    if (from.x < 0 || from.y < 0 || from.x >= columns || from.y >= rows) return kFar;
    // Cells lie column after column: with 5 rows, (2,3) has the index 2 * 5 + 3 = 13.
    const auto slot = [&](glm::ivec2 cell) {
        return static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(cell.y);
    };
    // Breadth first from the walker's own cell, which its body fills.
    std::vector<int> steps(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), -1);
    std::vector<glm::ivec2> frontier{from};
    steps[slot(from)] = 0;
    constexpr glm::ivec2 kSides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // The list grows while it is walked, which may move its storage; hence the index instead of an
    // iterator, and the copy of the current cell.
    for (std::size_t next = 0; next < frontier.size(); ++next) {
        const glm::ivec2 at = frontier[next];
        for (const glm::ivec2 side : kSides) {
            const glm::ivec2 cell = at + side;
            const MapNode* node = SqGrid::GetMapNode(cell.x, cell.y);
            // The null test has to come first: a neighbour may lie off the map, and slot checks no
            // bounds. A step count of -1 marks a cell not yet visited, so each cell joins the
            // frontier once at most.
            if (!node || node->UnitId != MapNode::kFree || steps[slot(cell)] >= 0) continue;
            steps[slot(cell)] = steps[slot(at)] + 1;
            // Cells are found in order of their step count, so the first one in reach is also the
            // nearest.
            if (inReach(cell)) return steps[slot(cell)];
            frontier.push_back(cell);
        }
    }
    return kFar;
}

float ActionPoints(int unitObjId) {
    const DataManager* data = DataManager::Instance();
    const auto unit = data ? data->GetUnitAtRuntime(unitObjId) : nullptr;
    return unit ? StatOf(*unit, AttrConstan::ActionPoint) : 0.0f;
}

std::vector<CardSight> HandOf(int unitObjId) {
    std::vector<CardSight> hand;
    const HandCardManager* shownHand = HandCardManager::Instance;
    const DataManager* data = DataManager::Instance();
    if (!shownHand || !data) return hand;
    for (const auto& handle : shownHand->handCards) {
        CardObject* shown = handle.get();
        if (!shown || shown->unitObjId != unitObjId) continue;
        CardSight sight;
        sight.shown = engine::Handle<CardObject>(shown);
        sight.card = shown->GetRuntimeCard();
        if (!sight.card) continue;
        sight.itemUuid = shown->itemUuid;
        sight.type = sight.card->CT;
        // A card without a skill or range keeps the defaults of CardSight, among them
        // LaunchType::Auto, and so counts as untargeted.
        if (const auto range = sight.card->skill ? data->GetSkillRange(sight.card->skill->RangId) : nullptr) {
            sight.target = range->Type;
            sight.launch = range->LaunchType;
            sight.area = static_cast<int>(range->RadiusByTarget);
            sight.hitsAll = range->LaunchType == LaunchType::Auto && range->Type == TargetType::Enemy;
        }
        // The cast drops any fraction, so a range of 2.9 reads as 2.
        sight.reach = static_cast<int>(CardValue(*sight.card, AttrConstan::Card_Range));
        sight.cost = CardValue(*sight.card, AttrConstan::Card_CsValue);
        sight.damage = CardValue(*sight.card, AttrConstan::Card_Dmg);
        sight.block = CardValue(*sight.card, AttrConstan::Card_Block);
        // Both must hold: the shown card takes touches now, and its own rules let it be played.
        sight.playable = shown->interactable && shown->CanBePlayed();
        hand.push_back(std::move(sight));
    }
    return hand;
}

std::vector<glm::ivec2> HighlightedFreeCells() {
    std::vector<glm::ivec2> cells;
    const SqGrid* grid = SqGrid::Instance();
    if (!grid || !grid->showNodes) return cells;
    for (const MapNode* node : *grid->showNodes) {
        // The highlight can include cells where a unit stands; those are left out.
        if (node && node->UnitId == MapNode::kFree) cells.emplace_back(node->X, node->Y);
    }
    return cells;
}

bool HandCovers(glm::vec2 screen) {
    engine::World* world = engine::World::Current();
    const engine::Camera* camera = nullptr;
    for (engine::Scene* scene : world ? world->scenes() : std::vector<engine::Scene*>{}) {
        const engine::Object* object = scene->FindRoot("Card Camera");
        // The first scene whose root of that name carries a Camera decides; later ones are passed
        // over.
        if (!camera && object) camera = object->GetComponent<engine::Camera>();
    }
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    engine::RaycastHit hit;
    // The mask limits the ray to the card layers, so nothing on other layers can block it.
    if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, SelectUnitManager::kRayLength,
                                  static_cast<std::uint32_t>(Constant::Get().Mask_Card)) ||
        !hit.collider) {
        return false;
    }
    // The collider may sit on a child of the card, so the search goes up through its parents.
    return hit.collider->gameObject().GetComponentInParent<CardObject>() != nullptr;
}

}  // namespace playtest
