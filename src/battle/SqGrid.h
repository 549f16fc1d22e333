#pragma once
// The battlefield grid: cells that are free, obstacles or held by a unit, built from the tiles of the battle
// scene; the area queries that list the units around a unit or a cell; the tiles' highlighting; and the walk
// order, which accepts only highlighted cells.
//
// The grid is the scene's one `SqGrid`; its operations are static and act on that instance (none, false, the zero
// vector or an empty list without a grid).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/material.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"

namespace engine {
class MeshRenderer;
class Object;
}  // namespace engine
class AStarPathFinding;
class GridTileMono;

// One cell: 0 free, -1 an obstacle, else the unit object id of the unit on it.
class MapNode {
public:
    static constexpr int kFree = 0;
    static constexpr int kObstacle = -1;

    MapNode() = default;
    MapNode(int x, int y) : X(x), Y(y) {}

    void SetUnitId(int value) { UnitId = value; }
    // A unit stands here.
    bool HashUnit() const { return UnitId != kFree && UnitId != kObstacle; }
    // The same cell and contents, without a parent.
    MapNode Clone() const;
    // The costs of the eight-neighbour search: 10 a straight step and 14 a diagonal one back to the first node.
    int G() const;
    int F() const { return G() + H; }

    int X = 0;
    int Y = 0;
    int H = 0;
    int UnitId = kFree;
    MapNode* ParentNode = nullptr;
};

// A path over the grid: the cells after the start. No path at all differs from an empty one.
using MapPath = std::optional<std::vector<MapNode*>>;

// The cells of one grid, M columns by N rows.
class BMap {
public:
    BMap() = default;
    BMap(int columns, int rows);

    std::vector<MapNode>& GetMap() { return baseMap; }
    // The node of column m, row n; none outside.
    MapNode* GetMapNode(int m, int n);
    void ClearParentNode();
    bool Contains(const MapNode* node) const;

    std::vector<MapNode> baseMap;
    int M = 0;
    int N = 0;
};

// Any kind of grid; the square grid is the only one.
class BaseGrid : public engine::Component {};

class SqGrid : public engine::ComponentBase<SqGrid, BaseGrid> {
public:
    static constexpr int ObstacleType = MapNode::kObstacle;

    static SqGrid* Instance();

    // ---- Cells and the world
    // None outside the board or without a grid.
    static MapNode* GetMapNode(int x, int y);
    // The cell named by a tile's "x_y" name.
    static MapNode* GetMapNode(const engine::Object& tile);
    static BMap* GetLogicMap();
    static GridTileMono* GetGridTileMono(int x, int y);
    static engine::MeshRenderer* GetMeshRendererByLogicPosition(int x, int y);
    // The world position of a cell's tile, the zero vector outside the board; the mean of several cells' tiles.
    static glm::vec3 GetPhyPosition(int x, int y);
    static glm::vec3 GetPhyPosition(const std::vector<glm::ivec2>& cells);
    static std::vector<glm::vec3> GetPhyPositions(const std::vector<MapNode*>& path);

    // ---- Occupancy
    static void SetObstacle(const std::vector<glm::ivec2>& cells);
    // Every cell free again: the battle is torn down.
    static void SetDefalut();
    static void SetUnitIdInMapNode(int x, int y, int instanceID);

    // ---- Area queries (Manhattan ranges, scanned by column, then row)
    // Appends every cell within range of the cell on which a unit stands and that is not yet listed.
    static void GetHasUnitNode(glm::ivec2 cell, int range, std::vector<MapNode*>& nodes);
    // The same around each cell of the unit; none when the unit has no scene object.
    static std::optional<std::vector<MapNode*>> GetHasUnitNode(int objInstanceId, int range);
    // Appends every cell within range that is no obstacle and not yet listed.
    static void GetTileNode(glm::ivec2 cell, int range, std::vector<MapNode*>& nodes);
    // Ids of the other units on occupied cells in range, one entry per cell; never none.
    static std::vector<int> GetAnyBodyByRound(int objInstanceId, int range);
    static std::vector<int> GetAlliesCountByRound(int objInstanceId, int range);
    static std::vector<int> GetEnemiesCountByRound(int objInstanceId, int range);
    static std::vector<int> GetAlliesCountByRound(int x, int y, int objInstanceId, int range);
    static std::vector<int> GetEnemiesCountByRound(int x, int y, int objInstanceId, int range);
    // Resets the highlighting, then every cell within range of (x, y) whatever it holds.
    static std::vector<MapNode*> GetSkillRangeNodes(int x, int y, int range);

    // ---- Highlighting
    // Selects the unit and shows its walk cells; the only cells a walk order accepts.
    static void ShowWalkNodes(int instanceID, const std::optional<std::vector<MapNode*>>& nodes);
    static void ShowSkillNodes(int instanceID, const std::optional<std::vector<MapNode*>>& nodes);
    static void ShowSkillNodes(int instanceID, const std::optional<std::vector<MapNode*>>& nodes, bool crossRange);
    // Every tile back to its normal look; the highlighted cells are forgotten, the selected unit kept.
    static void AllRenderToNoraml();
    static void CleanNodes() { AllRenderToNoraml(); }

    // ---- The walk order
    // Walks the selected unit to a highlighted cell; a plain walk (no item uuid) costs one action point.
    static bool TryWalk(int instanceID, int x, int y, const std::string& itemUuid);
    // Draws, for a few seconds, the path between the tiles of `startPoint` and `endPoint` (a development aid).
    static void DrawPath();

    void Awake() override;
    void OnDestroy() override;

    // ---- Editor values
    int width = 0;
    int height = 0;
    // Waypoints per second of a walk.
    float moveSpeed = 2.5f;
    // The body size of the path preview.
    int IntersectRadius = 1;
    std::string normalMaterial;
    std::string walkMaterial;
    std::string obstacleMaterial;
    std::string skillRangeMaterial;
    engine::Handle<engine::Object> startPoint;
    engine::Handle<engine::Object> endPoint;
    // The battle camera turns to it when a battle starts and ends.
    engine::Handle<engine::Object> centrePoint;
    BOOST_DESCRIBE_CLASS(SqGrid, (),
                         (width, height, moveSpeed, IntersectRadius, normalMaterial, walkMaterial, obstacleMaterial,
                          skillRangeMaterial, startPoint, endPoint, centrePoint),
                         (), ())

    // ---- Built when the grid wakes
    std::vector<engine::Handle<engine::Object>> map;
    std::vector<engine::Handle<engine::MeshRenderer>> renderMap;
    BMap bMap;
    AStarPathFinding* aspf = nullptr;
    engine::MaterialRef normalMaterials;
    engine::MaterialRef walkMaterials;
    engine::MaterialRef obstacleMaterials;
    engine::MaterialRef skillRangeMaterials;
    // The unit whose walk cells were shown last: only it may walk or show a skill range.
    int selectInstanceID = 0;
    // The highlighted cells; none when nothing is highlighted.
    std::optional<std::vector<MapNode*>> showNodes;

private:
    enum class Side { Any, Same, Other };
    enum class Look { Normal, Walk, Obstacle, SkillRange };

    std::size_t Slot(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(height) + static_cast<std::size_t>(y);
    }
    void SetLook(const MapNode& node, Look look);
    static bool TakeSkillNodes(int instanceID, const std::optional<std::vector<MapNode*>>& nodes);
    static std::vector<int> UnitsAround(const std::vector<MapNode*>& cells, int objInstanceId, Side side);
};
