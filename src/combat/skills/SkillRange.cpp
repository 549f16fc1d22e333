/*
 * Finds the units a skill reaches, given its user and the configured target type, launch type,
 * radius and count. GetTargets and GetTargetsAroundTile meet in FindTargets, which sets
 * attackPosition and picks one path: the current selection, the user alone, a sphere query in
 * Action mode, or the grid in other modes. Tile areas and the grid path thin their result through
 * ReduceAtRandom, while the sphere keeps the first units found. An empty list means no units, and
 * nullopt means a bare tile was aimed at, with attackPosition holding its place.
 */
#include "combat/SkillRange.h"

#include <algorithm>
#include <array>

#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "battle/SelectUnitManager.h"
#include "battle/SqGrid.h"
#include "combat/BaseUnit.h"
#include "combat/CalculationSupport.h"
#include "combat/summons/BaseSummon.h"
#include "data/CommonUtil.h"
#include "data/Constant.h"
#include "data/DataManager.h"
#include "data/Tools.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"

using UnitList = std::vector<std::shared_ptr<BaseUnit>>;

// Together with the two tests below this leaves Anybody in no group: it is neither tile, enemy nor
// player.
bool SkillRange::TargetIsTile() const {
    return Type == TargetType::Tile || Type == TargetType::AnyTile || Type == TargetType::TileTeammate ||
           Type == TargetType::TileEnemy || Type == TargetType::TileAnybody;
}

bool SkillRange::TargetIsEnemy() const {
    return Type == TargetType::Enemy;
}

bool SkillRange::TargetIsPlayer() const {
    return Type == TargetType::Slef || Type == TargetType::Teammate || Type == TargetType::TeammateNoMe ||
           Type == TargetType::YourSummon;
}

std::optional<UnitList> SkillRange::GetTargets(const std::shared_ptr<BaseUnit>& self, const std::shared_ptr<BaseUnit>&,
                                               glm::vec3& attackPosition, int rangeOffset) const {
    return FindTargets(self, nullptr, attackPosition, rangeOffset);
}

std::optional<UnitList> SkillRange::GetTargetsAroundTile(const std::shared_ptr<BaseUnit>& self, glm::ivec2 tile,
                                                         glm::vec3& attackPosition, int rangeOffset) const {
    return FindTargets(self, &tile, attackPosition, rangeOffset);
}

std::optional<UnitList> SkillRange::FindTargets(const std::shared_ptr<BaseUnit>& self, const glm::ivec2* tile,
                                                glm::vec3& attackPosition, int rangeOffset) const {
    // Cleared first so that the caller does not see a leftover position when an early return
    // follows; the user's own position replaces it when a controller is found.
    attackPosition = glm::vec3(0.0f);
    if (!self) return UnitList{};
    if (auto* mono = PublicDataManager::FindController(self->objInstanceId)) {
        attackPosition = mono->transform().position();
    }
    // Selection comes before Slef and the game mode, so a selected launch ignores both rangeOffset
    // and the user-only shortcut.
    if (LaunchType == ::LaunchType::Select) {
        bool bareTile = false;
        UnitList units = GetSelectedTargets(self, tile, attackPosition, bareTile);
        if (bareTile) return std::nullopt;
        return units;
    }
    if (Type == TargetType::Slef) return UnitList{self};
    auto* data = DataManager::Instance();
    // rangeOffset changes the grid search alone; the real-time sphere uses Radius as configured.
    if (data && data->gameType == GameType::Action) return GetRealTimeTargets(self);
    return GetGridTargets(self, rangeOffset);
}

UnitList SkillRange::GetSelectedTargets(const std::shared_ptr<BaseUnit>& self, const glm::ivec2* tile,
                                        glm::vec3& attackPosition, bool& isBareTile) const {
    isBareTile = false;
    // A tile passed by the caller replaces the current selection, but just for tile types; unit
    // types still read the SelectUnitManager.
    if (tile && TargetIsTile()) return GetTileTargets(self, *tile, attackPosition, isBareTile);
    auto* select = SelectUnitManager::Instance();
    auto* selected = select ? select->targetMono.get() : nullptr;
    if (!selected) {
        engine::Log::Error("GetTargets Error Because SelectUnitManager.Instance.targetMono Is Null");
        return {};
    }
    auto* data = DataManager::Instance();
    if (!data) return {};
    if (!TargetIsTile()) {
        auto* mono = dynamic_cast<MyControllerMono*>(selected);
        if (!mono) return {};
        auto unit = data->GetUnitAtRuntime(mono->instanceID);
        return unit ? UnitList{unit} : UnitList{};
    }
    auto* tileMono = dynamic_cast<GridTileMono*>(selected);
    if (!tileMono) return {};
    return GetTileTargets(self, glm::ivec2(tileMono->x, tileMono->y), attackPosition, isBareTile);
}

UnitList SkillRange::GetTileTargets(const std::shared_ptr<BaseUnit>& self, glm::ivec2 tile, glm::vec3& attackPosition,
                                    bool& isBareTile) const {
    auto* data = DataManager::Instance();
    if (!data) return {};
    // Set before the type test because bare-tile launches return no units and have this position
    // as their result.
    attackPosition = SqGrid::GetPhyPosition(tile.x, tile.y);
    if (Type == TargetType::Tile || Type == TargetType::AnyTile) {
        isBareTile = true;
        return {};
    }
    const int radius = combat::Truncate(RadiusByTarget);
    std::vector<int> ids;
    if (Type == TargetType::TileTeammate || Type == TargetType::TileAnybody) {
        ids = SqGrid::GetAlliesCountByRound(tile.x, tile.y, self->objInstanceId, radius);
    }
    if (Type == TargetType::TileEnemy || Type == TargetType::TileAnybody) {
        const auto enemies = SqGrid::GetEnemiesCountByRound(tile.x, tile.y, self->objInstanceId, radius);
        ids.insert(ids.end(), enemies.begin(), enemies.end());
    }
    UnitList units;
    for (const int id : ids) {
        auto unit = data->GetUnitAtRuntime(id);
        // TileAnybody joins two searches, so a unit found by both must enter once, or it would
        // take two of the Count places.
        if (unit && std::find(units.begin(), units.end(), unit) == units.end()) units.push_back(std::move(unit));
    }
    ReduceAtRandom(units);
    return units;
}

UnitList SkillRange::GetGridTargets(const std::shared_ptr<BaseUnit>& self, int rangeOffset) const {
    const int selfId = self->objInstanceId;
    // The offset can shrink the radius but not below 1: a Radius of 2.9 with offset -3 becomes 2 -
    // 3 = -1 and is raised to 1.
    const int radius = std::max(1, combat::Truncate(Radius) + rangeOffset);
    std::vector<int> ids;
    switch (Type) {
        case TargetType::Teammate:
            ids = SqGrid::GetAlliesCountByRound(selfId, radius);
            if (!CommonUtil::Contains(ids, selfId)) ids.push_back(selfId);
            break;
        case TargetType::TeammateNoMe:
        case TargetType::YourSummon:
            ids = SqGrid::GetAlliesCountByRound(selfId, radius);
            break;
        case TargetType::Enemy:
            ids = SqGrid::GetEnemiesCountByRound(selfId, radius);
            break;
        case TargetType::Anybody:
            ids = SqGrid::GetAnyBodyByRound(selfId, radius);
            break;
        default:
            break;
    }
    auto* data = DataManager::Instance();
    UnitList units;
    for (const int id : ids) {
        auto unit = data ? data->GetUnitAtRuntime(id) : nullptr;
        if (!unit) continue;
        if (Type == TargetType::TeammateNoMe && id == selfId) continue;
        if (Type == TargetType::YourSummon) {
            const auto* mono = PublicDataManager::FindController(id);
            const auto* pet = mono ? mono->GetPetSummon() : nullptr;
            // These filters run before the random cut, so places under Count are not spent on
            // units that do not qualify. A SummonId below 1 accepts pets of any kind.
            if (!pet || pet->masterObjId != selfId || (SummonId >= 1 && pet->petId != SummonId)) continue;
        }
        units.push_back(std::move(unit));
    }
    ReduceAtRandom(units);
    return units;
}

// The real-time mode finds its targets in a sphere around the user: hit boxes of the chosen side, ahead as the
// range's direction asks, in sight; the first `Count` found stay.
UnitList SkillRange::GetRealTimeTargets(const std::shared_ptr<BaseUnit>& self) const {
    // The sphere query writes into a fixed array, so one call looks at no more than 16 colliders,
    // those without the hit tag included.
    constexpr int kBufferSize = 16;
    const glm::vec3 sightLift(0, 1, 0);
    const auto& layers = Constant::Get();
    const bool userIsPlayer = self->layer == layers.ILayer_Player;
    const int ownSide = userIsPlayer ? layers.Mask_Player : layers.Mask_Enemy;
    const int otherSide = userIsPlayer ? layers.Mask_Enemy : layers.Mask_Player;
    int mask = 0;
    switch (Type) {
        case TargetType::Teammate:
        case TargetType::TeammateNoMe:
            mask = ownSide;
            break;
        case TargetType::Enemy:
            mask = otherSide;
            break;
        case TargetType::Anybody:
            mask = ownSide | otherSide;
            break;
        default:
            break;
    }
    std::array<engine::Collider*, kBufferSize> found{};
    const int count =
        engine::Physics::OverlapSphereNonAlloc(self->position, Radius, found, static_cast<std::uint32_t>(mask));
    const auto* data = DataManager::Instance();
    UnitList units;
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = found[static_cast<std::size_t>(i)];
        if (!collider || !collider->gameObject().CompareTag(Constant::Tag_Hit)) continue;
        const MyControllerMono* mono = PublicDataManager::FindMonoByColliderId(collider->GetInstanceID());
        if (!mono) {
            engine::Log::Error("SkillRange [{0}] Need Script MyControllerMono", collider->gameObject().name());
            continue;
        }
        auto unit = data ? data->GetUnitAtRuntime(mono->instanceID) : nullptr;
        if (!unit || !DirLegal(self->position, unit->position, self->forward)) continue;
        if (Tools::HasObstacle(self->position + sightLift, unit->position + sightLift)) continue;
        // One unit can own several hit colliders; it is kept once.
        if (std::find(units.begin(), units.end(), unit) == units.end()) units.push_back(std::move(unit));
    }
    // The user can be found by its own side's mask, so it is removed before the cut; otherwise it
    // could take the place of a teammate. With Count 1 and the user found first, the teammate
    // behind it is kept.
    if (Type == TargetType::TeammateNoMe) std::erase(units, self);
    // A negative Count becomes 0 here, since converting it to size_t would give a huge number and
    // keep everything.
    const auto keep = static_cast<std::size_t>(std::max(Count, 0));
    if (units.size() > keep) units.resize(keep);
    return units;
}

// A Count of 0 or less means no targets, not an unlimited number.
void SkillRange::ReduceAtRandom(UnitList& units) const {
    if (Count <= 0) {
        units.clear();
        return;
    }
    CommonUtil::GetRandomListByMax(units, Count);
}

// Equal coordinates pass: a target at the user's own height is legal for both Up and Down.
bool SkillRange::DirLegal(glm::vec3 self, glm::vec3 target, glm::vec3 selfForward) const {
    switch (Dir) {
        case RangeDir::Up:
            return self.y <= target.y;
        case RangeDir::Down:
            return self.y >= target.y;
        case RangeDir::Front:
            // Front follows the sign of the facing on the x axis: facing +x with the user at 4, a
            // target at 6 passes and one at 3 does not. A facing of 0 counts as -x.
            return selfForward.x > 0 ? self.x <= target.x : self.x >= target.x;
        case RangeDir::Back:
            return self.x >= target.x;
        default:
            return true;
    }
}
