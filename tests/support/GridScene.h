#pragma once
// A small battle on a grid: the small battle's data, units and world, in which every placed unit has a scene
// object registered under its unit object id, and a grid of tiles whose cells those units hold.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "actors/BaseMono.h"
#include "actors/MyControllerMono.h"
#include "actors/PublicDataManager.h"
#include "actors/UnitAttributes.h"
#include "battle/SqGrid.h"
#include "battle/UnitPathFinding.h"
#include "engine/world/object.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"
#include "support/SmallBattle.h"
#include "support/StandInMono.h"

namespace grid_scene {

class GridScene : public small_battle::SmallBattle {
public:
    explicit GridScene(int width = 8, int height = 8, GameType gameType = GameType::T_Card,
                       GoableData tables = small_battle::TinyTables())
        : SmallBattle(gameType, std::move(tables)), grid(MakeGrid(world, width, height)) {
        world.CreateObject("registry").AddComponent<PublicDataManager>();
    }

    // Gives the unit a scene object on the given cells (its footprint), registered under its id.
    StandInMono& Place(const std::shared_ptr<BaseUnit>& unit, std::vector<glm::ivec2> cells) {
        auto& object = world.CreateObject("unit" + std::to_string(unit->objInstanceId));
        auto& mono = object.AddComponent<StandInMono>();
        mono.instanceID = unit->objInstanceId;
        // The bridge a registered scene object reads its unit's attributes through.
        mono.unitAttributes = std::make_shared<UnitAttributes>();
        mono.unitAttributes->objInstanceId = unit->objInstanceId;
        auto& footprint = object.AddComponent<UnitPathFinding>();
        footprint.radius = cells.size() >= 9 ? 3 : (cells.size() >= 4 ? 2 : 1);
        footprint.SetPositions(cells);
        object.transform().SetPosition(SqGrid::GetPhyPosition(cells));
        PublicDataManager::AddController(mono);
        return mono;
    }

    std::shared_ptr<PlayerUnit> HeroAt(int id, glm::ivec2 cell) {
        auto hero = Hero(id);
        Place(hero, {cell});
        return hero;
    }

    std::shared_ptr<EnemyUnit> EnemyAt(int id, glm::ivec2 cell) {
        auto enemy = Enemy(id);
        Place(enemy, {cell});
        return enemy;
    }

    static std::vector<glm::ivec2> Cells(int unitObjId) {
        const auto* mono = PublicDataManager::FindController(unitObjId);
        return mono ? mono->unitPathFinding->positions : std::vector<glm::ivec2>{};
    }

    static int UnitOn(int x, int y) {
        const auto* node = SqGrid::GetMapNode(x, y);
        return node ? node->UnitId : MapNode::kObstacle;
    }

    // A grid object whose children are the tiles "x_y", one world unit apart, cell (0, 0) at the origin.
    static SqGrid& MakeGrid(engine::World& world, int width, int height) {
        auto& object = world.CreateObject("Grid");
        object.SetActive(false);
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                auto& tile = world.CreateObject(std::to_string(x) + "_" + std::to_string(y), &object);
                tile.transform().SetPosition(glm::vec3(static_cast<float>(x), 0.0f, static_cast<float>(y)));
                tile.AddComponent<GridTileMono>();
            }
        }
        auto& grid = object.AddComponent<SqGrid>();
        grid.width = width;
        grid.height = height;
        object.SetActive(true);
        return grid;
    }

    SqGrid& grid;
};

}  // namespace grid_scene
