#pragma once
// The battlefield grid: cells that are free, obstacles or held by a unit, their world positions, and the
// neighbourhood queries that list the units around a unit or a cell.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// One cell: 0 free, -1 an obstacle, else the unit object id of the unit on it.
struct MapNode {
    static constexpr int kFree = 0;
    static constexpr int kObstacle = -1;

    int x = 0;
    int y = 0;
    int UnitId = kFree;
    bool HashUnit() const { return UnitId != kFree && UnitId != kObstacle; }
};

class SqGrid {
public:
    // The grid of the current battle: `width` x `height` cells of `cellSize`, cell (0, 0) centred at `origin`.
    SqGrid(int width, int height, glm::vec3 origin = glm::vec3(0.0f), float cellSize = 1.0f);
    ~SqGrid();
    SqGrid(const SqGrid&) = delete;
    SqGrid& operator=(const SqGrid&) = delete;
    static SqGrid* Instance();

    // None outside the board or without a grid.
    static MapNode* GetMapNode(int x, int y);
    // The world position of a cell, the zero vector outside the board; the mean position of several cells.
    static glm::vec3 GetPhyPosition(int x, int y);
    static glm::vec3 GetPhyPosition(const std::vector<glm::ivec2>& cells);
    // Appends every node within Manhattan range of the cell that holds a unit and is not yet listed.
    static void GetHasUnitNode(glm::ivec2 cell, int range, std::vector<MapNode*>& nodes);
    static void AllRenderToNoraml();

    // Ids of the other units on occupied cells within Manhattan range of any of the unit's cells, one entry
    // per cell, x ascending then y ascending; empty when the unit has no scene object.
    static std::vector<int> GetAnyBodyByRound(int unitObjId, int range);
    static std::vector<int> GetAlliesCountByRound(int unitObjId, int range);
    static std::vector<int> GetAlliesCountByRound(int x, int y, int unitObjId, int range);
    static std::vector<int> GetEnemiesCountByRound(int unitObjId, int range);
    static std::vector<int> GetEnemiesCountByRound(int x, int y, int unitObjId, int range);

    int width = 0;
    int height = 0;

private:
    enum class Side { Any, Same, Other };
    static std::vector<int> UnitsAround(const std::vector<glm::ivec2>& centre, int unitObjId, int range, Side side);

    glm::vec3 origin{0.0f};
    float cellSize = 1.0f;
    std::vector<MapNode> nodes;
};
