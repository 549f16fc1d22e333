#pragma once
// A unit's footprint on the battle grid and its walks: the cells it covers, the cells it can walk to and those
// of a skill range, the path toward a cell, the animated glide along a path with its statistics and events, and
// the directions and room that push, pull and swap effects ask about. It sits on the unit's scene object.
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "battle/SqGrid.h"
#include "engine/world/component.h"
#include "engine/world/handle.h"
#include "engine/world/tween.h"

class AStarPathFinding;
class MyControllerMono;

class UnitPathFinding : public engine::ComponentBase<UnitPathFinding> {
public:
    // ---- Placement and leaving
    // Moves the unit's id from its old cells to the free ones among the new cells; the unit keeps every new cell.
    void SetPositions(const std::vector<glm::ivec2>& newPositions);
    // Turns the unit to face across the board.
    void SetDir();
    // Frees the cells that hold this unit, when it leaves the board.
    void Over();
    // True when every cell shifted by `dir` lies on the board and is free or this unit's own.
    bool IsAllowMove(glm::ivec2 dir) const;

    // ---- Walk cells and ranges
    // The cells to show for a walk of at most `range` steps; none without a unit or when it may not move.
    MapPath GetAvailbeWlakNode(int range);
    // The same with the unit's move speed as the range.
    MapPath GetAvailbeWlakNode();
    // Shows the walk cells when the unit has action points (none otherwise), selecting the unit on the grid.
    void ShowAvailbeWlakNode();
    void ShowAvailbeWlakNode(int range);
    void TryShowAvailbeWalkNode();
    MapPath GetAvailbeWlakNodeForEnemy(int range);
    // Every cell within range of any of the unit's cells, whatever it holds; range 0 gives the unit's own.
    std::vector<MapNode*> GetNodes(int range) const;
    // Resets the highlighting and gives GetNodes; none without a unit.
    std::optional<std::vector<MapNode*>> GetSkillRangeNodes(int range);
    // Some target cell lies within range of some cell of the unit; otherwise a tip says the range is too short.
    bool TargetIsInRange(const std::vector<glm::ivec2>& targetPositions, int range) const;
    bool CheckItems(const std::vector<glm::ivec2>& targetPositions, int x, int y, int range) const;

    // ---- Paths and walks
    // From the unit's anchor, its own cells passable; a one-cell body with `ignoreRadius`.
    MapPath GetPathToTarget(int x, int y, bool ignoreRadius, bool ignoreEndNodeState);
    void SetTempPath(std::vector<MapNode*> path);
    // The path a walk to the cell would take; none or empty when there is none.
    MapPath FindWalkPath(const MapNode& mapNode);
    // Starts the walk to the cell; false, with nothing changed, when there is no path.
    bool MoveTo(const MapNode& mapNode, const std::string& itemUuid);
    void SetPositionByMove(const MapNode& endNode);
    std::vector<glm::vec3> GetPhyPositions(const std::vector<MapNode*>& path) const;
    // The step callback of a walk: the index of the waypoint the unit sets off towards.
    void WaypointChange(int index);

    // ---- Directions and room for push, pull and swap effects
    glm::ivec2 GetTargetDir(const std::vector<glm::ivec2>& targetPositions) const;
    glm::ivec2 GetTargetDirToLR(glm::ivec2 targetPosition, bool toLeft) const;
    bool IsAllowSwapPosition(int size, std::vector<glm::ivec2>& swapLogicPositions, glm::vec3& newPosition) const;
    bool GetSpace4Raidus2(glm::ivec2 mn, std::vector<glm::ivec2>& swapLogicPositions, glm::vec3& newPosition) const;

    // The unit object id written into the cells it holds.
    int UnitId() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // 1 for one cell, 2 for 2 x 2 cells, 3 for 3 x 3 cells.
    int radius = 1;
    BOOST_DESCRIBE_CLASS(UnitPathFinding, (), (radius), (), ())

    std::vector<glm::ivec2> positions;
    AStarPathFinding* aspf = nullptr;
    int xMaxRange = 0;
    int yMaxRange = 0;
    std::vector<glm::vec3> wayPoints;
    engine::Handle<MyControllerMono> myControllerMono;
    // The path the enemy card AI prepared for its next move card.
    std::vector<MapNode*> tempPath;

private:
    void Prepare(glm::ivec2 start);
    MapPath CollectWalkNodes(int range, bool enemyVariant);
    void EndWalk(const std::string& itemUuid);
    void EndMoveCard(int unitObjId, const std::string& itemUuid);
    void RestoreHighlight();

    engine::Tween walk;
};
